#include "online/ui_sub_rank.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "online/replies.h"
#include "widgets/theme/builders.h"

namespace tavrin {

void UISubRank::Awake() {
  Node& row = GetNode();
  rankT_ = &AddText(row, "Rank", {}, theme::kCaption.In(theme::kGold), {96, kSize.y});
  rankT_->GetNode().Pin(kLeft, {8, 0});

  nameT_ = &AddText(row, "Name", {}, theme::kBody);
  nameT_->GetNode().Sized({350, kSize.y}).Pin(kLeft, {120, 0});
  nameT_->style.align = kLeft;
  nameT_->style.wrap = false;
  nameT_->style.richText = false;

  scoreT_ = &AddText(row, "Points", {}, theme::kCaption, {136, kSize.y});
  scoreT_->GetNode().Pin(kRight, {-24, 0});
  scoreT_->style.align = kRight;
  rankT_->style.wrap = scoreT_->style.wrap = false;
}

void UISubRank::Init(const std::string& rank, const std::string& name, const std::string& score) {
  rankT_->SetText(rank);
  scoreT_->SetText(score);

  nameT_->SetText(PrintableName(name));
  std::u32string kept = DecodeUtf8(nameT_->GetText());
  while (!kept.empty() && nameT_->PreferredWidth() > nameT_->GetNode().size.x) {
    kept.pop_back();
    nameT_->SetText(EncodeUtf8(kept) + "...");
  }
}

}  // namespace tavrin
