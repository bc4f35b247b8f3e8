/*
 * Turns the localised texts of cards, skills and buffs into finished descriptions. Each text goes
 * through one token replacer, which looks a token up first among the numbers and then among the
 * keywords. For every number it reads two status bags, the current and the standing one, and
 * either prints the standing value or colours the current one by comparing them. A card's own text
 * uses the card's bags, while each skill's text gets a pair built for that skill.
 */
#include "core/text/text_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/model/combatant.h"
#include "core/model/item.h"
#include "core/model/queries.h"
#include "core/model/skill_db.h"
#include "core/model/utility.h"
#include "core/text/lang.h"
#include "core/text/tokens.h"
#include "engine/log.h"
#include "engine/ui/rich_text.h"

namespace tavrin {
namespace {

constexpr std::string_view kRaisedColor = "49D050";
constexpr std::string_view kLoweredColor = "FB4E00";
constexpr std::string_view kOptionKeyword = "KeyName6";
constexpr int kPercentPerStack = 5;

// The number that a token shows, and the standing one that it is compared with.
struct Reading {
  int shown;
  int basic;
};

// These tokens count the cards in the hand, where the described card must not count itself.
float HandAdjustment(std::string_view token, const Item* item) {
  const bool byTwo = token == "{atk-2}" || token == "{def-2}";
  const bool byThree = token == "{atk-3}" || token == "{def-3}";
  if (!byTwo && !byThree) return 0;
  if (std::ranges::count(FindPile(UnitType::HandCard), item, &ItemPtr::get) == 0) return 0;
  return byTwo ? -2 : -3;
}

// Takes the bag by value, so the correction stays out of the caller's status and does not leak
// into the next token.
int Adjusted(Status bag, AttributeType attribute, float adjustment) {
  bag.AddAttribute(attribute, adjustment);
  return bag.GetInt(attribute);
}

// A blow deals no less than nothing, whatever weakens it, and its number says so.
Reading AsDealt(AttributeType attribute, Reading reading) {
  // Only the shown number is raised to 0. A standing 3 weakened to -2 shows 0, which is still
  // below 3 and so gets the lowered colour.
  if (attribute == AttributeType::Damage) reading.shown = std::max(reading.shown, 0);
  return reading;
}

Reading ReadNumber(const AttributeTextData& row, const Status& status, const Status& basicStatus,
                   const Item* item) {
  const AttributeType attribute = row.attributeType;
  // Both numbers get the same correction, so being in the hand does not by itself colour the
  // number as raised or lowered.
  if (const float adjustment = HandAdjustment(row.key, item); adjustment != 0) {
    return AsDealt(attribute,
                   {Adjusted(status, attribute, adjustment), Adjusted(basicStatus, attribute, adjustment)});
  }
  const int basic = basicStatus.GetInt(attribute);
  // Energy shows its standing value on both sides, so it keeps the row's own colour.
  const Reading reading{attribute == AttributeType::Energy ? basic : status.GetInt(attribute), basic};
  if (row.key != "{atkprecent}") return AsDealt(attribute, reading);

  LogDebug("attributeTextDatas[i].key == {{ atkprecent}} = {}", reading.shown);
  // Three stacks read as 15. Returning the same number twice keeps the comparison from colouring
  // it, and the standing view shows this current value too.
  const int percent = status.GetInt(AttributeType::CurBuffTimesDisplay) * kPercentPerStack;
  return {percent, percent};
}

std::string ShowStanding(const AttributeTextData& row, int basic, bool showPositive) {
  // With `showPositive`, 3 is written "+3", while 0 stays bare and -2 brings its own sign. The
  // count of "{bufftimes}" is not a change, so it gets no plus.
  const bool hasSign = showPositive && basic > 0 && row.key != "{bufftimes}";
  return Colored(row.color, fmt::format("{}{}", hasSign ? "+" : "", basic));
}

std::string ShowCompared(const AttributeTextData& row, Reading reading) {
  std::string_view color = row.color;
  if (reading.shown > reading.basic) color = kRaisedColor;
  if (reading.shown < reading.basic) color = kLoweredColor;
  return Colored(color, std::to_string(reading.shown));
}

// The skills whose texts follow the card's: its own, then those that its passive skills fire.
std::vector<const Skill*> DescribedSkills(const Item& item) {
  const SkillDB& table = SkillDB::LoadDB();
  std::vector<const Skill*> skills;
  const auto add = [&](const std::vector<Data>& entries) {
    for (const Data& entry : entries) {
      if (const Skill* skill = table.GetSkillByID(entry.ID)) skills.push_back(skill);
    }
  };
  add(item.GetBasicSkills());
  // Loops over a copy because `add` appends to `skills`, which could move its elements under the
  // loop. The copy also limits the search to one level: skills fired by the added ones are not
  // followed.
  for (const Skill* skill : std::vector(skills)) {
    if (skill->skillType == SkillType::PassiveSkill)
      add(MergeEntries(skill->effects).GetDataByType(DataType::Skill));
  }
  return skills;
}

// What the skill does without the hero's buffs, given the amounts of his that it may refer to.
Status StandingNumbers(const Skill& skill) {
  Status bag;
  // These amounts go in before the effects are added, so that effects which refer to them find
  // them in the bag. Without a hero the bag starts empty.
  if (const Combatant* hero = FindHero()) {
    for (const AttributeType attribute : {AttributeType::Energy, AttributeType::Defense,
                                          AttributeType::UsedEnergyCount, AttributeType::PlayedCardCount}) {
      bag.SetAttribute(attribute, hero->GetStatus().GetAttribute(attribute));
    }
  }
  Utility::AddStatusFromEffects(&bag, skill.effects);
  return bag;
}

Status CurrentNumbers(const Skill& skill) {
  Status bag;
  // Unlike the standing numbers, this starts from the hero's whole status and takes the effects
  // that GetEffects returns, not the skill's raw list.
  if (const Combatant* hero = FindHero()) bag.AddRange(hero->GetStatus());
  Utility::AddStatusFromEffects(&bag, skill.GetEffects(kAlwaysOn));
  return bag;
}

// The card's own text, after the keyword of an inherent card.
std::string OwnText(const Item& item) {
  const std::string& text = Lang::GetValue(item.GetDesc());
  if (!item.inherent) return text;
  // The keyword goes in as a token, so the replacer later colours it and puts it in the current
  // language. The ideographic full stop needs no blank after it.
  return (TextManager::IsIdeographic() ? "{Inherent}。" : "{Inherent}. ") + text;
}

}  // namespace

const TextDB& TextDB::LoadDB() { return LoadTable<TextDB>(); }

// Compares exact language keys. Another language of this kind has to be added here, or its texts
// get the Western full stop and blank.
bool TextManager::IsIdeographic() {
  const std::string& language = Lang::GetInstance()->GetLanguage();
  return language == kChinese || language == "Japanese" || language == "tchinese";
}

std::string TextManager::GetDesc(const Item& item, bool showBasic) {
  std::string desc = ReplaceSpecialString(OwnText(item), item.GetStatusWithPlayerStatus(),
                                          item.GetBasicStatus(), showBasic, false, &item);
  for (const Skill* skill : DescribedSkills(item)) {
    const std::string& text = Lang::GetValue(skill->desc);
    // Skipping here also spares the work of building both bags for a skill that shows nothing.
    if (text.empty()) continue;
    // Both can draw, so their order is fixed here rather than left to the compiler.
    const Status standing = StandingNumbers(*skill);
    const Status current = CurrentNumbers(*skill);
    desc += ReplaceSpecialString(text, current, standing, showBasic, false, &item);
  }
  // A text ends its line in case another follows.
  if (desc.ends_with('\n')) desc.pop_back();
  return desc;
}

std::string TextManager::GetBuffDesc(const Buff& buff) {
  const Status bag = MergeEntries(buff.GetEffects());
  // A buff has nothing to be compared with, so one bag serves as both and the standing view is
  // used, with plus signs.
  return ReplaceSpecialString(Lang::GetValue(buff.desc), bag, bag, true, true, nullptr);
}

std::string TextManager::GetOptionDesc(const Item& card) {
  const std::string desc = GetDesc(card, false);
  // The search runs on the finished text, so it relies on Colored closing a keyword with exactly
  // this tag. Taking the word from Lang makes it work in each language. Only the first occurrence
  // counts.
  const std::string marker = Lang::GetValue(kOptionKeyword) + "</color>";
  const size_t start = desc.find(marker);
  return start != std::string::npos ? desc.substr(start + marker.size()) : std::string();
}

std::string TextManager::ReplaceSpecialString(std::string_view str, const Status& status,
                                              const Status& basicStatus, bool showBasic, bool showPositive,
                                              const Item* item) {
  const std::vector<AttributeTextData>& numbers = TextDB::LoadDB().attributeTextDatas;
  return ReplaceTokens(str, [&](std::string_view token) {
    // A token in both tables is read as a number. One in neither is returned with its braces, and
    // replaced text is not searched again for tokens.
    if (const auto row = std::ranges::find(numbers, token, &AttributeTextData::key); row != numbers.end()) {
      const Reading reading = ReadNumber(*row, status, basicStatus, item);
      return showBasic ? ShowStanding(*row, reading.basic, showPositive) : ShowCompared(*row, reading);
    }
    const StateTextData* keyword = GetKeyText(token);
    return keyword ? Colored(keyword->color, Lang::GetValue(keyword->state)) : std::string(token);
  });
}

std::string TextManager::ReplaceStringNumber(std::string_view str, std::string_view number) {
  return ReplaceTokens(str, [number](std::string_view token) { return token == "{num}" ? number : token; });
}

std::string TextManager::ReplaceStringNumber(std::string_view str, int number) {
  // The temporary string outlives the inner call, which copies the digits into its own result.
  return ReplaceStringNumber(str, std::to_string(number));
}

std::string TextManager::GetUnReplaceDesc(const Item& item) {
  std::string desc = item.inherent ? "{Inherent}。" : "";
  desc += Lang::GetValue(item.GetDesc());
  // Walks the same skills as GetDesc, so keywords in the shown texts are found here too.
  for (const Skill* skill : DescribedSkills(item)) desc += Lang::GetValue(skill->desc);
  return desc;
}

std::vector<std::string> TextManager::Getkeys(std::string_view str) {
  std::vector<std::string> keys;
  ForEachToken(str, [&keys](std::string_view token) {
    const StateTextData* keyword = GetKeyText(token);
    // Number tokens drop out because GetKeyText finds no row for them. The order is that of first
    // appearance: A, B, A gives A, B.
    if (keyword && keyword->isShow && std::ranges::count(keys, token) == 0) keys.emplace_back(token);
  });
  return keys;
}

const StateTextData* TextManager::GetKeyText(std::string_view key) {
  const std::vector<StateTextData>& keywords = TextDB::LoadDB().stateTextDatas;
  const auto row = std::ranges::find(keywords, key, &StateTextData::key);
  return row != keywords.end() ? &*row : nullptr;
}

}  // namespace tavrin
