/*
 * Draws the strip of steps and carries one choice of room from offer to result. ShowNextPathChoose
 * pulses the current point and starts SortPathChoose, which fills uiChooseButtons and slides the
 * buttons in. A click locks them, flies the room's mark to the strip and sends the buttons out;
 * Choose then cuts the budget and raises the event. Init has to come before the first offer,
 * because it fills the points that CurrentPoint indexes.
 */
#include "screens/path/ui_path_choose.h"

#include "core/events/event_manager.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "presentation/audio/music_manager.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "screens/path/ui_choose_button.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr std::array kLevelTypes{LevelType::NormalMonster, LevelType::EliteMonster, LevelType::Shop,
                                 LevelType::Unknow};

constexpr float kStripWidth = 780;
constexpr float kWidestStep = 84;
constexpr Vec2 kPointSize{44, 44};
constexpr Vec2 kBossPointSize{72, 72};
// Added at each fixed step: 17 steps take the scale from 1 past 1.5, and 34 bring it from 2 back
// to 1.
constexpr float kPulseStep = 0.03f;
constexpr float kPulseLeap = 1.5f;  // From here the pulse leaps to its peak.
constexpr float kPulsePeak = 2;

constexpr float kButtonSpacing = 180;
// From the right edge of the canvas.
constexpr float kColumnX = -60 - UIChooseButton::kSize.x / 2;
constexpr float kOffScreenX = UIChooseButton::kSize.x;
constexpr float kButtonSpeed = 3000;
constexpr float kButtonStagger = 0.05f;
constexpr float kIconSpeed = 1500;
constexpr float kCountRise = 100;  // In one second.
constexpr float kChoiceDelay = 0.5f;
// The whole column, with the buttons wherever they are on their way.
constexpr float kAsideX = kOffScreenX - kColumnX;

// A restart replaces the map, so the chapter is looked up afresh each time.
Scene& Chapter() { return *SceneManager::GetInstance()->GetCurrentScene(); }

// Things cross a wider canvas in the same time, and a narrower one no slower.
float SpeedScale() { return std::max(UIManager::GetInstance()->GetCanvasWidth() / kLayoutSize.x, 1.f); }

Sprite PointIcon(const Scene& scene, int step) {
  if (step == scene.GetLastIndex()) {
    const Sprite boss = SceneManager::GetBossIconByIndex(SceneManager::GetInstance()->GetCurrentSceneIndex(),
                                                         scene.GetBossRoomIndex());
    return boss ? boss : RoomIcon(LevelType::Boss);
  }
  // A step whose room is still undecided has type None; it shows "here" only while it is the
  // current one.
  const LevelType type = scene.levels[step].levelType;
  return type == LevelType::None && step == scene.levelIndex ? Sprite{"ui/room/here"} : RoomIcon(type);
}

}  // namespace

UIPathChoose& UIPathChoose::AddTo(UIManager& hub) {
  auto& chooser = hub.hudLayer.AddChild("PathChooser").Fill().Add<UIPathChoose>();
  chooser.panel_ = &hub.publicInfoT.AddChild("Path").Pin(kCenter, {-50, 2});
  hub.pathPanel = chooser.panel_;
  return chooser;
}

void UIPathChoose::Init(const Scene& scene) {
  DrawPoints(scene);
  Text& name = AddLabel(*panel_->Parent(), "Chapter", scene.name, theme::kSmallCaption, {240, 60});
  name.style.align = kRight;
  name.GetNode().Pin(kRight, {-320, 2});
}

void UIPathChoose::DrawPoints(const Scene& scene) {
  const int last = scene.GetLastIndex();
  // With last at 12 each step gets 780 / 12 = 65, while 5 would give 156 and is held to 84. The
  // inner max avoids a division by zero when the first step is also the last.
  const float pitch = std::min(kStripWidth / std::max(last, 1), kWidestStep);
  // Centred on the panel: with last at 12 and a pitch of 65, step 0 lies at -390 and step 12 at
  // 390. A half step is the middle of a road.
  const auto placeOf = [&](float step) { return Vec2{(step - last / 2.f) * pitch, 0}; };
  for (int step = 0; step < last; ++step) {
    AddPicture(*panel_, "Road", {"ui/room/road"}, {pitch - 24, 8}).GetNode().At(placeOf(step + 0.5f));
  }
  for (int step = 0; step <= last; ++step) {
    Image& point =
        AddPicture(*panel_, "Step", PointIcon(scene, step), step == last ? kBossPointSize : kPointSize);
    point.GetNode().At(placeOf(static_cast<float>(step)));
    points.emplace_back(&point);
  }
}

