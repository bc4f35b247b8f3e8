/*
 * Draws health as a fill over a paler trail, with the numbers written on top. ShowBar() queues
 * changes as routines that show a short while apart, whereas DirectShowBar() drops the queue and
 * shows the value at once. Update() lets the trail sink to the fill.
 */
#include "battle_screen/units/ui_bar.h"

#include <fmt/format.h>

#include "battle_screen/battle_theme.h"
#include "engine/clock.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kSecondsBetweenChanges = 0.15f;
// In bar lengths a second.
constexpr float kDrainSpeed = 1;

Image& AddFill(Node& bar, std::string name, Color tint) {
  return bar.AddChild(std::move(name)).Fill({12, 7}).Add<Image>(Sprite{"battle/bar_fill"}, tint);
}

}  // namespace

UIBar& UIBar::AddTo(Node& parent) {
  Node& node = AddPicture(parent, "Health", {"battle/bar_frame"}, kSize).GetNode();
  return node.Add<UIBar>(node);
}

// The trail is added before the fill and so lies beneath it: only the lost part is seen.
UIBar::UIBar(Node& node)
    : darkBarI_(AddFill(node, "Trail", theme::kHealthLost)),
      barI_(AddFill(node, "Fill", theme::kHealth)),
      valueT_(AddText(node, "Value", {}, theme::kGaugeNumber)) {}

Rect UIBar::Bounds() const {
  const Rect number = valueT_.GetNode().GlobalRect();
  return GetNode().GlobalRect().Including(number.min).Including(number.max);
}

float UIBar::Fill() const { return barI_.fillAmount; }
float UIBar::Trail() const { return darkBarI_.fillAmount; }

void UIBar::SetBase(bool isHide, bool isSlow) {
  isHide_ = isHide;
  SetAlpha(isHide ? 0 : 1);
  darkBarI_.GetNode().SetActive(isSlow);
}

void UIBar::ShowBar(float value, float valueMax) {
  // Compared with the value last given, not the one on screen, so a repeat of a waiting change is
  // not queued twice.
  if (value == value_ && valueMax == valueMax_) return;
  if (!IsActiveAndEnabled()) return DirectShowBar(value, valueMax);
  value_ = value;
  valueMax_ = valueMax;
  StartRoutine(NextHPChange(value, valueMax));
}

void UIBar::DirectShowBar(float value, float valueMax) {
  StopAllRoutines();
  // Stopped routines never lower the count themselves; left as it was, it would delay later
  // changes and none would count as the last.
  hpChangeCount_ = 0;
  value_ = value;
  valueMax_ = valueMax;
  BarChange(value, valueMax);
  darkBarI_.fillAmount = barI_.fillAmount;
}

Routine UIBar::NextHPChange(float value, float valueMax) {
  // The count is of changes still waiting: with two ahead, this one waits 2 * 0.15 = 0.3 seconds.
  co_await Seconds(hpChangeCount_++ * kSecondsBetweenChanges);
  // A later change can overtake an earlier one that has longer to wait; the last to show is the true one.
  const bool isLast = --hpChangeCount_ == 0;
  BarChange(isLast ? value_ : value, isLast ? valueMax_ : valueMax);
  // A bar hidden by SetBase() appears here, with a queued change; DirectShowBar() leaves it
  // hidden.
  if (isHide_) SetAlpha(1);
}

void UIBar::BarChange(float value, float valueMax) {
  // A maximum of zero gives an empty bar instead of a division by zero.
  barI_.fillAmount = valueMax > 0 ? Clamp01(value / valueMax) : 0;
  valueT_.SetText(fmt::format("{} / {}", value, valueMax));
}

// A loss of 0.3 of the bar drains in 0.3 seconds. After a gain the max() lifts the trail to the
// fill at once.
void UIBar::Update() { darkBarI_.fillAmount = std::max(Fill(), Trail() - kDrainSpeed * Time::Delta()); }

}  // namespace tavrin
