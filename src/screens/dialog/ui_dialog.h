#pragma once

#include <vector>

#include "engine/node.h"

namespace tavrin {

class Image;
class Text;
class UIButton;
struct Choice;
struct Dialog;
struct DialogContent;

// Tells an event page by page. It does not close itself: the dialog's results do that.
class UIDialog : public Component {
 public:
  // A row, named "Choice0" and so on from the top, and the choice that it stands for on this page.
  struct UIDialogChoice {
    Ref<UIButton> uiButton;
    const Choice* choice = nullptr;
  };

  // The dialog must outlive the screen.
  void SetDialog(Dialog& dialog);
  const Dialog* GetDialog() const { return dialog_; }
  // Rows that this page does not need are switched off.
  const std::vector<UIDialogChoice>& Rows() const { return uiDialogChoices_; }

  // After the last page it raises the dialog's results, once.
  void TurnNextContent();

 private:
  void Build();
  void Init();
  // Lays out the rows from the bottom, and answers their height.
  float CreateUIDialogChoice(const std::vector<const Choice*>& choices);
  void OnChoiceClick(std::size_t row);
  // A preview of the cards that the row's text names; null if it names none.
  Node* ShowNamedCards(std::size_t row) const;
  bool IsOver() const;
  Routine AutoPlayContent(float seconds);

  Dialog* dialog_ = nullptr;
  std::size_t contentIndex_ = 0;
  std::vector<UIDialogChoice> uiDialogChoices_;
  Ref<Image> picture_;
  Ref<Node> page_;
  Ref<Node> sheet_;
  Ref<Text> dialogText_;
  Ref<Node> passButton_;
};

}  // namespace tavrin
