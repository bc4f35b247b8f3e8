/*
 * Runs one card choice on the battle panel, from opening to its single answer. Open builds either
 * an offer, whose new widgets are answered by one click, or a pick from the hand, where clicks
 * move widgets between the hand and a row until Confirm. Both kinds keep their row in
 * chooseUIItems_, and SetUIItemsPos lays it out from the current count, so it has to run after the
 * row has changed. Clicks on an offer, Sure and AutoChoose all end in Answer, which closes the
 * choice before it raises CardSelected. Close undoes what opening did to the panel.
 */
#include "battle_screen/prompts/ui_fight_choose.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/play_rules.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "core/model/skill.h"
#include "core/random/list_extension.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/theme/theme.h"

namespace tavrin {
namespace {

// The intents can still be read through it.
constexpr float kDimming = 0.72f;
// The span of the whole row, outer edges included. Cards that do not fit with kCardGap between
// them are pushed together until they overlap.
constexpr float kRowWidth = 1700;
constexpr float kCardGap = 50;
// From the middle of the canvas.
constexpr float kTitleHeight = 370;
constexpr float kOfferedRowHeight = 40;
// Between an enlarged hand card and the confirm button.
constexpr float kButtonClearance = 12;

}  // namespace

UIFightChoose& UIFightChoose::Open(UIFightPanel& panel, CardChoice choice) {
  Node& node = panel.GetNode().AddChild("Chooser").Fill();
  auto& chooser = node.Add<UIFightChoose>(node, panel, std::move(choice));
  chooser.IsOffer() ? chooser.JoinHandInit() : chooser.LeaveHandInit();
  return chooser;
}

// The initializers depend on member order: choice_ takes over the parameter first, and
// freeSelect_, IsOffer and targetCount_ then read the member. The count is capped by the cards
// there are, so a skill that wants 3 with 2 cards to pick from asks for 2. handSibling_ has to be
// noted before LeaveHandInit raises the hand.
UIFightChoose::UIFightChoose(Node& node, UIFightPanel& panel, CardChoice choice)
    : panel_(panel),
      choice_(std::move(choice)),
      freeSelect_(choice_.status.Has(AttributeType::FreeSelect)),
      targetCount_(IsOffer() ? 1 : std::min<int>(choice_.skill->targetCount, std::ssize(choice_.cards))),
      handSibling_(panel.layout.handT.SiblingIndex()) {
  panel_.played.StandAside(true);
  AddDimmer(node).alpha = kDimming;
  Node& banner = AddPicture(node, "Banner", {"battle/banner"}, {1100, 110}).GetNode().At({0, kTitleHeight});
  AddText(banner, "Title", Title(), theme::kTitle);
  banner.Add<FadeIn>();
  rowT_ = &node.AddChild("Row").Fill();
}

// Decides which half of the class is in use. An offer has no sureButton_ and leaves the hand
// alone, so code that touches either must ask this first.
bool UIFightChoose::IsOffer() const { return choice_.skill->skillTargetType == UnitType::AvailableCards; }

// A free choice names no number, because any row can be confirmed. For a count of 2, English
// appends "2 cards" to the UI5 text, while other languages set the 2 between UI5 and UI6.
std::string UIFightChoose::Title() const {
  if (freeSelect_) return Lang::GetValue("UI4");
  if (Lang::GetInstance()->GetLanguage() == "en") {
    return fmt::format("{} {}{}", Lang::GetValue("UI5"), targetCount_,
                       targetCount_ == 1 ? " card" : " cards");
  }
  return fmt::format("{}{}{}", Lang::GetValue("UI5"), targetCount_, Lang::GetValue("UI6"));
}

void UIFightChoose::JoinHandInit() {
  for (const ItemPtr& card : choice_.cards) {
    UIFightItem& widget = UIFightItem::AddTo(*rowT_, panel_);
    widget.normalScale = UIFightItem::kReadingScale;
    widget.largeScale = UIFightItem::kChoiceHoverScale;
    widget.Init(card);
    widget.ShowEnergy(true);
    widget.SetUIItemType(UIItemType::Choose);
    widget.onChoose = true;
    widget.uiFightChoose = this;
    // All start on one spot and spread out from there, once SetUIItemsPos knows how many there
    // are.
    widget.GetNode().position = panel_.layout.Center() + Vec2{0, kOfferedRowHeight};
    chooseUIItems_.emplace_back(&widget);
  }
  SetUIItemsPos();
}

void UIFightChoose::LeaveHandInit() {
  // Lifts the hand over the dimmer. Close puts it back at handSibling_.
  panel_.layout.handT.SetAsLastSibling();
  for (UIFightItem* widget : panel_.hand.Cards()) {
    widget->SetUIItemType(UIItemType::Choose);
    // This pointer is what marks a card as pickable: Candidates looks for it, and a card outside
    // the choice gets null.
    widget->uiFightChoose = std::ranges::count(choice_.cards, widget->item) > 0 ? this : nullptr;
  }
  sureButton_ = &AddButton(GetNode(), "Confirm", "BattleConfirm", [this] { Sure(); }, ButtonStyle::Primary);
  // At the right edge, above the highest that a card of the hand grows under the pointer outside a choice.
  const PanelLayout& layout = panel_.layout;
  // The lowest centre the button may have: half the enlarged card, the clearance and half the
  // button, added to the card's own centre. At counts from the middle of the canvas, so Center().y
  // is taken off below.
  const float lowest = layout.GetLargePos() + UIFightItem::kSize.y * UIFightItem::kHoverScale / 2 +
                       kButtonClearance + theme::kButtonSize.y / 2;
  Node& button = sureButton_->GetNode();
  button.At({-PanelLayout::kChoiceFlank, lowest - layout.Center().y});
  button.anchor = kRight;
  // Takes the row's place among the siblings, so that the row and its cards come after the button.
  button.SetSiblingIndex(rowT_->SiblingIndex());
  sureButton_->SetInteractable(CanConfirm());
}

std::vector<Ref<UIFightItem>> UIFightChoose::Candidates() const {
  std::vector<Ref<UIFightItem>> candidates = panel_.hand.Cards();
  std::erase_if(candidates, [this](const UIFightItem* widget) { return widget->uiFightChoose != this; });
  return candidates;
}

// The last case keeps a choice from getting stuck when cards have left the hand meanwhile: with a
// count of 3, two picked and no candidate left, two are enough.
bool UIFightChoose::CanConfirm() const {
  return freeSelect_ || std::ssize(chooseUIItems_) == targetCount_ || Candidates().empty();
}

void UIFightChoose::OnClick(UIFightItem& widget) {
  // An answered choice can still receive clicks until its node is gone.
  if (GetNode().IsDoomed()) return;
  // Must return before the lines below, since an offer has no confirm button.
  if (IsOffer()) return JoinChoose(widget);
  widget.onChoose ? DeleteUIItem(widget) : AddUIItem(widget);
  SetUIItemsPos();
  sureButton_->SetInteractable(CanConfirm());
}

void UIFightChoose::AddUIItem(UIFightItem& widget) {
  // The test for an empty row protects front() when targetCount_ is 0. With a count of 2 and two
  // cards picked, a third click swaps one out and the row stays at 2.
  if (!chooseUIItems_.empty() && std::ssize(chooseUIItems_) >= targetCount_) {
    // A full row gives up the card that the new one is dropped on, or else its first.
    UIFightItem* replaced = chooseUIItems_.front();
    for (UIFightItem* picked : chooseUIItems_) {
      if (picked->GetNode().GlobalRect().Contains(Input::MousePosition())) replaced = picked;
    }
    DeleteUIItem(*replaced);
  }
  widget.onChoose = true;
  widget.largeScale = UIFightItem::kChoiceHoverScale;
  widget.SetAngle(0);
  chooseUIItems_.emplace_back(&widget);
  panel_.hand.Release(widget, *rowT_);
}

void UIFightChoose::DeleteUIItem(UIFightItem& widget) {
  std::erase(chooseUIItems_, &widget);
  ReturnToHand(widget);
}

void UIFightChoose::ReturnToHand(UIFightItem& widget) {
  widget.largeScale = UIFightItem::kReadingScale;
  panel_.hand.Add(widget);
}

// Spreads the cards evenly around the centre. Three offered cards 200 wide get a step of 250 and
// stand at -250, 0 and 250; nine would need more than the row has, so the step drops to (1700 -
// 200) / 8 = 187.5 and they overlap. The max guards the division when there is a single card.
Vec2 UIFightChoose::RowPosition(int index, int count) const {
  const PanelLayout& layout = panel_.layout;
  const float width = UIFightItem::kSize.x * chooseUIItems_[index]->normalScale;
  // Picked cards keep between the cards in play and the confirm button.
  const float flanked =
      2 * (layout.Center().x - PanelLayout::kChoiceFlank - theme::kButtonSize.x / 2 - kCardGap);
  const float rowWidth = IsOffer() ? kRowWidth : std::min(kRowWidth, flanked);
  const float step = std::min(width + kCardGap, (rowWidth - width) / std::max(count - 1, 1));
  const float height = IsOffer() ? layout.Center().y + kOfferedRowHeight : layout.ChoiceLine();
  return {layout.Center().x + step * (index - (count - 1) / 2.f), height};
}

void UIFightChoose::SetUIItemsPos() {
  const int count = static_cast<int>(chooseUIItems_.size());
  for (int i = 0; i < count; ++i) {
    UIFightItem& widget = *chooseUIItems_[i];
    widget.SetInteractive(false);
    widget.SetMoveTarget(MoveTarget::Other, RowPosition(i, count));
    // Done in row order, so each card comes after its left neighbour and overlaps fall the same
    // way.
    widget.GetNode().SetAsLastSibling();
  }
}

void UIFightChoose::JoinChoose(UIFightItem& widget) { Answer({widget.item}); }

// Does not ask CanConfirm, so the answer may hold fewer cards than targetCount_, or none.
void UIFightChoose::Sure() {
  ItemList cards;
  for (const UIFightItem* widget : chooseUIItems_) {
    // An effect that could not wait may have taken a card while it lay in the row.
    if (IsInHandPile(widget->item)) cards.push_back(widget->item);
  }
  Answer(cards);
}

void UIFightChoose::AutoChoose() {
  if (IsOffer()) return JoinChoose(*ListExtension::GetRandom(chooseUIItems_, SeedKey::None));
  UIBattleManager::GetInstance()->ReturnSelectedCard();
  // A free choice is confirmed as it stands. Otherwise the player's picks are kept and only the
  // rest is drawn: a count of 3 with one picked leaves 2.
  const int missing = freeSelect_ ? 0 : targetCount_ - static_cast<int>(chooseUIItems_.size());
  if (missing > 0) {
    for (UIFightItem* widget : ListExtension::GetRandom(Candidates(), missing, SeedKey::None))
      AddUIItem(*widget);
  }
  Sure();
}

// Closes first, so that listeners find the hand restored and this choice doomed. choice_ is read
// after that, which relies on Destroy leaving the component alive until the call is over.
void UIFightChoose::Answer(const ItemList& cards) {
  if (GetNode().IsDoomed()) return;
  Close();
  EventManager::CardSelected(cards, choice_.skill, choice_.status, choice_.destination, choice_.cardOption);
}

void UIFightChoose::Close() {
  panel_.played.StandAside(false);
  if (!IsOffer()) {
    // The picked widgets are the hand's own and must leave the row before the node is destroyed.
    // Emptying the member first lets the loop run over a list of its own.
    for (UIFightItem* widget : std::exchange(chooseUIItems_, {})) ReturnToHand(*widget);
    panel_.layout.handT.SetSiblingIndex(handSibling_);
    panel_.hand.EndChoice();
  }
  GetNode().Destroy();
}

}  // namespace tavrin
