/*
 * Drives the look and the click sounds of one settings row through a four-step hover and press
 * state. Pointer events and the control's value change move the state on, and Update watches for
 * the release of the left button, which may come after the pointer has left the row. The row turns
 * quiet again once it is neither hovered nor held.
 */
#include "screens/settings/ui_option_cell.h"

#include "presentation/audio/audio_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {

using enum OptionUIState;

UIOptionCell& UIOptionCell::AddTo(Node& parent, std::string name, TextKey caption) {
  Node& row = AddPanel(parent, std::move(name), kSize, theme::kWell);
  auto& cell = row.Add<UIOptionCell>();
  cell.full_ = row.Get<Image>();
  cell.infoT_ = &AddLabel(row, "Name", std::move(caption), theme::kCaption, {410, 56});
  cell.infoT_->style.align = kLeft;
  cell.infoT_->GetNode().Pin(kLeft, {32, 0});
  cell.cannotInteract_ = &AddPanel(row, "Veil", {}, theme::kWell).Fill();
  cell.cannotInteract_->alpha = 0.7f;
  cell.SetCannotInteract(false);
  cell.SetColorGray();
  return cell;
}

void UIOptionCell::SetColorRed() {
  infoT_->color = theme::kPaleGold;
  full_->sprite = theme::kPlateLit;
}

void UIOptionCell::SetColorGray() {
  infoT_->color = theme::kGold;
  full_->sprite = theme::kWell;
}

void UIOptionCell::SetCannotInteract(bool active) {
  // The control joins the row after AddTo has made the veil, so the veil is moved to the end each
  // time to lie over it.
  cannotInteract_->SetAsLastSibling();
  cannotInteract_->SetActive(active);
}

void UIOptionCell::OnPointerEnter(const PointerEvent&) {
  // Coming back during a hold resumes it. The state is then MouseDown, so the next line returns,
  // and neither the sound nor the lighting is repeated.
  if (optionUIState_ == MouseDownExit) optionUIState_ = MouseDown;
  if (optionUIState_ != None) return;
  optionUIState_ = MouseEnter;
  AudioManager::GetInstance()->MouseEnterAudio();
  SetColorRed();
}

void UIOptionCell::OnPointerExit(const PointerEvent&) {
  if (optionUIState_ == MouseDown) optionUIState_ = MouseDownExit;
  if (optionUIState_ != MouseEnter) return;
  optionUIState_ = None;
  SetColorGray();
}

void UIOptionCell::OnValueChange() {
  // A dragged control reports many changes, but the first one leaves MouseEnter, so the sound
  // plays once per hold.
  if (optionUIState_ != MouseEnter) return;
  optionUIState_ = MouseDown;
  AudioManager::GetInstance()->MouseDownAudio();
}

void UIOptionCell::Update() {
  if (!Input::GetMouseButtonUp(MouseButton::Left)) return;
  if (optionUIState_ == MouseDown) optionUIState_ = MouseEnter;
  if (optionUIState_ != MouseDownExit) return;
  optionUIState_ = None;
  SetColorGray();
}

}  // namespace tavrin
