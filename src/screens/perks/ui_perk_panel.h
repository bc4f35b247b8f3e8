#pragma once

#include <vector>

#include "engine/node.h"
#include "run/menu_screens.h"

namespace tavrin {

class Image;
class Text;
class UIButton;
struct Perk;

// One perk, with what it gives at its level.
class UIPerk : public Component {
 public:
  static UIPerk& AddTo(Node& parent, std::string name);

  // The perk manager's own.
  Perk* perk = nullptr;
  int row = 0;
  int col = 0;

  // True if the player can raise the perk.
  bool Init(Perk& shown);
  // A perk at its last level is never lit.
  void CursorOn() { cursor_->SetActive(!isComplete_); }
  void CursorOff() { cursor_->SetActive(false); }
  bool IsCursorOn() const { return cursor_->IsActive(); }

 private:
  Ref<Image> plate_;
  Ref<Node> cursor_;
  Ref<Node> pips_;
  Ref<Image> iconI_;
  Ref<Text> descT_;
  bool isComplete_ = false;
};

// Lists the perks, and raises the one that is highlighted.
class UIPerkPanel : public Component, public PerkScreen {
 public:
  static constexpr int kMaxCol = 2;

  std::vector<Ref<UIPerk>> allUIPerks;
  // Those that can still be raised, and the highlighted one among them.
  std::vector<Ref<UIPerk>> uiPerks;
  int selectIndex = 0;

  // Shows the levels as they are now.
  void Init();
  void InitPerkPanel() override { Init(); }
  // Moves along the list, or else to the same row of another column.
  void CursorMove(int row, int col);
  void PerkLevelUp();

 protected:
  void Awake() override;

 private:
  void AddControls(Node& body);
  void Highlight(int index);

  Ref<UIPerk> defensePerk_;
  Ref<Text> levelT_;
  Ref<UIButton> raiseButton_;
};

}  // namespace tavrin
