#pragma once

#include <functional>
#include <string>

#include "core/text/text_key.h"
#include "engine/draw/image.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "widgets/theme/theme.h"
#include "widgets/ui_button.h"

// The parts that screens are made of. Each builder adds a node of the given name at the centre of its parent;
// place it afterwards:
//
//   AddButton(body, "Leave", "UI12", [this] { Close(); }).GetNode().Pin(kBottom, {0, 40});
namespace tavrin {

class InputField;
class RecycledList;
class ScrollView;
class Slider;
class Toggle;

using Action = std::function<void()>;

// A sprite at its own size, or at the given one.
Image& AddPicture(Node& parent, std::string name, const Sprite& sprite, Vec2 size = {});
// A ground that stops the pointer.
Node& AddPanel(Node& parent, std::string name, Vec2 size, const Sprite& ground = theme::kPanel);
Node& AddDivider(Node& parent, float width);
// Darkens the whole parent and keeps the pointer from what lies beneath.
Node& AddDimmer(Node& parent, Action onClick = {});
// Hides the whole scene, for screens that stand alone.
Node& AddBackdrop(Node& parent);

// Centred text. With a box it wraps and shrinks to fit; without one it is a single line.
Text& AddText(Node& parent, std::string name, std::string text, const theme::TextStyle& style, Vec2 box = {});
// The same for the text of a key, which follows the language.
Text& AddLabel(Node& parent, std::string name, TextKey key, const theme::TextStyle& style, Vec2 box = {});

enum class ButtonStyle {
  Plain,
  Primary,  // The one thing to do next.
  Row,      // A wide, quiet line of a list, in body type.
};

// With an empty key the caller writes `text` itself.
UIButton& AddButton(Node& parent, std::string name, TextKey caption, Action onClick,
                    ButtonStyle style = ButtonStyle::Plain, Vec2 size = theme::kButtonSize);
// A round button around a glyph: theme::kCross, theme::kArrow or an icon in the gold style.
UIButton& AddIconButton(Node& parent, std::string name, const Sprite& glyph, Action onClick,
                        float diameter = theme::kTouchSize);
// A round button whose arrow points left for a negative step, and right otherwise.
UIButton& AddArrowButton(Node& parent, std::string name, int step, std::function<void(int)> onStep);
// A bare picture that swells under the pointer.
UIButton& AddPictureButton(Node& parent, std::string name, const Sprite& picture, Action onClick,
                           Vec2 size = {});

// A banner with a text named "Title" on it. With an empty key the caller writes that text himself.
Node& AddRibbon(Node& parent, TextKey title, float width = 820);

struct WindowParts {
  Node& frame;
  Node& body;  // The room inside the frame and below the title: the frame less 100 by 130.
  Text& title;
  UIButton* close;  // Named "Close". Null without `onClose`.
};
// A dimmer and, on it, a gilded panel with a title ribbon.
WindowParts AddWindow(Node& parent, TextKey title, Vec2 size, Action onClose = {});

// Scrolls upright, with a bar inside its right 36 units. Pin rows to the top of its content and set the
// content's height.
ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size);
// The same for many cells of one size; see RecycledList.
RecycledList& AddRecycledList(Node& parent, std::string name, Vec2 size, Vec2 cellSize, int columns = 1);

// Runs from 0 to 1.
Slider& AddSlider(Node& parent, std::string name, float value, std::function<void(float)> onChange,
                  float width = 420);
// A box with a check mark.
Toggle& AddToggle(Node& parent, std::string name, bool on, std::function<void(bool)> onChange);
// The mere picture of one, `indent` from the left end of a row. Answers the mark, which is switched off.
Node& AddTickBox(Node& row, float indent, const Sprite& ground = theme::kWell);
InputField& AddField(Node& parent, std::string name, TextKey placeholder, float width = 520);

}  // namespace tavrin
