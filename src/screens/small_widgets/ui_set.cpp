/*
 * Builds a column of setting buttons and moves one highlight through it. The order of the calls in
 * AddTo fixes the indices that CursorChange and Highlight work with.
 */
#include "screens/small_widgets/ui_set.h"

#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kButtonSize{440, 84};
constexpr float kPitch = 92;
constexpr float kMargin = 50;

}  // namespace

UISet& UISet::AddTo(Node& parent) {
  auto& menu = AddPanel(parent, "SetMenu", {}).Add<UISet>();
  menu.AddButtonFor(SetType::Environment, TextKey{"OptionTitle"});
  menu.AddButtonFor(SetType::Control, TextKey{"KeysTitle"});
  menu.AddButtonFor(SetType::Light, TextKey{"SetLight"});
  menu.AddButtonFor(SetType::Language, TextKey{"OptionLanguage"});
  menu.AddButtonFor(SetType::Exit, TextKey{"SetExit"});
  return menu;
}

void UISet::AddButtonFor(SetType type, TextKey caption) {
  // Read before the new button joins the list, so the first sits at 50, the second at 142.
  const float depth = kMargin + kPitch * uiSetButtons.size();
  auto& button = GetNode().AddChild("Button").Pin(kTop, {0, -depth}).Add<UISetButton>();
  button.Build(kButtonSize, std::move(caption), false);
  button.setType = type;
  uiSetButtons.emplace_back(&button);
  // Regrown with each button; the fifth, at depth 418, makes the panel 540 by 552.
  GetNode().size = kButtonSize + Vec2{2 * kMargin, depth + kMargin};
}

void UISet::CursorChange(int i) { Highlight(Wrapped(selectIndex, i, static_cast<int>(uiSetButtons.size()))); }

void UISet::Highlight(int index) {
  // Must come before selectIndex changes, or the old button would stay lit.
  uiSetButtons.at(selectIndex)->CursorOff();
  selectIndex = index;
  uiSetButtons.at(selectIndex)->CursorOn();
}

}  // namespace tavrin
