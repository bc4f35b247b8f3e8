/*
 * Builds the pieces of the interface as nodes under a given parent, the larger ones from the
 * smaller: AddPicture is where the images come from, MakeButton turns an image into a button, and
 * AddText makes the text that AddLabel ties to a key. AddWindow, AddField and AddRecycledList are
 * put together from such calls. No state is kept here between calls: the nodes hang from their
 * parent, and the references handed back point into that tree, so they hold only while those nodes
 * live.
 */
#include "widgets/theme/builders.h"

#include "core/text/local_text.h"
#include "engine/assets.h"
#include "engine/draw/image.h"
#include "engine/engine.h"
#include "engine/ui/control.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "widgets/motion.h"
#include "widgets/recycled_list.h"

namespace tavrin {
namespace {

// A text in a box shrinks to this share of its size, at most.
constexpr float kSmallestShare = 0.55f;
// Of a round button's diameter: at 80 the glyph gets a box of 46.4 each way.
constexpr float kGlyphShare = 0.58f;
// The header states this width to callers, who lay out rows clear of the bar, so the two must
// change together.
constexpr float kScrollbarWidth = 36;

// The sprite names of a button at rest, highlighted and disabled.
struct Faces {
  const char* normal;
  const char* lit;
  const char* off;
};
constexpr Faces kPlainFaces{"ui/button", "ui/button_lit", "ui/button_off"};
constexpr Faces kPrimaryFaces{"ui/button_primary", "ui/button_primary_lit", "ui/button_off"};
constexpr Faces kRowFaces{"ui/plate", "ui/plate_lit", "ui/plate_off"};
constexpr Faces kRoundFaces{"ui/round", "ui/round_lit", "ui/round_off"};

// The image must be a raycast target for the pointer to find the button. An empty action is not
// added, because calling an empty std::function throws.
UIButton& MakeButton(Image& background, Action onClick) {
  background.raycastTarget = true;
  auto& button = background.GetNode().Add<UIButton>();
  button.background = &background;
  if (onClick) button.clicked.Add(std::move(onClick));
  return button;
}

UIButton& AddFacedButton(Node& parent, std::string name, const Faces& faces, Vec2 size, Action onClick) {
  UIButton& button =
      MakeButton(AddPicture(parent, std::move(name), {faces.normal}, size), std::move(onClick));
  // The hint sprites get the same pictures as the usual ones, so a hint does not change the look
  // of these buttons.
  button.normalSprite = button.hintNormalSprite = {faces.normal};
  button.highLightSprite = button.hintHighLightSprite = {faces.lit};
  button.unClickSprite = {faces.off};
  return button;
}

// An image as tall as its parent, and of its own width.
Node& AddUpright(Node& parent, std::string name, const Sprite& sprite, float width) {
  // The height of 0 means no more and no less than the parent's, once stretched. AddPicture leaves
  // it alone because the width is not 0 as well.
  Node& node = AddPicture(parent, std::move(name), sprite, {width, 0}).GetNode();
  node.stretch = {0, 1};
  return node;
}

Scrollbar& AddScrollbar(Node& view) {
  // With the upright stretch below, -16 makes the bar 16 shorter than the view: 384 in a view 400
  // high.
  Node& node = view.AddChild("Scrollbar").Sized({kScrollbarWidth, -16}).Pin(kRight);
  node.stretch = {0, 1};
  AddUpright(node, "Track", {"ui/scroll_track"}, 12);
  auto& bar = node.Add<Scrollbar>();
  bar.SetHandle(AddPicture(node, "Handle", {"ui/scroll_thumb"}).GetNode());
  return bar;
}

void PlayClickSound() {
  if (auto* audio = AudioManager::GetInstance()) audio->MouseDownAudio();
}

}  // namespace

// The sprite's own size is taken only when both measures are 0; {12, 0} is kept as it is. Without
// a sprite there is nothing to measure, and the node stays at 0 by 0.
Image& AddPicture(Node& parent, std::string name, const Sprite& sprite, Vec2 size) {
  if (size == Vec2{} && sprite) size = Service<Assets>().Get(sprite).size;
  Node& node = parent.AddChild(std::move(name)).Sized(size);
  node.anchor = kCenter;
  return node.Add<Image>(sprite);
}

Node& AddPanel(Node& parent, std::string name, Vec2 size, const Sprite& ground) {
  Image& image = AddPicture(parent, std::move(name), ground, size);
  image.raycastTarget = true;
  return image.GetNode();
}

Node& AddDivider(Node& parent, float width) {
  Node& line = AddPicture(parent, "Divider", {"ui/divider"}, {width, 24}).GetNode();
  AddPicture(line, "Knot", {"ui/divider_knot"});
  return line;
}

Node& AddDimmer(Node& parent, Action onClick) {
  // The empty size gives the sprite's own at first; Fill then spreads the panel over the parent.
  // It stops the pointer even when no action makes a button of it.
  Node& dimmer = AddPanel(parent, "Dimmer", {}, {"ui/dimmer"}).Fill();
  if (onClick) dimmer.Add<Button>().clicked.Add(std::move(onClick));
  return dimmer;
}

Node& AddBackdrop(Node& parent) { return AddPanel(parent, "Backdrop", {}, {"ui/backdrop"}).Fill(); }

Text& AddText(Node& parent, std::string name, std::string text, const theme::TextStyle& style, Vec2 box) {
  TextStyle look{.font = {std::string(style.font)}, .size = style.size};
  look.outline = style.outline;
  look.outlineColor = theme::kNight;
  // Goes by the colour and not by the style, so kInkBody and kInkHeading count as ink, while
  // kInkSum, with a red of its own, does not.
  look.tagsAsInk = style.color == theme::kInk;
  Node& node = parent.AddChild(std::move(name)).Sized(box);
  node.anchor = kCenter;
  Text& added = node.Add<Text>(std::move(text), std::move(look), style.color);
  // Needs both measures of the box. Type of size 30 may shrink to 16.5 and no further.
  if (box.x > 0 && box.y > 0) FitFontSize(added, style.size * kSmallestShare);
  return added;
}

Text& AddLabel(Node& parent, std::string name, TextKey key, const theme::TextStyle& style, Vec2 box) {
  Text& text = AddText(parent, std::move(name), {}, style, box);
  // No LocalText is added without a key, so the text is left wholly to the caller.
  if (key.empty()) return text;
  auto& local = text.GetNode().Add<LocalText>(std::move(key));
  // The theme's sizes are already those for a small screen.
  local.iosChangeFontSize = false;
  // Must follow the flag above, and must come before the return: AddWindow measures the title as
  // soon as it has been made.
  local.LoadText();
  return text;
}

UIButton& AddButton(Node& parent, std::string name, TextKey caption, Action onClick, ButtonStyle style,
                    Vec2 size) {
  const bool isRow = style == ButtonStyle::Row;
  const Faces& faces = isRow ? kRowFaces : style == ButtonStyle::Primary ? kPrimaryFaces : kPlainFaces;
  const theme::TextStyle& type = isRow ? theme::kBody : theme::kCaption;
  // The sum of both sides: a plain button of 340 x 88 leaves its caption 260 x 64, with 40 free at
  // each end and 12 above and below.
  const Vec2 margins = isRow ? Vec2{56, 10} : Vec2{80, 24};

  UIButton& button = AddFacedButton(parent, std::move(name), faces, size, std::move(onClick));
  // The box is passed here, though Fill sets the caption's place next, because AddText fits the
  // type only when it is given a box.
  button.text = &AddLabel(button.GetNode(), "Caption", std::move(caption), type, size - margins);
  button.text->GetNode().Fill(margins / 2);
  button.exitColor = type.color;
  button.unClickColor = theme::kDisabled;
  return button;
}

UIButton& AddIconButton(Node& parent, std::string name, const Sprite& glyph, Action onClick, float diameter) {
  const Vec2 size{diameter, diameter};
  UIButton& button = AddFacedButton(parent, std::move(name), kRoundFaces, size, std::move(onClick));
  button.glyph = &AddPicture(button.GetNode(), "Glyph", glyph, size * kGlyphShare).GetNode().At({0, 1});
  return button;
}

// `onStep` must hold a function: it is wrapped in a lambda, which is never empty itself, so
// MakeButton's check does not cover it. A step of 0 leaves the arrow pointing right.
UIButton& AddArrowButton(Node& parent, std::string name, int step, std::function<void(int)> onStep) {
  UIButton& button = AddIconButton(parent, std::move(name), theme::kArrow,
                                   [step, onStep = std::move(onStep)] { onStep(step); });
  button.glyph->Get<Image>()->flipX = step < 0;
  return button;
}

UIButton& AddPictureButton(Node& parent, std::string name, const Sprite& picture, Action onClick, Vec2 size) {
  UIButton& button = MakeButton(AddPicture(parent, std::move(name), picture, size), std::move(onClick));
  // No lit or disabled sprites are set, so the button answers the pointer by its size alone.
  button.buttonType = ButtonType::Size;
  return button;
}

Node& AddRibbon(Node& parent, TextKey title, float width) {
  Node& ribbon = AddPicture(parent, "Ribbon", theme::kRibbon, {width, 96}).GetNode();
  AddLabel(ribbon, "Title", std::move(title), theme::kTitle, {width - 170, 62}).GetNode().At({0, 3});
  return ribbon;
}

namespace {

// A long title widens its banner, as far as `widest`, before it shrinks; its ends keep their ornaments
// clear of it.
void WidenForItsTitle(Node& ribbon, float widest) {
  constexpr float kEnds = 200;
  Text& title = *ribbon.GetInChildren<Text>();
  // Measures the text as it is now; one that the caller writes later, under an empty key, does not
  // widen the banner. In a window 1200 wide the ribbon starts at 760 and may reach 1080: a title
  // of 700 makes it 900 and gets a box of exactly 700.
  const float wanted = title.PreferredWidth() + kEnds;
  if (wanted <= ribbon.size.x) return;
  // The inner max keeps a ribbon that is already wider than `widest` from being narrowed.
  ribbon.size.x = std::min(wanted, std::max(widest, ribbon.size.x));
  title.GetNode().size.x = ribbon.size.x - kEnds;
}

}  // namespace

WindowParts AddWindow(Node& parent, TextKey title, Vec2 size, Action onClose) {
  // Added before the frame, so that it lies beneath it. It is the frame's sibling and not among
  // the parts returned: destroying the frame alone would leave the dimmer in `parent`.
  AddDimmer(parent).Add<FadeIn>();
  Node& frame = AddPanel(parent, "Window", size);
  frame.Add<FadeIn>();
  // Moved 20 down to make way for the ribbon: 85 stay free above the body and 45 below.
  Node& body = frame.AddChild("Body").Fill({50, 65}).At({0, -20});

  // Leaves at least 60 at each side of the frame, and rises 36 above its top edge.
  Node& ribbon = AddRibbon(frame, std::move(title), std::min(size.x - 120, 760.f)).Pin(kTop, {0, 36});
  WidenForItsTitle(ribbon, size.x - 120);

  UIButton* close = nullptr;
  if (onClose) {
    close = &AddIconButton(frame, "Close", theme::kCross, std::move(onClose));
    close->GetNode().Pin(kTopRight, {22, 22});
  }
  return {frame, body, *ribbon.GetInChildren<Text>(), close};
}

ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size) {
  Node& node = parent.AddChild(std::move(name)).Sized(size);
  node.anchor = kCenter;
  auto& view = node.Add<ScrollView>();
  // There is nothing to scroll until the caller has added rows and set the height.
  view.SetContentHeight(0);
  view.SetScrollbar(AddScrollbar(node));
  return view;
}