Image& UIPathChoose::CurrentPoint() const { return *points.at(Chapter().levelIndex); }

void UIPathChoose::ShowNextPathChoose() {
  const Scene& scene = Chapter();
  if (scene.levelIndex == scene.GetLastIndex()) return Choose(nullptr, LevelType::Boss);
  if (scene.levelIndex < 0 || scene.levelIndex > scene.GetLastIndex()) return;

  Image& point = CurrentPoint();
  point.sprite = {"ui/room/here"};
  point.GetNode().SetAsLastSibling();
  RestartRoutine("FlashChoosePoint", FlashChoosePoint(&point.GetNode()));
  // SortPathChoose appends to uiChooseButtons, so the previous offer has to be gone before it
  // starts.
  DestoryButtons();
  RestartRoutine("SortPathChoose", SortPathChoose());
}

// Runs until it is stopped by name. The scale climbs to 1.5, leaps to 2 and shrinks to 1; setting
// the exact ends keeps rounding errors from building up.
Routine UIPathChoose::FlashChoosePoint(Ref<Node> point) {
  for (float scale = 1, step = kPulseStep;; scale += step) {
    if (step > 0 && scale >= kPulseLeap) {
      scale = kPulsePeak;
      step = -kPulseStep;
    } else if (step < 0 && scale <= 1) {
      scale = 1;
      step = kPulseStep;
    }
    point->scale = {scale, scale};
    co_await FixedStep();
  }
}

Routine UIPathChoose::SortPathChoose() {
  for (const LevelType type : kLevelTypes) {
    const int count = Chapter().GetCountByType(type);
    if (count <= 0) continue;
    UIChooseButton& button = UIChooseButton::AddTo(GetNode(), type);
    button.ShowCount(count);
    button.uiButton->SetInteractable(false);
    button.uiButton->clicked.Add([this, &button] { OnClick(button); });
    button.GetNode().takesPointer = false;
    uiChooseButtons.emplace_back(&button);
  }

  // A copy, because the routine sleeps between slides and DestoryButtons may empty the member
  // meanwhile.
  const auto buttons = uiChooseButtons;
  // Three buttons stand at 180, 0 and -180. The signed size keeps an empty list from wrapping
  // round in the subtraction.
  float y = kButtonSpacing * (std::ssize(buttons) - 1) / 2;
  for (UIChooseButton* button : buttons) {
    button->GetNode().At({kOffScreenX, std::exchange(y, y - kButtonSpacing)}).anchor = kRight;
  }
  for (const auto& button : buttons) {
    co_await Seconds(kButtonStagger);
    StartRoutine("SlideIn", MoveButton(button, false));
  }
}

Routine UIPathChoose::MoveButton(Ref<UIChooseButton> button, bool leaves) {
  const float goal = leaves ? kOffScreenX : kColumnX;
  // The button may be destroyed during a wait, so it is tested, and its x looked up, anew each
  // frame.
  while (button && button->GetNode().position.x != goal) {
    float& x = button->GetNode().position.x;
    x = MoveTowards(x, goal, kButtonSpeed * SpeedScale() * Time::Delta());
    co_await NextFrame();
  }
  if (button && !leaves) OnButtonArrived(*button);
}

void UIPathChoose::OnButtonArrived(UIChooseButton& button) {
  button.GetNode().takesPointer = true;
  button.uiButton->SetInteractable(!BackPackManager::GetInstance()->WillDeath());
  // The last button sets off last and at the same speed as the others, so a hint appears once,
  // when the column is complete.
  if (uiChooseButtons.empty() || uiChooseButtons.back() != &button) return;

  const Scene& scene = Chapter();
  if (scene.levelIndex == 0) {
    EventManager::ShowHint("UI79");
  } else if (scene.levelIndex + 1 == scene.GetLastIndex()) {
    EventManager::ShowHint("UI76");
  }
}

