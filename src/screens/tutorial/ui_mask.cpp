/*
 * Shows one hint as four shades around a hole, with a frame, an arrow and a text box, and carries
 * it through to its dismissal. Init builds the nodes once; after that LateUpdate asks FindHole for
 * the hole and lays everything out around it, the shades first and then the arrow and box, which
 * read the stored hole. OnClick records the hint, leaves the shades behind to fade, closes the
 * mask and starts what follows.
 */
#include "screens/tutorial/ui_mask.h"

#include "core/events/event_manager.h"
#include "core/text/local_text.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/tutorial/mask_info.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Color kShade = theme::kNight.WithAlpha(0.78f);
// The glow of the border reaches this far beyond the hole.
constexpr Vec2 kBorderGlow{24, 24};

constexpr float kBoxWidth = 820;
constexpr float kTextWidth = 710;
constexpr float kTallestText = 260;
constexpr float kHeadRoom = 108;
constexpr float kFootRoom = 76;
constexpr float kParagraphGap = 14;
constexpr Vec2 kDismissSize{300, 84};
// The box keeps this far from the canvas's edges; its button hangs over its own lower edge.
constexpr Vec2 kBoxMargin{20, 50};

constexpr Vec2 kArrowSize{76, 76};
// The arrow is 76 wide and rests with its centre 52 from the hole. With a sway of 8 it takes up 6
// to 98 of this room, and so touches neither the hole nor a box set beside it.
constexpr float kArrowRoom = 104;
constexpr float kArrowSway = 8;
constexpr double kSwayRadiansPerSecond = 5;

constexpr std::string_view kLifeHint = "UI81";

// Outlasts the gap between two masks of a chain, so that the screen does not flash and the second half
// of a double click does not land on it.
class Afterimage : public Component {
 public:
  void Update() override {
    // Real time, since the hub stops the game's clock for a hint.
    GetNode().alpha -= Time::RealDelta() / kSeconds;
    if (GetNode().alpha <= 0) GetNode().Destroy();
  }

 private:
  static constexpr float kSeconds = 0.15f;
};

void Cover(Node& node, const Rect& rect) { node.Pin(kBottomLeft, rect.min).Sized(rect.Size()); }

}  // namespace

void UIMask::Init(const MaskInfo& info) {
  info_ = &info;
  Node& mask = GetNode();
  mask.Add<HitArea>();
  mask.Add<FadeIn>();
  for (Ref<Node>& dark : maskRects_) {
    dark = &mask.AddChild("Shade");
    dark->Add<Image>(Sprite{}, kShade);
  }
  border_ = &AddPicture(mask, "Border", Sprite{"tutorial/frame"}).GetNode();
  arrowT_ = &AddPicture(mask, "Arrow", theme::kArrow, kArrowSize).GetNode();
  BuildBox();
  // Called by hand once BuildBox has made the box, so that everything is in place from the start.
  LateUpdate();
  if (info.maskType == MaskType::MarkedProp) SceneManager::GetInstance()->SetAllInteractEnabled(false);
}

const std::string& UIMask::CurrentKey() const { return info_->key.name; }

void UIMask::BuildBox() {
  Node& box = AddPanel(GetNode(), "Box", {kBoxWidth, 0});
  descI_ = &box;
  AddLabel(box, "Title", info_->title, theme::kHeading, {kTextWidth - 60, 48}).GetNode().Pin(kTop, {0, -32});
  AddDivider(box, kTextWidth / 2).Pin(kTop, {0, -78});

  Text& desc = AddLabel(box, "Text", info_->key, theme::kBody, {kTextWidth, kTallestText});
  desc.style.align = kTopLeft;
  desc.style.lineSpacing = ProseLineSpacing();
  FitFontSize(desc);
  desc.GetNode().Pin(kTop, {0, -kHeadRoom}).size.y = desc.FittedSize().y + 1;

  // `depth` runs down from the top of the box. A text 120 high gives 228; a legend 40 high then
  // starts at 242 and ends at 282, and the foot room makes the box 358 high.
  float depth = kHeadRoom + desc.GetNode().size.y;
  for (const Legend& legend : LegendsNow(*info_)) {
    depth += kParagraphGap;
    depth += AddLegend(box, legend, {kTextWidth, 0}).Pin(kTop, {0, -depth}).size.y;
  }
  box.size.y = depth + kFootRoom;
  AddButton(
      box, "Dismiss", TextKey{"HintDismiss"}, [this] { OnClick(); }, ButtonStyle::Primary, kDismissSize)
      .GetNode()
      .Pin(kBottom, {0, -kDismissSize.y / 2 + 8});
}

void UIMask::LateUpdate() {
  SetMask(FindHole(*info_, GetNode().Size()));
  PlaceArrowAndBox();
}

