/*
 * Builds a row with a picture at one side and a wrapped text at the other, and gives the line
 * spacing that help texts share. The row's height comes from its measured text.
 */
#include "screens/help/legend.h"

#include "core/text/lang.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kPictureSize{84, 84};
constexpr float kFrameWidth = 6;
constexpr float kTextIndent = 108;
constexpr float kChineseSpacing = 1.2f;
constexpr float kAlphabetShare = 0.8f;

}  // namespace

Node& AddLegend(Node& parent, const Legend& legend, Vec2 size) {
  Node& row = parent.AddChild("Legend");
  Node* holder = &row;
  if (legend.framed) {
    holder = &AddPicture(row, "Frame", theme::kPlate, kPictureSize).GetNode().Pin(kLeft);
    holder->SetAsFirstSibling();
  }
  // The frame takes 6 from each side, so a framed picture is 72 square on its plate of 84, while
  // an unframed one gets the whole 84.
  const Vec2 inner = legend.framed ? kPictureSize - Vec2{2 * kFrameWidth, 2 * kFrameWidth} : kPictureSize;
  Image& picture = AddPicture(*holder, "Picture", legend.picture, inner);
  picture.preserveAspect = true;
  if (!legend.framed) picture.GetNode().Pin(kLeft);

  Text& text = AddLabel(row, "Text", legend.text, theme::kBody, {size.x - kTextIndent, 0});
  text.style.align = kLeft;
  text.style.lineSpacing = ProseLineSpacing();
  text.GetNode().Pin(kRight).size.y = text.PreferredHeight();
  return row.Sized({size.x, std::max({size.y, kPictureSize.y, text.GetNode().size.y})});
}

float ProseLineSpacing() {
  // This gives 1.2 for Chinese and 1.2 * 0.8 = 0.96 for other languages.
  return kChineseSpacing * (Lang::GetInstance()->GetLanguage() == kChinese ? 1 : kAlphabetShare);
}

}  // namespace tavrin
