#pragma once

#include <string>
#include <vector>

#include "battle_screen/prompts/battle_questions.h"

namespace tavrin {

class UIButton;
class UIFightItem;
class UIFightPanel;

// Asks for cards of the hand, which are picked into a row and confirmed; or offers a row of new cards, of
// which a click takes one. It answers once, with CardSelected, and destroys itself.
class UIFightChoose : public Component {
 public:
  // Opens on a node named "Chooser". There must be a card to pick.
  static UIFightChoose& Open(UIFightPanel& panel, CardChoice choice);
  UIFightChoose(Node& node, UIFightPanel& panel, CardChoice choice);

  bool IsOffer() const;
  // The picked cards, or the offered ones.
  const std::vector<Ref<UIFightItem>>& Row() const { return chooseUIItems_; }
  // The cards in the hand that may still be picked.
  std::vector<Ref<UIFightItem>> Candidates() const;
  bool CanConfirm() const;

  // A click on a card: it moves between hand and row, or is the offered card that is taken.
  void OnClick(UIFightItem& widget);
  void Sure();
  // Completes the choice at random.
  void AutoChoose();
  // Gives the hand back and goes away, without an answer.
  void Close();

 private:
  std::string Title() const;
  void JoinHandInit();
  void LeaveHandInit();
  void AddUIItem(UIFightItem& widget);
  void DeleteUIItem(UIFightItem& widget);
  // A picked card goes back to growing as a card outside a row does.
  void ReturnToHand(UIFightItem& widget);
  void JoinChoose(UIFightItem& widget);
  Vec2 RowPosition(int index, int count) const;
  void SetUIItemsPos();
  void Answer(const ItemList& cards);

  UIFightPanel& panel_;
  CardChoice choice_;
  bool freeSelect_;
  int targetCount_;
  int handSibling_;
  Ref<Node> rowT_;
  Ref<UIButton> sureButton_;
  std::vector<Ref<UIFightItem>> chooseUIItems_;
};

}  // namespace tavrin
