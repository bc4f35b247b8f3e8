/*
 * Shows cards in a scrolling grid and, for a choice, gathers the picks until they are answered.
 * Awake builds the list, the header and the buttons; an Init then sets the mode and fills the
 * slots. The list's cells are reused as it scrolls, so the picks live in `slots_` and
 * `chooseItems_`, which must change together, and a widget is repainted from them whenever it is
 * bound. A choice ends in Answer, which closes the grid, raises one event and tells the hub.
 */
#include "widgets/cards/ui_item_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/model/skill.h"
#include "core/random/list_extension.h"
#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "run/deck/card_groups.h"
#include "run/shop/shop_manager.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"
#include "widgets/motion.h"
#include "widgets/recycled_list.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr int kColumns = 6;
constexpr float kCardScale = 0.88f;
constexpr Vec2 kCellSize{292, 400};
// What the tag below a card adds to its row.
constexpr float kTagRoom = 52;
// Between a grown card and the grid's edge.
constexpr float kEdgeGap = 8;
// Six columns of 292 take 1752, which leaves 64 free on either side.
constexpr float kListWidth = 1880;
constexpr float kTitleHeight = 116;
// The room of the compendium's controls, and of the confirm button.
constexpr float kControlsHeight = 104;
constexpr std::string_view kNumberColor = "8F9393";

// Above the first row and below the last: room for a card grown under the pointer, with its orb and any tag.
float Padding(bool tagged) {
  const float grown = UIItem::LargeScaleOf(kCardScale);
  const float above = grown * (CardFace::kSize.y / 2 + CardFace::kOrbOverhang) - kCellSize.y / 2;
  // The tag does not grow with the card, so it counts at the resting scale: 0.88 * 60 = 52.8, of
  // which the row already holds 52. The remaining 0.8 is added to what the grown card needs.
  const float below = grown * CardFace::kSize.y / 2 +
                      (tagged ? kCardScale * UIItem::kTagDepth - kTagRoom : 0) - kCellSize.y / 2;
  // The list has a single padding for both ends, so the larger need decides.
  return std::max(above, below) + kEdgeGap;
}

bool TakesAnyCount(CardUIOption option) {
  return option == CardUIOption::RemoveAnyCount || option == CardUIOption::ReplaceAnyCount;
}

// WishCard has the confirm button and yet also ends by itself once its count is reached, unlike
// the options that take any count.
bool HasConfirm(CardUIOption option) { return TakesAnyCount(option) || option == CardUIOption::WishCard; }

const char* ChoiceTitleKey(CardUIOption option) {
  using enum CardUIOption;
  switch (option) {
    case Remove:
    case RemoveAnyCount:
    case BlackHole:
    case SwordInStone:
    case WishCard: return "UI42";
    case Replace:
    case ReplaceAnyCount: return "UI43";
    case Copy:
    case BattleCopy: return "UI44";
    default: return "UI45";
  }
}

const char* ListTitleKey(CardList kind) {
  constexpr std::array kKeys{"CardsDeck", "CardsDrawPile", "CardsDiscardPile", "CardsCompendium"};
  // The keys are indexed by the value of CardList, so their order must follow the enumerators; a
  // value past the last key throws.
  return kKeys.at(static_cast<std::size_t>(kind));
}

std::vector<ItemUIInfo> Merge(const ItemList& cards, MergeType mergeType) {
  std::vector<ItemUIInfo> slots;
  if (mergeType == MergeType::None) {
    for (const ItemPtr& card : cards) slots.push_back({.copies = {card}});
    return slots;
  }
  const auto group = mergeType == MergeType::All ? GroupAllCopies : GroupNeighboringCopies;
  for (ItemList& copies : group(cards)) slots.push_back({.copies = std::move(copies)});
  return slots;
}

}  // namespace

void UIItemPanel::Awake() {
  Node& node = GetNode();
  const UIManager& hub = *UIManager::GetInstance();
  node.Add<FadeIn>();
  AddBackdrop(node);

  // The main hub has no top bar to keep clear of.
  const float top = hub.isMain ? 0 : theme::kTopBarHeight;
  const float headerHeight = kTitleHeight + (kind_ == CardList::Compendium ? kControlsHeight : 0);
  BuildList(top + headerHeight);
  header_ = &node.AddChild("Header").Sized({kListWidth, headerHeight}).Pin(kTop, {0, -top});
  AddDivider(*header_, kListWidth).Pin(kBottom, {0, -12});
  title_ = AddRibbon(*header_, {}).Pin(kTop, {0, -10}).GetInChildren<Text>();
  title_->SetText(Lang::GetValue(ListTitleKey(kind_)));

  returnButton_ = &AddIconButton(*header_, "Close", theme::kCross, [this] { Return(); }, 88).GetNode();
  returnButton_->Pin(kTopRight, {-10, -14});
  sureButton_ = &AddButton(
                     *header_, "Confirm", "CardsConfirm", [this] { SelectEnd(); }, ButtonStyle::Primary)
                     .GetNode();
  // Hidden until Init knows whether the option needs it.
  sureButton_->Pin(kTopRight, {-110, -14}).SetActive(false);
  emptyNote_ = &AddLabel(node, "Empty", "CardsEmpty", theme::kHeading.In(theme::kMuted)).GetNode();
}