RecycledList& AddRecycledList(Node& parent, std::string name, Vec2 size, Vec2 cellSize, int columns) {
  ScrollView& view = AddScrollList(parent, std::move(name), size);
  // Shares the node of its ScrollView. It stays empty until the caller has set `build` and `bind`
  // and then calls SetCount.
  auto& list = view.GetNode().Add<RecycledList>(view);
  list.cellSize = cellSize;
  list.columns = columns;
  return list;
}

Slider& AddSlider(Node& parent, std::string name, float value, std::function<void(float)> onChange,
                  float width) {
  // The node is as high as a touch needs, though the track drawn in it is only 20.
  Node& node = parent.AddChild(std::move(name)).Sized({width, theme::kTouchSize});
  node.anchor = kCenter;
  const Vec2 track{width, 20};
  AddPicture(node, "Track", {"ui/track"}, track);
  auto& slider = node.Add<Slider>();
  slider.SetFill(AddPicture(node, "Fill", {"ui/track_fill"}, track));
  slider.SetHandle(AddPicture(node, "Handle", {"ui/knob"}).GetNode());
  // Comes after the fill and the handle are set, so that they exist when the value arrives, and
  // without notice, so that building a slider does not count as a change.
  slider.SetValueWithoutNotify(value);
  if (onChange) slider.valueChanged.Add(std::move(onChange));
  return slider;
}

