/*
 * Stacks an optional heading and any number of paragraphs down a plate and fits the plate's height
 * to them. Init rebuilds the children from nothing; it and SetWidth both end in Arrange, which
 * measures and places everything. The ground has to be chosen before Init, because each text takes
 * its colour from it as it is made.
 */
#include "widgets/tooltips/ui_info.h"

#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kPadding{24, 16};
constexpr float kParagraphGap = 6;
constexpr float kIconSize = 46;
constexpr float kIconGap = 10;
constexpr theme::TextStyle kNameType{"title", 27, theme::kGold};
constexpr theme::TextStyle kDescType{"body", 27, theme::kParchment};

// Wraps the text at `width`, puts its upper left corner at `corner` and answers its height.
float Lay(Text& text, float width, Vec2 corner, float atLeast = 0) {
  Node& node = text.GetNode();
  // The width goes first, since the height measured next depends on where the lines break.
  node.size.x = width;
  node.size.y = std::max(text.PreferredHeight(), atLeast);
  node.Pin(kTopLeft, corner);
  return node.size.y;
}

}  // namespace

UIInfo& UIInfo::AddTo(Node& parent, float width) {
  return AddPicture(parent, "Info", theme::kPlate, {width, 2 * kPadding.y}).GetNode().Add<UIInfo>();
}

UIInfo& UIInfo::AddOnParchment(Node& parent, float width) {
  UIInfo& row = AddTo(parent, width);
  row.onParchment_ = true;
  Image& ground = *row.GetNode().Get<Image>();
  ground.sprite = theme::kScroll;
  ground.borderScale = 0.6f;
  return row;
}

theme::TextStyle UIInfo::OnGround(const theme::TextStyle& type) const {
  return onParchment_ ? type.In(theme::kInk) : type;
}

void UIInfo::Init(const std::string& name, const std::string& desc, const Sprite& icon) {
  Init(name, std::vector{desc}, icon);
}

void UIInfo::Init(const std::string& name, const std::vector<std::string>& lines, const Sprite& icon) {
  GetNode().DestroyChildren();
  // These pointed at the children just destroyed, and Arrange must not lay them out again.
  heading_ = nullptr;
  icon_ = nullptr;
  paragraphs_.clear();
  if (!name.empty() || icon) AddHeading(name, icon);
  for (const std::string& line : lines) {
    if (!line.empty()) AddParagraph(line);
  }
  Arrange();
}

void UIInfo::SetWidth(float width) {
  GetNode().size.x = width;
  Arrange();
}

void UIInfo::AddHeading(const std::string& name, const Sprite& icon) {
  heading_ = &AddText(GetNode(), "Name", name, OnGround(kNameType));
  heading_->style.align = kLeft;
  if (icon) icon_ = &AddPicture(GetNode(), "Icon", icon, {kIconSize, kIconSize}).GetNode();
}

void UIInfo::AddParagraph(const std::string& line) {
  Text& text = AddText(GetNode(), "Text", line, OnGround(kDescType));
  text.style.align = kTopLeft;
  paragraphs_.emplace_back(&text);
}

void UIInfo::Arrange() {
  Node& row = GetNode();
  float top = kPadding.y;
  if (heading_) {
    // With an icon the title starts at 24 + 46 + 10 = 80, which leaves it 400 - 80 - 24 = 296 of
    // the default width.
    const float indent = kPadding.x + (icon_ ? kIconSize + kIconGap : 0);
    const float height =
        Lay(*heading_, row.size.x - indent - kPadding.x, {indent, -top}, icon_ ? kIconSize : 0);
    if (icon_) icon_->Pin(kTopLeft, {kPadding.x, -top});
    top += height + kParagraphGap;
  }
  for (const Ref<Text>& text : paragraphs_)
    top += Lay(*text, row.size.x - 2 * kPadding.x, {kPadding.x, -top}) + kParagraphGap;
  // Takes back the gap after the last text and adds the bottom padding. A heading 46 high and a
  // paragraph 60 high bring `top` to 16 + 46 + 6 + 60 + 6 = 134, so the row is 134 - 6 + 16 = 144
  // high.
  row.size.y = top - kParagraphGap + kPadding.y;
}

}  // namespace tavrin
