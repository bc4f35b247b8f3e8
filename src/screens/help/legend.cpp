#include "screens/help/legend.h"

#include "core/text/lang.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kPictureSize{84, 84};
constexpr float kTextIndent = 108;
constexpr float kChineseSpacing = 1.2f;
constexpr float kAlphabetShare = 0.8f;

}  // namespace

Node& AddLegend(Node& parent, const Legend& legend, Vec2 size) {
  Node& row = parent.AddChild("Legend");
  Image& picture = AddPicture(row, "Picture", legend.picture, kPictureSize);
  picture.preserveAspect = true;
  picture.GetNode().Pin(kLeft);

  Text& text = AddLabel(row, "Text", legend.text, theme::kBody, {size.x - kTextIndent, 0});
  text.style.align = kLeft;
  text.style.lineSpacing = ProseLineSpacing();
  text.GetNode().Pin(kRight).size.y = text.PreferredHeight();
  return row.Sized({size.x, std::max({size.y, kPictureSize.y, text.GetNode().size.y})});
}

float ProseLineSpacing() {
  return kChineseSpacing * (Lang::GetInstance()->GetLanguage() == kChinese ? 1 : kAlphabetShare);
}

}  // namespace tavrin
