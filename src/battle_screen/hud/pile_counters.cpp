/*
 * Shows the draw pile and the discard pile as buttons with a count, and lets the top card of the
 * draw pile be seen. The counts are the display's own: ChangeCardCount steps them as cards fly,
 * and ShowCardsCount sets them to the true sizes, which removes any difference that has built up.
 * The preview has two ways in, hovering and ShowTop, and stayShow_ decides whether the pointer's
 * leaving may close it.
 */
#include "battle_screen/hud/pile_counters.h"

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/panel_layout.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/cards/ui_item.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// From the middle of the draw pile.
constexpr Vec2 kPreviewOffset{70, 300};
// Inside the badge's rim: a thick deck's three digits shrink rather than touch it.
constexpr Vec2 kCountBox{50, 44};

PileCounters::Pile AddPile(Node& layer, std::string name, const Sprite& picture, Vec2 corner, Vec2 offset) {
  UIButton& button = AddPictureButton(layer, std::move(name), picture, {}, {170, 200});
  Node& node = button.GetNode().At(offset);
  node.anchor = corner;
  Node& badge = AddPicture(node, "Badge", {"battle/pile_count"}).GetNode();
  // The badge sits on the side of the pile that faces the middle of the screen.
  badge.At({corner == kBottomLeft ? 50.f : -50.f, -56});
  return {button, AddText(badge, "Count", "0", theme::kNumber, kCountBox)};
}

void SetCount(PileCounters::Pile& pile, int count) {
  // An unchanged count returns early and leaves text and tint alone. A new pile must therefore
  // start out looking like a count of 0, which AddPile and the constructor see to.
  if (std::exchange(pile.count, count) == count) return;
  pile.countT.SetText(std::to_string(count));
  pile.button.background->color = count > 0 ? Color{} : theme::kDisabled;
}

}  // namespace

void UILibraryButton::OnPointerEnter(const PointerEvent&) {
  if (GameManager::GetInstance()->player->GetStatus().Has(AttributeType::ShowLibraryTop)) ShowPreview();
}

void UILibraryButton::OnPointerExit(const PointerEvent&) {
  if (!stayShow_) ShowTop(false);
}

void UILibraryButton::ShowTop(bool stayShow) {
  // Passing false does two things: it releases a card that was being kept, and it closes the
  // preview.
  stayShow_ = stayShow;
  if (stayShow) return ShowPreview();
  if (itemShow_) std::exchange(itemShow_, nullptr)->Destroy();
}

void UILibraryButton::ShowPreview() {
  const ItemList& library = CardManager::GetInstance()->libraryCards;
  // An open preview is left as it is, so hovering over a card that is already kept shown adds no
  // second one.
  if (itemShow_ || library.empty()) return;
  library.front()->itemState = ItemState::Unlock;
  UIItem& preview = UIItem::AddTo(UIManager::GetInstance()->showCardsT);
  preview.Init(library.front(), 0, UIItemType::UnScale, true);
  itemShow_ = &preview.GetNode();
  // The preview hangs under another parent than the button, so it is placed by global position.
  itemShow_->SetGlobalPosition(GetNode().GlobalPosition() + kPreviewOffset);
}

PileCounters::PileCounters(const PanelLayout& layout)
    : library(AddPile(layout.hudT, "LibraryPile", {"battle/draw_pile"}, kBottomLeft, layout.kLibraryOffset)),
      discard(
          AddPile(layout.hudT, "DiscardPile", {"battle/discard_pile"}, kBottomRight, layout.kDiscardOffset)),
      libraryButton(library.button.GetNode().Add<UILibraryButton>()),
      lockDiscard_(AddPicture(discard.button.GetNode(), "Burns", {"battle/discard_burns"}).GetNode()) {
  lockDiscard_.At({0, 10}).SetActive(false);
  // Both piles start at 0, and SetCount would not tint them for a first count of 0.
  library.button.background->color = discard.button.background->color = theme::kDisabled;
}

void PileCounters::ShowCardsCount() {
  const CardManager& piles = *CardManager::GetInstance();
  SetCount(library, static_cast<int>(piles.libraryCards.size()));
  SetCount(discard, static_cast<int>(piles.discardCards.size()));
}

void PileCounters::ChangeCardCount(UnitType pile, int change) {
  if (pile != UnitType::LibraryCard && pile != UnitType::DiscardCard) return;
  Pile& changed = pile == UnitType::LibraryCard ? library : discard;
  // Held at zero: a change of -1 on an empty count leaves 0.
  SetCount(changed, std::max(changed.count + change, 0));
}

}  // namespace tavrin