Toggle& AddToggle(Node& parent, std::string name, bool on, std::function<void(bool)> onChange) {
  Node& node = parent.AddChild(std::move(name)).Sized({theme::kTouchSize, theme::kTouchSize});
  node.anchor = kCenter;
  Image& box = AddPicture(node, "Box", theme::kPlate, {60, 60});
  auto& toggle = node.Add<Toggle>();
  toggle.SetMark(AddPicture(node, "Mark", theme::kCheck, {58, 58}).GetNode().At({5, 4}));
  toggle.SetOnWithoutNotify(on);
  // The box may be captured by reference because it is a child of the toggle's own node.
  toggle.hoverChanged.Add([&box](bool hovered) { box.sprite = hovered ? theme::kPlateLit : theme::kPlate; });
  // Added after the first state is set, so a toggle is built in silence; the sound is registered
  // ahead of the caller's own listener.
  toggle.valueChanged.Add([](bool) { PlayClickSound(); });
  if (onChange) toggle.valueChanged.Add(std::move(onChange));
  return toggle;
}

Node& AddTickBox(Node& row, float indent, const Sprite& ground) {
  Node& box = AddPicture(row, "Box", ground, {48, 48}).GetNode().Pin(kLeft, {indent, 0});
  Node& mark = AddPicture(box, "Mark", theme::kCheck, box.size).GetNode().At({4, 3});
  // The row's owner shows the tick by activating the mark; there is no Toggle here and nothing
  // that reacts to a press.
  mark.SetActive(false);
  return mark;
}

InputField& AddField(Node& parent, std::string name, TextKey placeholder, float width) {
  Image& ground = AddPicture(parent, std::move(name), theme::kWell, {width, theme::kTouchSize});
  Node& node = ground.GetNode();
  // Shared by the placeholder and the value, so that one takes the place of the other: 472 x 56 in
  // a field 520 wide.
  const Vec2 box{width - 48, 56};
  auto& field = node.Add<InputField>();
  field.SetPlaceholder(AddLabel(node, "Placeholder", std::move(placeholder), theme::kNote, box).GetNode());
  field.SetLabel(AddText(node, "Value", {}, theme::kStrong, box));
  field.focusChanged.Add(
      [&ground](bool focused) { ground.sprite = focused ? theme::kPlateLit : theme::kWell; });
  return field;
}

}  // namespace tavrin
