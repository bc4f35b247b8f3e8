/*
 * Checks that the numbers written in a hero's text lines agree with what his unit and its passive
 * skills give him. CheckHeroNumbers merges the statuses that the passives grant at turn start,
 * counts the cards those statuses draw, and hands each result to RequireNumber, which reads the
 * line in every supported language. The opening hand is held to a minimum instead of to a text.
 * Mismatches are reported through the Inspection, and the check carries on after each one.
 */
#include "screens/setup/hero_numbers.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "battle/units/unit_db.h"
#include "core/content/content_loader.h"
#include "core/model/skill_db.h"
#include "core/text/language_db.h"
#include "screens/setup/setup_db.h"

namespace tavrin {
namespace {

// The tutorial points at the fourth card of the hand.
constexpr int kSmallestOpeningHand = 4;

// The authored amount, without the parts that only a battle can work out.
int AmountOf(const Status& status, AttributeType attribute) {
  return static_cast<int>(status.GetAttribute(attribute, /*computeSpecial=*/false));
}

bool AsksForFirstTurn(const Condition& condition) {
  return condition.valueOperation == ValueOperation::EqualTo &&
         condition.data == Data::Of(AttributeType::CurTurn, 1);
}

enum class Turn { First, Later };

// What the hero's passive skills do at the start of the first turn alone, or of each turn after it.
Status TurnStartOf(const UnitTemplate& hero, const SkillDB& skills, Turn turn) {
  constexpr auto kMoment = TriggerTime::When(UnitType::Self, TriggerState::TurnStart);
  Status turnStart;
  for (const Data& entry : hero.passiveSkillStatus.GetDataByType(DataType::Skill)) {
    const Skill* passive = skills.GetSkillByID(entry.ID);
    if (!passive) continue;
    for (const EffectPtr& effect : CertainEffects(passive->effects, kMoment)) {
      // An effect lands in exactly one of the two groups: with a condition of "current turn equals
      // 1" it counts for First, and without one for Later. Asking for First therefore leaves out
      // what later turns give.
      if (std::ranges::any_of(effect->triggerConditions.list, AsksForFirstTurn) == (turn == Turn::First))
        turnStart.AddRange(effect->status);
    }
  }
  return turnStart;
}

// The cards that the bag's skills take from the draw pile into the hand.
int CountDrawn(const Status& commands, const SkillDB& skills) {
  int drawn = 0;
  for (const Data& entry : commands.GetDataByType(DataType::Skill)) {
    const Skill* skill = skills.GetSkillByID(entry.ID);
    if (!skill || skill->skillTargetType != UnitType::LibraryCard) continue;
    if (!skill->HasAttributeType(AttributeType::ToHand)) continue;
    // The counts of separate skills add up: one that takes 3 cards and another that takes 2 make
    // 5.
    drawn += AmountOf(MergeEntries(skill->effects), AttributeType::SkillTargetCount);
  }
  return drawn;
}

// Reads the first run of ASCII digits, so "Draw 5, keep 2" gives 5. A sign before the digits is
// not read, and text without digits gives nullopt.
std::optional<int> FirstNumberIn(std::string_view text) {
  const size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return std::nullopt;
  int number = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

void RequireNumber(const TextKey& line, int number, std::string_view field, Inspection& check) {
  for (const SupportLanguage& language : check.Get<LanguageDB>().language) {
    const Texts& texts = check.GetContent().GetTexts(language.key);
    const auto text = texts.find(line.name);
    // An empty optional differs from every int, so a line without a number is a fault even where
    // the expected number is 0. A language that lacks the line is a fault too.
    if (text == texts.end() || FirstNumberIn(text->second) != number) {
      check.Fault(field, "\"{}\" in {} must say {}", line.name, language.key, number);
    }
  }
}

}  // namespace

void CheckHeroNumbers(const HeroData& hero, Inspection& check) {
  const UnitTemplate* unit = check.Get<UnitDB>().GetUnitByID(hero.unitID);
  // CheckHero already reports a unit that does not exist, so there is nothing to add here.
  if (!unit) return;
  const SkillDB& skills = check.Get<SkillDB>();
  const Status turnStart = TurnStartOf(*unit, skills, Turn::Later);
  RequireNumber(hero.maxHandCard, AmountOf(unit->basicStatus, AttributeType::MaxHandCard), "maxHandCard",
                check);
  RequireNumber(hero.drawcardCount, CountDrawn(turnStart, skills), "drawcardCount", check);
  RequireNumber(hero.energy, AmountOf(turnStart, AttributeType::Energy), "energy", check);
  if (CountDrawn(TurnStartOf(*unit, skills, Turn::First), skills) < kSmallestOpeningHand) {
    check.Fault("unitID", "the hero must open with {} cards or more", kSmallestOpeningHand);
  }
}

}  // namespace tavrin