void UIItemPanel::BuildList(float top) {
  list_ = &AddRecycledList(GetNode(), "Cards", {kListWidth, -top}, kCellSize, kColumns);
  // Stretched to the full height of the panel, the list's negative height takes the header and the
  // top bar off again.
  list_->GetNode().Pin(kBottom).stretch = {0, 1};
  list_->build = [this](Node& cell) { BuildCell(cell); };
  list_->bind = [this](Node& cell, int slot) { BindCell(cell, slot); };
}

void UIItemPanel::BuildCell(Node& cell) {
  // The list names its nodes "Cell"; this gives them the name that UIItem::AddTo uses.
  cell.name = "Card";
  UIItem& widget = UIItem::MakeOf(cell, kCardScale);
  widget.uiItemPanel = this;
  widget.clicked.Add([this, &widget, &cell] {
    if (widget.uiItemType == UIItemType::Choose) {
      // The slot is looked up at the moment of the click, because the same cell stands for other
      // slots as the list scrolls.
      OnClick(list_->SlotOf(cell));
    } else {
      UIManager::GetInstance()->CreateItemInfoPanel(widget.item, CardUIOption::None, 0);
    }
  });
}

void UIItemPanel::BindCell(Node& cell, int slot) {
  UIItem& widget = *cell.Get<UIItem>();
  // A merged row is 52 taller, so the card sits 26 above the row's middle and the tag fits beneath
  // it. The place is reckoned from the slot rather than added to the current one, so binding a
  // cell again does not shift it further.
  if (mergeType_ != MergeType::None) cell.position.y = list_->OffsetFromTop(slot).y + kTagRoom / 2;
  // A card that the pointer leaves goes beneath its neighbours, which it may still overlap as it shrinks.
  widget.Init(slots_[slot].copies.front(), 0, uiItemType_, true);
  // The widget may still carry the mark and tag of the slot it showed before.
  ShowPicks(widget, slots_[slot]);
}

// Unmerged cards show only the mark. Of three merged copies with two picked, the tag reads "2 /
// 3"; with none picked, or with a single copy, it shows the number of copies.
void UIItemPanel::ShowPicks(UIItem& widget, const ItemUIInfo& slot) const {
  widget.SetCursor(slot.chosen > 0);
  if (mergeType_ == MergeType::None) return;
  if (slot.chosen > 0 && slot.copies.size() > 1) {
    widget.ShowTag(fmt::format("{} / {}", slot.chosen, slot.copies.size()));
  } else {
    widget.ShowCount(static_cast<int>(slot.copies.size()));
  }
}

void UIItemPanel::ShowSlots(const ItemList& items) {
  slots_ = Merge(items, mergeType_);
  emptyNote_->SetActive(slots_.empty());
  const bool tagged = mergeType_ != MergeType::None;
  // The cell size, the padding and the slots must all be set before SetCount, which measures the
  // content and binds the visible cells at once.
  list_->cellSize.y = kCellSize.y + (tagged ? kTagRoom : 0);
  list_->padding = Padding(tagged);
  list_->SetCount(static_cast<int>(slots_.size()));
}

void UIItemPanel::Init(const ItemList& items, SkillPtr skill, const Status& status, AttributeType destination,
                       CardUIOption cardOption, MergeType mergeType) {
  // Kept for Answer, which picks its event by whether there is a skill. It must not be null, since
  // its target count is read here.
  skill_ = std::move(skill);
  status_ = status;
  destination_ = destination;
  Init(items, cardOption, skill_->targetCount, mergeType);
}

void UIItemPanel::Init(const ItemList& items, CardUIOption cardOption, int count, MergeType mergeType) {
  const bool isChoice = cardOption != CardUIOption::None;
  cardOption_ = cardOption;
  mergeType_ = mergeType;
  // Asking for three of two cards becomes a choice of two; otherwise the count could not be
  // reached and the choice would not complete.
  chooseCount_ = std::clamp(count, 0, static_cast<int>(items.size()));
  // Cards of a plain list do not raise `clicked` in the role Fight, so they can only be looked at.
  uiItemType_ = isChoice ? UIItemType::Choose : UIItemType::Fight;
  // This changes the items themselves, not copies of them. It comes before ShowSlots because a
  // locked card would be bound showing its back.
  for (const ItemPtr& card : items) card->itemState = ItemState::Unlock;

  // A choice offers no way to close the grid without an answer.
  SetReturnButton(!isChoice);
  sureButton_->SetActive(HasConfirm(cardOption));
  ShowSlots(items);
  ShowCount();
  // With nothing to pick and no confirm button, no click could end the choice.
  if (isChoice && chooseCount_ == 0 && !HasConfirm(cardOption)) StartRoutine(AnswerWithNothing());
}

