/*
 * Builds the sheet of a challenge from scratch on each Show: the hero with name and story, the two
 * levels, then the modifiers. The parts are placed by the constants below, and only the values of
 * the levels and the stack of modifiers depend on measured sizes. Texts and pictures are looked up
 * by the ids and keys in the Challenge.
 */
#include "online/challenge_sheet.h"

#include <algorithm>

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "screens/setup/level_selector.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_info.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

// The hero has the left of the sheet, and the terms of the day a column on the right.
constexpr float kHeroX = -300;
constexpr float kHeroScale = 0.86f;
constexpr float kColumnLeft = 450;
constexpr float kColumnWidth = 560;
constexpr float kLevelsTop = -62;
constexpr float kGapBeforeValue = 50;
constexpr float kModifiersTop = -286;
constexpr float kModifierGap = 32;

// The column of the terms, from the top of the sheet to its bottom.
Rect TermsOf(const Node& sheet) {
  // On a sheet 1060 wide the column runs from 450 to 1010, which leaves 50 at the right edge.
  const Rect whole = sheet.LocalRect();
  const float left = whole.min.x + kColumnLeft;
  return sheet.ToGlobal()(Rect{{left, whole.min.y}, {left + kColumnWidth, whole.max.y}});
}

// The title of a level, in a hover area of its own width that explains the level. The tooltip leaves the
// terms readable, and so lies over the hero.
Node& AddLevelTitle(Node& sheet, std::string name, float top, const LevelKind& kind, int level) {
  Node& area = sheet.AddChild(std::move(name)).Pin(kTopLeft, {kColumnLeft + 12, top});
  // The kind is captured by value because the caller's is a local variable, while the nodes are
  // captured by reference. Both rectangles are computed when the function runs, so they follow the
  // sheet if it has moved.
  UITrigger::AddTo(
      area, [&sheet, &area, kind, level] { return &kind.Explain(level, area.GlobalRect(), TermsOf(sheet)); });
  // The measured width also serves ShowLevels, which reads it to place the values.
  area.size = {AddLabel(area, "Title", kind.title, theme::kHeading).PreferredWidth(), theme::kTouchSize};
  return area;
}

void AddLevelValue(Node& title, float x, std::string line) {
  Text& value = AddText(title, "Value", std::move(line), theme::kNumber);
  value.GetNode().Pin(kLeft, {x, 0});
  value.style.align = kLeft;
}

}  // namespace

void ChallengeSheet::Show(const Challenge& challenge) {
  // The parts below only add children, so without this a second Show would draw over the first.
  GetNode().DestroyChildren();
  ShowHero(challenge.unitID);
  ShowLevels(challenge);
  ShowAttributes(challenge.attributeUIDatas);
}

void ChallengeSheet::ShowHero(int unitID) {
  Node& hero = GetNode().AddChild("Hero").Pin(kCenter, {kHeroX, -50});
  Image& glow = AddPicture(hero, "Glow", theme::kGlow, {460, 620});
  glow.GetNode().At({0, 130});
  glow.color = theme::kSpecialGlow;
  glow.color.a = 0.55f;
  // The id must belong to a hero of ChallengeDB that also has a unit in UnitDB, since both lookups
  // are dereferenced directly.
  Node& icon = AddPicture(hero, "Icon", ChallengeDB::LoadDB().GetGameData(unitID)->icon).GetNode();
  icon.Pin(kBottom, {0, -80}).scale = {kHeroScale, kHeroScale};

  const auto* unit = UnitDB::LoadDB().GetUnitByID(unitID);
  AddLabel(hero, "Name", unit->unitName, theme::kHeading, {360, 48}).GetNode().At({0, -125});
  AddDivider(hero, 300).At({0, -166});
  Text& story = AddLabel(hero, "Story", unit->desc, theme::kNote, {330, 140});
  story.GetNode().Pin(kTop, {0, -188});
  story.style.align = kTop;
}

void ChallengeSheet::ShowLevels(const Challenge& challenge) {
  const LevelKind hard = LevelKind::Hard();
  const LevelKind death = LevelKind::Death();
  Node& hardTitle = AddLevelTitle(GetNode(), "Difficulty", kLevelsTop, hard, challenge.difficultyLevel);
  Node& deathTitle =
      AddLevelTitle(GetNode(), "Death", kLevelsTop - theme::kTouchSize, death, challenge.deathLevel);

  // Both titles must exist before either value is placed, so that the values line up behind the
  // wider one: widths of 120 and 90 put both at 170.
  const float valuesX = std::max(hardTitle.size.x, deathTitle.size.x) + kGapBeforeValue;
  AddLevelValue(hardTitle, valuesX, hard.Name(challenge.difficultyLevel));
  AddLevelValue(deathTitle, valuesX, death.Name(challenge.deathLevel));
  AddDivider(GetNode(), kColumnWidth).Pin(kTopLeft, {kColumnLeft, kModifiersTop + 52});
}

void ChallengeSheet::ShowAttributes(const Modifiers& modifiers) {
  float top = kModifiersTop;
  for (const AttributeUIData& modifier : modifiers) {
    UIInfo& info = UIInfo::AddOnParchment(GetNode(), kColumnWidth);
    info.Init(ColoredName(modifier), Lang::GetValue(modifier.descKey));
    // Each panel starts below the one before, whatever its height. A first panel 100 high puts the
    // second at -286 - 100 - 32 = -418. The height is read only after Init has been given the
    // texts.
    top -= info.GetNode().Pin(kTopLeft, {kColumnLeft, top}).size.y + kModifierGap;
  }
}

}  // namespace tavrin
