/*
 * Builds the button that stands for the deck in a bar and keeps its number current. AddTo hands
 * the button's own text to the component, whose Update polls the backpack each time and writes the
 * text only when the number has changed.
 */
#include "screens/flights/deck_button.h"

#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"

namespace tavrin {

UIButton& DeckButton::AddTo(Node& bar, Action onClick) {
  UIButton& button =
      AddButton(bar, "DeckButton", {}, std::move(onClick), ButtonStyle::Plain, {190, theme::kTouchSize});
  Node& node = button.GetNode().Pin(kRight, {-110, 1});
  AddPicture(node, "Under", theme::kCardToken, {48, 48}).GetNode().At({-36, 1}).rotation = 24;
  AddPicture(node, "Top", theme::kCardToken, {48, 48}).GetNode().At({-26, 1});
  button.text->style.size = theme::kNumber.size;
  button.text->GetNode().Fill({62, 14}).At({28, 1});
  node.Add<DeckButton>().countT_ = button.text;
  return button;
}

void DeckButton::Update() {
  // One entry is the coins.
  const int cards = std::max(static_cast<int>(BackPackManager::GetInstance()->GetItemDatas().size()) - 1, 0);
  // The last number starts at -1, which a clamped count cannot equal, so the first Update writes
  // even a 0.
  if (std::exchange(shown_, cards) != cards) countT_->SetText(std::to_string(cards));
}

}  // namespace tavrin
