/*
 * Runs a settings window that is worked by moving a highlight over lines and changing the value of
 * the line it rests on. Init builds the lines in order, and each reads its stored choice as it is
 * added. A key press then goes through OnKeyDownEvent either to Highlight or to valueChange, which
 * clamps the choice, shows it, stores it and, for the resolution, applies it to the window. The
 * confirming line is added last, and MoveToClose relies on that.
 */
#include "screens/keyboard/ui_environment_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "screens/menu/window_mode.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1020, 680};
constexpr Vec2 kLineSize{900, 84};
constexpr float kLinePitch = 94;

constexpr int kSegments = 20;
constexpr int kDefaultLevel = 12;
constexpr Vec2 kSegmentSize{18, 40};
constexpr float kSegmentPitch = 22;

// The entries follow the order of EnvironmentType, whose number is the index. Callers leave on
// None before they ask for a key.
std::string_view KeyOf(EnvironmentType type) {
  constexpr std::array<std::string_view, 5> kKeys{"", "OSKE_Resolution", "OSKE_Music", "OSKE_Sound",
                                                  "OSKE_Vibration"};
  return kKeys.at(static_cast<std::size_t>(type));
}

// Full screen, and the same window sizes as the settings offer: those that fit the display.
std::vector<Environment> ResolutionOptions() {
  // Full screen is always option 0, which is also what a resolution that was never stored falls
  // back to. What gets stored is the position in this list.
  std::vector<Environment> options{{.desc = Lang::GetValue("UI48"), .enable = true}};
  for (const Resolution size : WindowPresets()) {
    options.push_back({fmt::format("{} × {}", size.width, size.height), size});
  }
  return options;
}

}  // namespace

bool UIEnvironment::IsLevel() const {
  return environmentType == EnvironmentType::Music || environmentType == EnvironmentType::Sound;
}

void UIEnvironment::Init() {
  if (environmentType == EnvironmentType::None) return;
  // Only a level gets segments. They are pinned from the right, with segment 0 furthest left at
  // -32 - 22 * 19 = -450 and the last at -32.
  for (int segment = 0; IsLevel() && segment < kSegments; ++segment) {
    Image& slip = AddPicture(GetNode(), "Segment", Sprite{"keyboard/segment"}, kSegmentSize);
    slip.GetNode().Pin(kRight, {-32 - kSegmentPitch * (kSegments - 1 - segment), 0});
    slips_.emplace_back(&slip);
  }
  // Select only shows the choice, so opening the panel neither stores anything nor changes the
  // window.
  Select(SaveManager::GetInstance()->GetInt(KeyOf(environmentType), IsLevel() ? kDefaultLevel : 0,
                                            kSaveKeySection));
}

void UIEnvironment::valueChange(int i) {
  if (environmentType == EnvironmentType::None) return;
  Select(selectIndex + i);
  // Storing comes after Select, so the clamped index is what is kept: one step up from level 20
  // stores 20 again.
  SaveManager::GetInstance()->SetInt(KeyOf(environmentType), selectIndex, kSaveKeySection);
  if (environmentType != EnvironmentType::Resolution) return;

  auto& window = Service<Window>();
  const Environment& option = environments[selectIndex];
  // Full screen takes the last of the supported resolutions, so that list must not be empty.
  window.SetResolution(option.enable ? window.SupportedResolutions().back() : option.size, option.enable);
}

void UIEnvironment::Select(int index) {
  // Choices stop at the ends instead of wrapping. There must be at least one option, which is why
  // lines of type None never get here.
  selectIndex = std::clamp(index, 0, static_cast<int>(environments.size()) - 1);
  valueT->SetText(environments[selectIndex].desc);
  SetSlips();
}

void UIEnvironment::SetSlips() {
  for (int segment = 0; segment < std::ssize(slips_); ++segment) {
    // Level 12 lights segments 0 to 11; level 0 lights none and level 20 all of them.
    slips_[segment]->color = segment < selectIndex ? theme::kGold : theme::kDisabled.WithAlpha(0.35f);
  }
}

void UIEnvironmentPanel::OnEnable() {
  Listen(EventManager::OnKeyDownEvent(), &UIEnvironmentPanel::OnKeyDownEvent);
}

void UIEnvironmentPanel::Init() {
  UIManager::GetInstance()->SetUIState(UIState::OutControl);
  Node& body = AddWindow(GetNode(), TextKey{"OptionTitle"}, kWindowSize, [this] { Close(); }).body;
  // Twenty segments need 21 options, since 0 is a level too. Their descriptions are empty, so the
  // bar alone shows the value.
  const std::vector<Environment> levels(kSegments + 1);
  AddLine(body, "Resolution", TextKey{"KeysResolution"}, EnvironmentType::Resolution, ResolutionOptions());
  AddLine(body, "Music", TextKey{"OptionMusic"}, EnvironmentType::Music, levels);
  AddLine(body, "Sound", TextKey{"OptionSound"}, EnvironmentType::Sound, levels);
  AddLine(body, "Vibration", TextKey{"KeysVibration"}, EnvironmentType::Vibration,
          {{.desc = Lang::GetValue("KeysOn")}, {.desc = Lang::GetValue("KeysOff")}});
  AddLine(body, "Confirm", TextKey{"KeysConfirm"}, EnvironmentType::None, {}).uiButtonType =
      UIButtonType::Confire;
  AddKeyAdvice(body, TextKey{"KeysValueAdvice"});
  Highlight(selectIndex);
}

UIEnvironment& UIEnvironmentPanel::AddLine(Node& body, std::string name, TextKey caption,
                                           EnvironmentType type, std::vector<Environment> options) {
  auto& line = body.AddChild(std::move(name)).Add<UIEnvironment>();
  // Build makes valueT only if there are options. It comes before Init, which writes the stored
  // choice to that text and also needs the type and options set below.
  line.Build(kLineSize, std::move(caption), !options.empty());
  // The line is not in the list yet, so the size is its own index: the third line hangs at -14 - 2
  // * 94 = -202.
  line.GetNode().Pin(kTop, {0, -14 - kLinePitch * uiEnvironments.size()});
  line.environmentType = type;
  line.environments = std::move(options);
  line.Init();
  return *uiEnvironments.emplace_back(&line);
}

void UIEnvironmentPanel::Highlight(int index) {
  for (UIEnvironment* line : uiEnvironments) line->CursorOff();
  selectIndex = std::clamp(index, 0, static_cast<int>(uiEnvironments.size()) - 1);
  uiEnvironments[selectIndex]->CursorOn();
}

void UIEnvironmentPanel::OnKeyDownEvent(KeyCode key) {
  UIEnvironment& line = *uiEnvironments[selectIndex];
  // A back key does not close the panel; it moves the highlight to the confirming line, where a
  // choose key then closes it.
  if (IsBackKey(key)) MoveToClose();
  if (IsChooseKey(key) && line.uiButtonType == UIButtonType::Confire) Close();
  if (key == KeyCode::A) line.valueChange(-1);
  if (key == KeyCode::D) line.valueChange(1);
  if (key == KeyCode::S) CursorChange(1);
  if (key == KeyCode::W) CursorChange(-1);
}

void UIEnvironmentPanel::Close() {
  UIManager& hub = *UIManager::GetInstance();
  // This gives back the UI state that Init took.
  hub.SetUIState(UIState::None);
  hub.RemovePopView(GetNode());
}

}  // namespace tavrin
