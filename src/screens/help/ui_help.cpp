/*
 * Lays help texts one below the other in a scroll list. AddTo only makes the nodes and stores the
 * keys; Init must follow to make and measure the texts. Close removes the list and lets play
 * continue.
 */
#include "screens/help/ui_help.h"

#include "core/text/lang.h"
#include "engine/ui/scroll_view.h"
#include "screens/help/legend.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kMargins{64, 56};
constexpr float kBarRoom = 44;
constexpr float kGap = 10;
constexpr float kChineseGap = 12;

}  // namespace

UIHelp& UIHelp::AddTo(Node& parent, std::vector<TextKey> keys, Vec2 size, bool hasBackground) {
  Node& node = hasBackground ? AddPicture(parent, "HelpTexts", theme::kPlate, size + kMargins).GetNode()
                             : parent.AddChild("HelpTexts").Sized(size);
  auto& help = node.Add<UIHelp>();
  help.helpKeys = std::move(keys);
  help.hasBackground_ = hasBackground;
  help.scrollRect_ = &AddScrollList(node, "List", size);
  return help;
}

void UIHelp::Init() {
  const float offset = Lang::GetInstance()->GetLanguage() == kChinese ? kChineseGap : kGap;
  Node& view = scrollRect_->GetNode();
  // Without a background the list may scroll, so 44 of its width is left free.
  const float width = view.size.x - (hasBackground_ ? 0 : kBarRoom);
  float height = 0;
  for (const TextKey& key : helpKeys) {
    // The gap goes before each text but the first. With a gap of 10, texts 30 and 50 high start at
    // 0 and -40 and fill 90.
    if (!helpInfos.empty()) height += offset;
    Text& text = AddLabel(scrollRect_->Content(), "Text", key, theme::kBody, {width, 0});
    text.style.align = kTopLeft;
    text.style.lineSpacing = ProseLineSpacing();
    text.GetNode().Pin(kTopLeft, {0, -height}).size.y = text.PreferredHeight();
    height += text.GetNode().size.y;
    helpInfos.emplace_back(&text);
  }
  scrollRect_->SetContentHeight(height);
  if (!hasBackground_) return;
  // The plate is fitted again around the measured list, with the same margins as in AddTo.
  view.size.y = height;
  GetNode().size = view.size + kMargins;
}

void UIHelp::Close() {
  GetNode().Destroy();
  UIManager::GetInstance()->ContinuePlay();
}

}  // namespace tavrin
