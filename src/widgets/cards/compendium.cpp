// The card grid as the compendium: every card of the game, with filters and two sort orders.

#include "core/model/item.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "run/score/achieve_manager.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/recycled_list.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kTabSize{186, theme::kTouchSize};
// Tabs are 186 wide, which leaves a gap of 6 between neighbours.
constexpr float kTabPitch = 192;
constexpr float kControlsY = 18;

// Turns IDs into cards in the given state. IDs that have no item, or one that is not a card, are
// skipped, so the result may be shorter than the list. The state is set on a fresh copy, which
// leaves the manager's own item as it was.
ItemList CardsOf(const std::vector<int>& itemIDs, ItemState state) {
  ItemList cards;
  for (const int itemID : itemIDs) {
    const ItemPtr row = BackPackManager::GetInstance()->GetItemByID(itemID);
    if (!row || row->itemType != ItemType::Card) continue;
    cards.push_back(FreshCopy(*row));
    cards.back()->itemState = state;
  }
  return cards;
}

UIButton& AddTab(Node& parent, std::string name, TextKey caption, Action onClick) {
  UIButton& tab =
      AddButton(parent, std::move(name), std::move(caption), std::move(onClick), ButtonStyle::Row, kTabSize);
  tab.text->GetNode().Fill({14, 14});
  return tab;
}

// The first tab to join becomes the selected one, so the order of the calls decides which tab
// starts lit: here All and "CardsAnyKind".
void Join(UIToggle& group, UIButton& tab) {
  tab.uiToggle = &group;
  if (!group.selectButton) group.selectButton = &tab;
}

// Answers the sign of the order, a descending arrow beside growing bars. A click turns the order round,
// so the sign must not look like the chevron of a list that drops down.
Image& AddSortButton(Node& header, std::string name, TextKey caption, float x, Action onClick) {
  UIButton& button = AddButton(header, std::move(name), std::move(caption), std::move(onClick),
                               ButtonStyle::Row, {220, theme::kTouchSize});
  button.GetNode().Pin(kTopLeft, {x, -18});
  button.text->GetNode().At({-14, 0});
  Image& order = AddPicture(button.GetNode(), "Order", Sprite{"ui/sort"}, {36, 36});
  order.GetNode().At({76, 0});
  return order;
}

}  // namespace

// Both lists are gathered once here; tabs and sort buttons later choose and order from them
// without asking AchieveManager again.
void UIItemPanel::Init() {
  const AchieveManager& achievements = *AchieveManager::GetInstance();
  unlockItems_ = CardsOf(achievements.GetAchieveDB().unlockItemIDs, ItemState::Unlock);
  lockItems_ = CardsOf(achievements.GetLockItemIDs(), ItemState::Lock);
  BuildCompendiumControls();
  ShowCards();
}

void UIItemPanel::BuildCompendiumControls() {
  using enum CardAbilityType;
  auto& categories = header_->Add<UIToggle>();
  float x = 40;
  for (const CardAbilityType category : {All, Attack, Defense, Skill, Equip, Curse}) {
    const char* key = CategoryNameKey(category);
    UIButton& tab = AddTab(*header_, key, key, [this, category] { ChooseAbilityType(category); });
    // exchange places the tab at the old x and moves x on: 40, 232, 424 and so on.
    tab.GetNode().Pin(kBottomLeft, {std::exchange(x, x + kTabPitch), kControlsY});
    Join(categories, tab);
  }

  const std::array<std::pair<const char*, std::string_view>, 3> words{
      {{"CardsAnyKind", "All"}, {"CardsTalent", kTalentFilter}, {"CardsLegendary", kLegendaryFilter}}};
  auto& filters = header_->Add<UIToggle>();
  // Measured from the right edge, the three tabs stand at -424, -232 and -40, so the last keeps
  // the same margin of 40 as the first category on the left.
  x = -40 - 2 * kTabPitch;
  for (const auto& [key, word] : words) {
    UIButton& tab =
        AddTab(*header_, key, key, [this, filter = std::string(word)] { ChooseFilterType(filter); });
    tab.GetNode().Pin(kBottomRight, {std::exchange(x, x + kTabPitch), kControlsY});
    Join(filters, tab);
  }

  abilityOrder_ =
      &AddSortButton(*header_, "SortByCategory", "CardsByCategory", 40, [this] { SetAbilityPositive(); });
  rareOrder_ = &AddSortButton(*header_, "SortByRarity", "CardsByRarity", 266, [this] { SetRarePositive(); });
}

void UIItemPanel::ChooseAbilityType(CardAbilityType type) {
  cardAbilityType_ = type;
  ShowCards();
}

void UIItemPanel::ChooseFilterType(std::string filter) {
  filter_ = std::move(filter);
  ShowCards();
}

void UIItemPanel::SetAbilityPositive() { FlipSortOrder(abilityPositive_, *abilityOrder_); }

void UIItemPanel::SetRarePositive() { FlipSortOrder(rarePositive_, *rareOrder_); }

// The list stays where it is scrolled to.
void UIItemPanel::FlipSortOrder(bool& positive, Image& order) {
  positive = !positive;
  order.flipY = !positive;
  const ItemList cards = ListedCards();
  for (std::size_t slot = 0; slot < cards.size(); ++slot) slots_[slot].copies = {cards[slot]};
  list_->Refresh();
}

void UIItemPanel::ShowCards() { ShowSlots(ListedCards()); }

ItemList UIItemPanel::ListedCards() const {
  // Sorting covers the unlocked cards; the locked ones are appended afterwards, so they stay
  // behind them in both directions.
  ItemList cards = BackPackManager::SortItems(unlockItems_, abilityPositive_, rarePositive_);
  cards.insert(cards.end(), lockItems_.begin(), lockItems_.end());
  // Category and word filter apply one after the other, so a card must pass both. All leaves the
  // respective step out.
  if (cardAbilityType_ != CardAbilityType::All)
    cards = BackPackManager::GetItemsByAbilityType(cards, cardAbilityType_);
  return filter_ == "All" ? cards : BackPackManager::GetItemsByFilter(cards, filter_);
}

}  // namespace tavrin
