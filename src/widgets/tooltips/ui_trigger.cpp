/*
 * Pairs every entry it accepts with one exit, by way of `entered_`: the entry lights the button,
 * tells the listeners and opens the tooltip, and the exit undoes each.
 */
#include "widgets/tooltips/ui_trigger.h"

#include "engine/draw/graphic.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/ui_button.h"

namespace tavrin {

UITrigger& UITrigger::AddTo(Node& area, std::function<Node*()> open) {
  area.Add<HitArea>();
  auto& trigger = area.Add<UITrigger>();
  trigger.openTooltip = std::move(open);
  return trigger;
}

bool UITrigger::IsInteractable() const { return interactable && (!uiButton || uiButton->IsInteractable()); }

void UITrigger::OnPointerEnter(const PointerEvent&) {
  if (entered_ || !IsInteractable()) return;
  entered_ = true;
  if (uiButton) uiButton->On();
  hovered(true);
  if (openTooltip) info_ = openTooltip();
}

// What the entry opened is closed even if the area has been disabled since.
void UITrigger::OnPointerExit(const PointerEvent&) {
  // Disabling also comes through here, so without an accepted entry nothing may be signalled.
  if (!std::exchange(entered_, false)) return;
  if (uiButton) uiButton->Off();
  hovered(false);
  CloseTooltip(info_);
}

}  // namespace tavrin
