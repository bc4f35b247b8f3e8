#pragma once

#include "core/text/text_key.h"
#include "engine/input/pointer.h"
#include "engine/node.h"

namespace tavrin {

class Image;
class Text;

enum class OptionUIState { None, MouseEnter, MouseDown, MouseDownExit };

// A row of the settings: a name at the left and room for a control at the right. It is lit under the
// pointer, and stays lit for as long as its control is held.
class UIOptionCell : public Component, public HoverHandler {
 public:
  static constexpr Vec2 kSize{900, 82};

  static UIOptionCell& AddTo(Node& parent, std::string name, TextKey caption);

  OptionUIState GetState() const { return optionUIState_; }
  // The row's control has been worked.
  void OnValueChange();
  // The lit and the quiet look.
  void SetColorRed();
  void SetColorGray();
  // Veils the row, and keeps the pointer from its control.
  void SetCannotInteract(bool active);

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

 protected:
  void Update() override;

 private:
  Ref<Image> full_;
  Ref<Text> infoT_;
  Ref<Node> cannotInteract_;
  OptionUIState optionUIState_ = OptionUIState::None;
};

}  // namespace tavrin
