#pragma once

#include <string>
#include <vector>

#include "widgets/theme/builders.h"

namespace tavrin {

class UIScreenManager;

// The title picture, the logo and the column of buttons. It fades in and then holds perfectly still, so
// that a menu left alone is not drawn again.
class UIMainPanel : public Component {
 public:
  // From the middle of one button to that of the next.
  static constexpr float kOffset = 80;

  explicit UIMainPanel(UIScreenManager& screens) : screens_(screens) {}

  Ref<Node> continueGame;
  Ref<Node> history;
  Ref<Node> exit;
  Ref<Node> achievement;
  // From the top down.
  std::vector<Ref<UIButton>> buttons;

  // Shows the buttons that have something behind them, and applies the stored window mode.
  void Init();
  // Stacks the buttons that are shown, without gaps.
  void SortButtons();
  void SetButtonsActive(bool active);
  void InteractableButtons();
  void Quit();

  void Awake() override;
  void OnEnable() override;
  void Start() override { OnLanguageSelectedEvent(); }

 private:
  void AddEntries(Node& column);
  Node& AddEntry(Node& column, std::string name, TextKey caption, const Sprite& glyph, Action onClick);
  void OnLanguageSelectedEvent();

  UIScreenManager& screens_;
};

}  // namespace tavrin
