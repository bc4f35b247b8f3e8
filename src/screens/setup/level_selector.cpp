/*
 * Shows a level between two arrows and explains in a tooltip what that level brings. Each arrow,
 * like the first filling by Init, goes through Change, which keeps the level in range and redraws
 * the widgets together. Awake must run before Init, because Change writes to the widgets that
 * Awake makes. The texts come from a LevelKind, whose rules are a view into the difficulty table
 * and not a copy.
 */
#include "screens/setup/level_selector.h"

#include <fmt/format.h>

#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "screens/setup/setup_db.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

constexpr Vec2 kRow{150, -26};

}  // namespace

LevelKind LevelKind::Hard() {
  return {TextKey{"SetupHardLevel"}, TextKey{"UI319"}, DifficultyDB::LoadDB().hardLevels};
}

LevelKind LevelKind::Death() {
  return {TextKey{"SetupDeathLevel"}, TextKey{"UI318"}, DifficultyDB::LoadDB().deathLevels};
}

std::string LevelKind::Name(int level) const {
  const std::string& text = Lang::GetValue(word);
  return TextManager::IsIdeographic() ? fmt::format("{}{}", level, text) : fmt::format("{} {}", text, level);
}

Node& LevelKind::Explain(int level, const Rect& beside, const Rect& spare) const {
  std::string lines;
  // The first level adds nothing, so its line is only worth reading alone.
  for (int step = std::min(level, 2); step <= std::min<int>(level, std::ssize(rules)); ++step) {
    if (!lines.empty()) lines += '\n';
    if (level > 1) lines += fmt::format("{}. ", step);
    lines += Lang::GetValue(rules[step - 1]);
  }
  return CreateTextInfo(Lang::GetValue(title), lines, beside, spare);
}

void LevelSelector::Awake() {
  Node& box = GetNode().Sized(kSize);
  AddPicture(box, "Ground", theme::kPlate, kSize);

  Node& heading = box.AddChild("Title").Sized({kSize.x, 64}).Pin(kTop);
  const Text& title = AddLabel(heading, "Text", kind_.title, theme::kSmallCaption);
  title.GetNode().At({-18, -4});
  // The translated title's measured width places the glyph, so it follows the text in any
  // language.
  AddPicture(heading, "Glyph", Sprite{"icon/gold/info"}, {34, 34})
      .GetNode()
      .At({title.PreferredWidth() / 2 + 8, -4});
  // The level and `spare` are read when the tooltip is asked for, so `spare` may be assigned after
  // Awake.
  UITrigger::AddTo(heading, [this] {
    const Rect box = GetNode().GlobalRect();
    return &kind_.Explain(level_, box, spare ? spare->GlobalRect() : box);
  });

  levelT_ = &AddText(box, "Level", {}, theme::kNumber, {200, 60});
  levelT_->GetNode().At({0, kRow.y});
  const auto change = [this](int step) { Change(step); };
  left_ = &AddArrowButton(box, "Lower", -1, change);
  left_->GetNode().At({-kRow.x, kRow.y});
  right_ = &AddArrowButton(box, "Raise", 1, change);
  right_->GetNode().At(kRow);
  lock_ = &AddPicture(box, "Lock", Sprite{"icon/gold/padlock"}, {64, 64}).GetNode().At(kRow);
  lock_->alpha = 0.6f;
}

void LevelSelector::Init(int stored, int highestUnlocked, int highest) {
  // Raising the top to 1 keeps both clamps valid, as std::clamp needs a lower bound no greater
  // than the upper.
  realMaxLevel_ = std::max(highest, 1);
  maxLevel_ = std::clamp(highestUnlocked, 1, realMaxLevel_);
  level_ = stored;
  Change(0);
}

void LevelSelector::Change(int change) {
  level_ = std::clamp(level_ + change, 1, maxLevel_);
  // With 3 levels unlocked out of 10, level 3 hides the right arrow and shows the lock in its
  // place. With all 10 unlocked, level 10 shows a disabled arrow and no lock.
  const bool barred = level_ == maxLevel_ && maxLevel_ < realMaxLevel_;
  left_->SetInteractable(level_ > 1);
  right_->SetInteractable(level_ < maxLevel_);
  right_->GetNode().SetActive(!barred);
  lock_->SetActive(barred);
  levelT_->SetText(kind_.Name(level_));
}

}  // namespace tavrin
