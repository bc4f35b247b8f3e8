#pragma once

#include <string>
#include <vector>

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "core/model/status.h"
#include "engine/node.h"
#include "widgets/cards/card_list.h"

namespace tavrin {

class RecycledList;
class Image;
class Text;
class UIButton;
class UIItem;

// One slot of a card grid: the copies that share it, of which the first `chosen` are picked.
struct ItemUIInfo {
  ItemList copies;
  int chosen = 0;
};

// The scrolling grid behind every list of cards: the deck, the piles, the compendium, and any choice
// among them. UIManager opens it.
class UIItemPanel : public Component {
 public:
  explicit UIItemPanel(CardList kind) : kind_(kind) {}

  // The compendium.
  void Init();
  // A list to look at or, with an option, a choice of `count` cards; of all, if there are fewer.
  void Init(const ItemList& items, CardUIOption cardOption, int count, MergeType mergeType);
  // A skill's choice, answered with CardSelected.
  void Init(const ItemList& items, SkillPtr skill, const Status& status, AttributeType destination,
            CardUIOption cardOption, MergeType mergeType);

  void SetReturnButton(bool active);
  // Closes the grid, without an answer.
  void Return();
  // The same, but the hub is not told, so a shop beneath it stays hidden.
  void Hide() { GetNode().Destroy(); }

  // Picks one more copy of the slot's card; with none left to pick, puts them all back.
  void OnClick(int slot);
  // Ends a choice of any number of cards.
  void SelectEnd();
  // Answers a battle choice at random, and closes.
  void AutoChoose();

  void ChooseAbilityType(CardAbilityType type);
  // Lists the cards whose `filter` has this word, or "All".
  void ChooseFilterType(std::string filter);
  void SetAbilityPositive();
  void SetRarePositive();

  const std::vector<ItemUIInfo>& Slots() const { return slots_; }
  // Null while the slot is out of view.
  UIItem* WidgetAt(int slot) const;
  RecycledList& List() const;
  CardUIOption GetCardOption() const { return cardOption_; }
  int GetChooseCount() const { return chooseCount_; }
  const ItemList& GetChosen() const { return chooseItems_; }

 protected:
  void Awake() override;

 private:
  void BuildList(float top);
  void BuildCell(Node& cell);
  void BindCell(Node& cell, int slot);
  void ShowPicks(UIItem& widget, const ItemUIInfo& slot) const;
  void ShowSlots(const ItemList& items);
  void ShowCount();
  void ShowDeckCounts();

  void BuildCompendiumControls();
  void ShowCards();
  ItemList ListedCards() const;
  void FlipSortOrder(bool& positive, Image& order);

  bool MayPickAnother() const;
  void Answer();
  Routine AnswerWithNothing();

  CardList kind_;
  std::vector<ItemUIInfo> slots_;
  UIItemType uiItemType_ = UIItemType::NormalItem;
  MergeType mergeType_ = MergeType::None;

  CardUIOption cardOption_ = CardUIOption::None;
  int chooseCount_ = 0;
  ItemList chooseItems_;
  SkillPtr skill_;
  Status status_;
  AttributeType destination_{};

  ItemList unlockItems_;
  ItemList lockItems_;
  CardAbilityType cardAbilityType_ = CardAbilityType::All;
  std::string filter_ = "All";
  bool abilityPositive_ = true;
  bool rarePositive_ = true;

  Ref<RecycledList> list_;
  Ref<Text> title_;
  Ref<Node> header_;
  Ref<Node> emptyNote_;
  Ref<Node> returnButton_;
  Ref<Node> sureButton_;
  Ref<Image> abilityOrder_;
  Ref<Image> rareOrder_;
};

}  // namespace tavrin