// The one who asks is still in the middle of asking, so the answer waits a frame.
Routine UIItemPanel::AnswerWithNothing() {
  co_await NextFrame();
  Answer();
}

void UIItemPanel::ShowCount() {
  if (cardOption_ != CardUIOption::None) {
    // Where the confirm button can end the choice, the title shows X instead of a fixed number.
    const std::string number = HasConfirm(cardOption_) ? "X" : std::to_string(chooseCount_);
    title_->SetText(TextManager::ReplaceStringNumber(Lang::GetValue(ChoiceTitleKey(cardOption_)),
                                                     Colored(kNumberColor, number)));
  } else if (kind_ == CardList::Deck) {
    ShowDeckCounts();
  }
}

void UIItemPanel::ShowDeckCounts() {
  using enum CardAbilityType;
  struct Count {
    CardAbilityType category;
    float x;
  };
  // Offsets from the header's middle: three counts on the left and two on the right leave the
  // centre to the title.
  constexpr std::array<Count, 5> kCounts{
      {{All, -820}, {Attack, -660}, {Defense, -500}, {Skill, 510}, {Equip, 690}}};
  for (const auto [category, x] : kCounts) {
    // Counted from the backpack, not from the slots on show. Each call adds new boxes to the
    // header, so it should run once per panel.
    const auto count = BackPackManager::GetInstance()->GetGroupCardsByType(category).size();
    Node& box = header_->AddChild(CategoryNameKey(category)).At({x, 0});
    box.anchor = kCenter;
    AddText(box, "Count", std::to_string(count), theme::kNumber).GetNode().At({0, 18});
    AddLabel(box, "Name", CategoryNameKey(category), theme::kSmallCaption).GetNode().At({0, -20});
  }
}

void UIItemPanel::SetReturnButton(bool active) { returnButton_->SetActive(active); }

void UIItemPanel::Return() {
  GetNode().Destroy();
  UIManager::GetInstance()->OnCardGroupClose(*this);
}

void UIItemPanel::OnClick(int slot) {
  // An answered grid may still receive a click before its node is gone.
  if (GetNode().IsDoomed()) return;
  ItemUIInfo& info = slots_.at(slot);
  // With three copies, the first three clicks pick one each and the fourth puts all three back. A
  // pick that the coins do not cover also puts back what the slot has given.
  if (info.chosen < std::ssize(info.copies) && MayPickAnother()) {
    chooseItems_.push_back(info.copies[info.chosen++]);
  } else {
    for (; info.chosen > 0; --info.chosen) std::erase(chooseItems_, info.copies[info.chosen - 1]);
  }
  // The slot may have no widget if it is out of view; binding shows its picks later.
  if (UIItem* widget = WidgetAt(slot)) ShowPicks(*widget, info);

  // The test for an empty list matters when the count is 0: putting cards back would otherwise
  // look like a complete choice.
  const bool isComplete = !chooseItems_.empty() && std::ssize(chooseItems_) == chooseCount_;
  if (isComplete && !TakesAnyCount(cardOption_)) Answer();
}

// The merchant charges for every card that he takes away.
bool UIItemPanel::MayPickAnother() const {
  // Outside a shop in its Normal state a pick costs nothing.
  const auto* shop = ShopManager::GetInstance();
  if (!shop || shop->GetShopState() != ShopState::Normal) return true;
  // Picking takes no coins yet, so the whole sum is checked: with two cards picked, the third
  // needs three times the removal cost.
  const int picks = static_cast<int>(chooseItems_.size()) + 1;
  return BackPackManager::GetInstance()->HaveEnoughCoin(ShopManager::kRemovalCost * picks);
}

void UIItemPanel::SelectEnd() { Answer(); }

void UIItemPanel::AutoChoose() {
  // Only a skill's choice is answered at random; any other grid just closes, without an event.
  if (!skill_) return Return();
  ItemList offered;
  // Every copy is offered separately, so a slot of three copies puts three cards into the draw.
  // The result replaces any picks made so far.
  for (const ItemUIInfo& slot : slots_) offered.insert(offered.end(), slot.copies.begin(), slot.copies.end());
  chooseItems_ = ListExtension::GetRandom(offered, chooseCount_, SeedKey::None);
  Answer();
}

void UIItemPanel::Answer() {
  // A grid answers once, however many clicks, timers or listeners ask for it.
  if (GetNode().IsDoomed()) return;
  // Doomed first: a listener may well ask every open choice to answer.
  GetNode().Destroy();
  // The members are still read after Destroy, which therefore has to leave this component alive
  // for the rest of the call.
  if (skill_) {
    EventManager::CardSelected(chooseItems_, skill_, status_, destination_, cardOption_);
  } else {
    EventManager::CardSelectedOption(chooseItems_, cardOption_);
  }
  UIManager::GetInstance()->OnCardGroupClose(*this);
}

UIItem* UIItemPanel::WidgetAt(int slot) const {
  const Node* cell = list_->CellAt(slot);
  return cell ? cell->Get<UIItem>() : nullptr;
}

RecycledList& UIItemPanel::List() const { return *list_; }

}  // namespace tavrin