void UIMask::SetMask(const Rect& hole) {
  hole_ = hole;
  const Vec2 canvas = GetNode().Size();
  // The side shades take the full height and the other two only the hole's width. No two overlap,
  // so the translucent colour is not laid on twice.
  Cover(*maskRects_[0], {{0, 0}, {hole.min.x, canvas.y}});
  Cover(*maskRects_[1], {{hole.max.x, 0}, canvas});
  Cover(*maskRects_[2], {hole.At(kTopLeft), {hole.max.x, canvas.y}});
  Cover(*maskRects_[3], {{hole.min.x, 0}, hole.At(kBottomRight)});
  // Where the hole meets the canvas's edge, the frame draws in to stay whole.
  Cover(*border_, Rect{hole.min - kBorderGlow, hole.max + kBorderGlow}.Intersection({{0, 0}, canvas}));
}

void UIMask::PlaceArrowAndBox() {
  const Vec2 edge = hole_.At(info_->side);
  const Vec2 outward = (info_->side - kCenter) * 2;
  const float sway = kArrowSway * static_cast<float>(std::sin(Time::RealNow() * kSwayRadiansPerSecond));
  arrowT_->SetGlobalPosition(edge + outward * (kArrowRoom / 2 + sway));
  // Turns the arrow back towards the hole. The angle is zero for side kLeft, so the picture has to
  // point right when unturned.
  arrowT_->rotation = std::atan2(-outward.y, -outward.x) / kRadiansPerDegree;

  const Vec2 half = descI_->size / 2;
  // A box above the hole has its button hanging towards the arrow, and so moves up by a further
  // 42.
  const float buttonRoom = info_->side == kTop ? kDismissSize.y / 2 : 0;
  const Vec2 wanted = info_->boxAnchor ? *info_->boxAnchor * GetNode().Size()
                                       : edge + outward * (half + Vec2{kArrowRoom, kArrowRoom + buttonRoom});
  const Vec2 least = half + kBoxMargin;
  const Vec2 most = GetNode().Size() - least;
  const Vec2 place = info_->boxAnchor ? StepBackFromArrow(wanted, half, outward) : wanted;
  // The lower bound is applied last, so a box too large for the canvas keeps to the left and
  // bottom margins. std::clamp would not allow `least` to exceed `most`.
  descI_->SetGlobalPosition(
      {std::max(std::min(place.x, most.x), least.x), std::max(std::min(place.y, most.y), least.y)});
}

// A tall text set on a point of the canvas moves on past the arrow, away from the hole, rather than hide it
// at any point of its sway.
Vec2 UIMask::StepBackFromArrow(Vec2 place, Vec2 half, Vec2 outward) const {
  const Vec2 rest = hole_.At(info_->side) + outward * (kArrowRoom / 2);
  const Vec2 reach = kArrowSize / 2 + Vec2{kArrowSway, kArrowSway};
  const Rect arrow{rest - reach, rest + reach};
  if (!Rect{place - half, place + half}.Overlaps(arrow)) return place;
  // Below the hole, the arrow reaches down to 98 under the edge, so the top of the box goes no
  // higher than that.
  if (outward.y < 0) place.y = std::min(place.y, arrow.min.y - half.y);
  if (outward.y > 0) place.y = std::max(place.y, arrow.max.y + half.y);
  if (outward.x < 0) place.x = std::min(place.x, arrow.min.x - half.x);
  if (outward.x > 0) place.x = std::max(place.x, arrow.max.x + half.x);
  return place;
}

void UIMask::LeaveAfterimage(UIManager& hub) {
  SetEnabled(false);
  Node& afterimage = hub.Open<Afterimage>("Afterimage", true).GetNode();
  afterimage.Add<HitArea>();
  // The shades have to leave the mask before DestoryHint, or they would go with it.
  for (Node* dark : maskRects_) dark->SetParent(afterimage);
}

void UIMask::OnClick() {
  const MaskInfo& info = *info_;
  UIManager& hub = *UIManager::GetInstance();
  ArchiveManager::GetInstance()->SaveHintState(info.key, true);
  LeaveAfterimage(hub);
  // `info` and `hub` are locals that do not depend on this mask, so the lines below can still use
  // them; members must not be touched from here on. The next hint is asked for only once this one
  // is closed.
  hub.DestoryHint();

  if (!info.next.empty()) EventManager::ShowHint(std::string(info.next));
  if (info.key.name == kLifeHint) hub.ShowHeroHint();
  if (info.maskType == MaskType::MarkedProp) SceneManager::GetInstance()->SetAllInteractEnabled(true);
}

bool Tutorial::HasMask(const std::string& key) const { return GetMaskInfo(key) != nullptr; }

// The entry is used without a test for null, so the key must be one that HasMask accepts.
void Tutorial::BuildMask(Node& mask, const std::string& key) { mask.Add<UIMask>().Init(*GetMaskInfo(key)); }

}  // namespace tavrin
