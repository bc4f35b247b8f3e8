#include "widgets/tooltips/ui_info.h"

#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kPadding{24, 16};
constexpr float kParagraphGap = 6;
constexpr float kIconSize = 46;
constexpr theme::TextStyle kNameType{"title", 27, theme::kGold};
constexpr theme::TextStyle kDescType{"body", 27, theme::kParchment};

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
  float top = kPadding.y;
  if (!name.empty() || icon) top += AddHeading(name, icon, top) + kParagraphGap;
  for (const std::string& line : lines) {
    if (!line.empty()) top += AddParagraph(line, top) + kParagraphGap;
  }
  GetNode().size.y = top - kParagraphGap + kPadding.y;
}

float UIInfo::AddHeading(const std::string& name, const Sprite& icon, float top) {
  Node& row = GetNode();
  const float indent = kPadding.x + (icon ? kIconSize + 10 : 0);
  Text& text = AddText(row, "Name", name, OnGround(kNameType), {row.size.x - indent - kPadding.x, 0});
  text.style.align = kLeft;
  const float height = std::max(text.PreferredHeight(), icon ? kIconSize : 0);
  text.GetNode().Pin(kTopLeft, {indent, -top}).size.y = height;

  if (icon) AddPicture(row, "Icon", icon, {kIconSize, kIconSize}).GetNode().Pin(kTopLeft, {kPadding.x, -top});
  return height;
}

float UIInfo::AddParagraph(const std::string& line, float top) {
  Text& text = AddText(GetNode(), "Text", line, OnGround(kDescType), {GetNode().size.x - 2 * kPadding.x, 0});
  text.style.align = kTopLeft;
  const float height = text.PreferredHeight();
  text.GetNode().Pin(kTopLeft, {kPadding.x, -top}).size.y = height;
  return height;
}

}  // namespace tavrin