void UIPathChoose::OnClick(UIChooseButton& button) {
  // A button that is still on its way in must not arrive, and offer a second choice.
  StopRoutine("SortPathChoose");
  StopRoutine("SlideIn");
  for (UIChooseButton* other : uiChooseButtons) {
    other->uiButton->SetInteractable(false);
    other->GetNode().takesPointer = false;
  }
  // The pulse has to stop before the scale is set, or its next step would overwrite the peak from
  // which MoveLevelIcon shrinks the point.
  StopRoutine("FlashChoosePoint");
  CurrentPoint().GetNode().scale = {kPulsePeak, kPulsePeak};
  StartRoutine(MoveLevelIcon(&CurrentPoint(), RoomIcon(button.levelType)));
  StartRoutine(ButtonClicked(&button));
}

void UIPathChoose::StepAside(bool aside) {
  const bool wasAside = askedAside_ > 0;
  // Counts the requests: after two calls with true, one with false leaves 1 and the column stays
  // out; the second brings it back. An extra release stops at zero.
  askedAside_ = std::max(askedAside_ + (aside ? 1 : -1), 0);
  if (wasAside == askedAside_ > 0) return;
  GetNode().takesPointer = askedAside_ == 0;
  RestartRoutine("SlideColumn", SlideColumn(askedAside_ > 0 ? kAsideX : 0));
}

Routine UIPathChoose::SlideColumn(float goal) {
  for (float& x = GetNode().position.x; x != goal;) {
    x = MoveTowards(x, goal, kButtonSpeed * SpeedScale() * Time::Delta());
    co_await NextFrame();
  }
}

Routine UIPathChoose::MoveLevelIcon(Ref<Image> point, Sprite icon) {
  Node& flying =
      AddPicture(UIManager::GetInstance()->showCardsT, "RoomIcon", icon, kPointSize * kPulsePeak).GetNode();
  const Vec2 goal = point->GetNode().GlobalPosition();
  // The picture flies from the pointer at 88 by 88, the size of a point at its peak, so the swap
  // below doesn't jump.
  for (Vec2 at = Input::MousePosition(); at != goal;
       at = MoveTowards(at, goal, kIconSpeed * SpeedScale() * Time::Delta())) {
    flying.SetGlobalPosition(at);
    co_await NextFrame();
  }
  flying.Destroy();
  point->sprite = icon;
  for (Vec2& scale = point->GetNode().scale; scale.x > 1;) {
    scale.x = scale.y = MoveTowards(scale.x, 1, Time::Delta());
    co_await NextFrame();
  }
}

Routine UIPathChoose::ButtonClicked(Ref<UIChooseButton> button) {
  // Only the number on the button drops here; the chapter's own count is cut in Choose, after the
  // animation.
  button->ShowCount(button->count - 1);
  Node& spent = AddText(GetNode(), "Spent", "-1", theme::kNumber.In(theme::kBad)).GetNode();
  spent.SetGlobalPosition(button->countT->GetNode().GlobalPosition() +
                          Vec2{button->countT->PreferredWidth() + 36, 0});
  for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
    spent.position.y += kCountRise * Time::Delta();
    spent.alpha = EaseOut(1 - elapsed);
    co_await NextFrame();
  }
  spent.Destroy();

  auto leaving = uiChooseButtons;
  std::erase(leaving, button.Get());
  leaving.push_back(button);
  for (const auto& next : leaving) {
    co_await Seconds(kButtonStagger);
    StartRoutine(MoveButton(next, true));
  }
  // A button needs at most about 720 / 3000 = 0.24 seconds to leave, so the last one is out of
  // sight before the event.
  co_await Seconds(kChoiceDelay);
  if (button) Choose(button, button->levelType);
}

void UIPathChoose::Choose(const UIChooseButton* button, LevelType levelType) {
  if (auto* music = MusicManager::GetInstance(); music && levelType == LevelType::Boss)
    music->PlayBossBackgroundMusic();
  // The cut comes before the event, since the next offer reads these counts. DestoryButtons also
  // ends the life of the button, so the code after it uses levelType alone.
  if (button) Chapter().CutCountByType(levelType);
  // Before the event: a room with nothing in it may offer the next step at once.
  DestoryButtons();
  EventManager::PathChoose(levelType, kNotDrawn);
}

void UIPathChoose::DestoryButtons() {
  for (UIChooseButton* button : std::exchange(uiChooseButtons, {})) button->GetNode().Destroy();
}

}  // namespace tavrin
