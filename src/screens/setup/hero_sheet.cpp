/*
 * Lays out the panel that describes one hero and refills it whenever another is shown. Awake
 * builds the name, the story and an empty holder for the lines, so it must have run before Show.
 * Show empties that holder and then fills it with numbers and features for an available hero, or
 * with a padlock and the unlock condition for a locked one. The features are laid out again at
 * smaller scales until they fit the height left for them.
 */
#include "screens/setup/hero_sheet.h"

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "screens/setup/setup_db.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kLineWidth = 750;
constexpr float kNumbersHeight = 72;
constexpr float kFeaturesHeight = 262;
constexpr float kFeatureGap = 14;
constexpr float kBulletWidth = 34;

// Columns run from -1 to 1, which puts the centres at -250, 0 and 250. Each cell is 240 wide, and
// its label is 166 wide and ends 14 from the right, so it starts at 60, just where the glyph ends
// (14 + 46).
void AddNumber(Node& parent, float column, const Sprite& glyph, const TextKey& line) {
  constexpr float kWidth = kLineWidth / 3;
  Node& cell = AddPicture(parent, "Number", theme::kWell, {kWidth - 10, 60}).GetNode();
  cell.Pin(kTop, {column * kWidth, 0});
  AddPicture(cell, "Glyph", glyph, {46, 46}).GetNode().Pin(kLeft, {14, 0});
  AddLabel(cell, "Text", line, theme::kStrong, {kWidth - 84, 44}).GetNode().Pin(kRight, {-14, 0});
}

}  // namespace

void HeroSheet::Awake() {
  Node& sheet = GetNode().Sized(kSize);
  AddPicture(sheet, "Ground", theme::kPanel, kSize);
  nameT_ = &AddText(sheet, "Name", {}, theme::kTitle, {kLineWidth, 62});
  nameT_->GetNode().Pin(kTop, {0, -34});
  descT_ = &AddText(sheet, "Story", {}, theme::kNote, {kLineWidth - 150, 68});
  descT_->GetNode().Pin(kTop, {0, -96});
  AddDivider(sheet, 560).Pin(kTop, {0, -166});
  lines_ =
      &sheet.AddChild("Lines").Sized({kLineWidth, kNumbersHeight + kFeaturesHeight}).Pin(kTop, {0, -202});
}

void HeroSheet::Show(const HeroData& hero) {
  // The unit must exist, which is what CheckHero demands of every hero it is given.
  const UnitTemplate& unit = *UnitDB::LoadDB().GetUnitByID(hero.unitID);
  nameT_->SetText(Lang::GetValue(unit.unitName));
  descT_->SetText(unit.desc.empty() ? "" : Lang::GetValue(unit.desc));
  lines_->DestroyChildren();
  if (hero.IsAvailable()) {
    ShowNumbers(hero);
    ShowFeatures(hero);
  } else {
    ShowLock(hero);
  }
}

void HeroSheet::ShowNumbers(const HeroData& hero) {
  AddNumber(*lines_, -1, Sprite{"icon/gold/poker-hand"}, hero.maxHandCard);
  AddNumber(*lines_, 0, Sprite{"icon/gold/card-draw"}, hero.drawcardCount);
  AddNumber(*lines_, 1, Sprite{"icon/gold/sun"}, hero.energy);
}

void HeroSheet::ShowFeatures(const HeroData& hero) {
  // A longer list is set smaller, and wider in its own units, so that it still spans the sheet; its
  // bullets keep to the same left edge as every other hero's.
  constexpr int kFittings = 4;
  float shrink = 1;
  Node* list = nullptr;
  for (int fitting = 0; fitting < kFittings; ++fitting) {
    if (list) list->Destroy();
    list = &AddFeatures(hero, shrink);
    const float depth = list->size.y;
    // The extra 1 absorbs rounding, since a list scaled to exactly the full height may come out a
    // hair over it. A hero without features has depth 0 and returns here, before the division
    // below.
    if (depth * shrink <= kFeaturesHeight + 1) return;
    // A depth of 320 gives 262 / 320, about 0.82. The next pass then wraps its lines at about 916
    // instead of 750, so the depth may change and has to be measured again. After the fourth pass
    // the last list stays as it is.
    shrink = std::min(shrink, kFeaturesHeight / depth);
  }
}

Node& HeroSheet::AddFeatures(const HeroData& hero, float shrink) {
  Node& list =
      lines_->AddChild("Features").Sized({kLineWidth, 0}).Pin(kTop, {0, -kNumbersHeight - kFeatureGap});
  // At a shrink of 0.75 the list is 1000 wide in its own units, and the scale set at the end
  // brings that back to 750.
  const float width = kLineWidth / shrink;
  float depth = 0;
  for (const TextKey& feature : hero.features) {
    AddPicture(list, "Bullet", Sprite{"menu/bullet"}).GetNode().Pin(kTopLeft, {4, -depth - 13});
    Text& line = AddText(list, "Feature", Lang::GetValue(feature), theme::kLead, {width - kBulletWidth, 0});
    line.style.align = kTopLeft;
    line.GetNode().Pin(kTopLeft, {kBulletWidth, -depth}).size.y = line.PreferredHeight();
    // Each line's height is known only once its text has wrapped, so the offsets add up as the
    // lines are made: heights of 30 and 60 put the second line at 44 and end at 118. The gap after
    // the last line is part of the depth.
    depth += line.GetNode().size.y + kFeatureGap;
  }
  list.size = {width, depth};
  list.scale *= shrink;
  return list;
}

void HeroSheet::ShowLock(const HeroData& hero) {
  AddPicture(*lines_, "Lock", Sprite{"icon/gold/padlock"}, {120, 120}).GetNode().Pin(kTop, {0, -30});
  AddLabel(*lines_, "Condition", hero.unlockCondition, theme::kLead, {kLineWidth - 160, 130})
      .GetNode()
      .Pin(kTop, {0, -150});
}

}  // namespace tavrin
