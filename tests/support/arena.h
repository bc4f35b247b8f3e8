#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "support/battle_scenario.h"
#include "support/inline_content.h"

// Battles on a few rows of their own, so that the rules are tested apart from the game's content.
namespace tavrin {

// What a scenario adds to the arena's tables. Rows are JSON objects with commas between them.
struct ArenaRows {
  std::string cards;
  std::string skills;
  std::string units;
  std::string heroEffects;  // Effects of a passive skill of the hero.
};

// The arena's own rows. The hero opens with five cards, draws no more and has 3 energy each turn.
inline constexpr int kCut = 1;      // A card that costs 1 and deals 6 with a swing.
inline constexpr int kBlank = 2;    // A card that costs nothing and does nothing.
inline constexpr int kDummy = 1;    // 20 health, and no skill.
inline constexpr int kBrute = 2;    // 20 health, and deals 4 with a swing.
inline constexpr int kHitHero = 2;  // The brute's skill.

inline BattleData ArenaData(const ArenaRows& rows) {
  const auto table = [](std::string own, const std::string& more) {
    return "[" + own + (more.empty() ? "" : ",") + more + "]";
  };
  std::string texts;
  for (int i = 0; i <= 7; ++i) texts += fmt::format("<PopupDesc{0}>PopupDesc{0}</PopupDesc{0}>", i);

  const ContentFiles files = {
      {"tables/LanguageDB.json", R"([{"key": "en"}])"},
      {"text/en/lines.xml", TextFile(texts)},
      {"tables/CampDB.json", R"([{"ID": 0, "isPlayerCamp": true}, {"ID": 1, "isAICamp": true},
          {"ID": 2, "isAICamp": true}, {"ID": 3, "isAICamp": true, "isDeathCamp": true}])"},
      {"tables/ItemDB.json", table(R"({"ID": 1, "effects": ["CostEnergy 1, ToDiscard, Skill 1"]},
          {"ID": 2, "cardAbilityType": "Skill", "effects": ["CostEnergy 0, ToDiscard"]})",
                                   rows.cards)},
      {"tables/SkillDB.json", table(R"(
          {"ID": 1, "skillSelectType": "Select", "effects": ["Damage 6, PlayAnimation 100"]},
          {"ID": 2, "skillTargetType": "Player", "intentIcon": "sword", "effects": ["Damage 4, PlayAnimation 100"]},
          {"ID": 700, "skillType": "PassiveSkill", "effects": ["on TurnStart if CurTurn == 1: Skill 702",
           "on TurnStart: Energy =3", "on DamageToLibraryCard: Skill 703", "on DamageToHandCard: Skill 704"]},
          {"ID": 702, "skillTargetType": "LibraryCard", "cardDrawOption": "Order", "targetCount": 5,
           "effects": ["ToHand"]},
          {"ID": 703, "skillTargetType": "LibraryCard", "cardDrawOption": "Order", "targetCount": 0,
           "joinPool": false, "effects": ["ToDiscard, SkillTargetCount DamageToLibraryCard"]},
          {"ID": 704, "skillTargetType": "HandCard", "targetCount": 0, "joinPool": false,
           "effects": ["ToDiscard, SkillTargetCount DamageToHandCard"]},
          {"ID": 751, "skillSelectType": "None"},
          {"ID": 701, "skillType": "PassiveSkill", "effects": [)" +
                                        rows.heroEffects + "]}",
                                    rows.skills)},
      {"tables/UnitDB.json", table(R"(
          {"ID": 86, "figure": "stick", "passiveSkillStatus": "Skill 700, Skill 701",
           "basicStatus": "CampID 0, HealthPoint 999, HealthPointMax 999, Speed 100, MaxHandCard 7, DeathAppearTurn 99"},
          {"ID": 1, "figure": "stick", "basicStatus": "CampID 2, HealthPoint 20, HealthPointMax 20"},
          {"ID": 2, "figure": "stick", "basicStatus": "CampID 2, HealthPoint 20, HealthPointMax 20",
           "skillStatus": "Skill 2"},
          {"ID": 44, "figure": "stick", "basicStatus": "CampID 3, HealthPoint 444, HealthPointMax 444, Speed 1"})",
                                   rows.units)},
  };

  static const auto assets = std::make_shared<Assets>();
  assets->Put(RigName{"stick"}, Rig::FromJson(nlohmann::json::parse(R"({
    "parts": [{"name": "top", "position": [0, 200]}, {"name": "footLeft", "position": [-50, 0]},
              {"name": "footRight", "position": [50, 0]}],
    "start": "idle_1",
    "clips": {
      "idle_1": {"seconds": 1, "loop": true},
      "hit_1": {"seconds": 0.2, "next": "idle_1", "events": [{"time": 0.2, "name": "RecoverEvent"}]},
      "hit_2": {"seconds": 0.2, "next": "idle_1", "events": [{"time": 0.2, "name": "RecoverEvent"}]},
      "skill_1": {"seconds": 0.5, "next": "idle_1",
                  "events": [{"time": 0.3, "name": "AttackStart"}, {"time": 0.5, "name": "RecoverEvent"}]},
      "death": {"seconds": 0.5, "events": [{"time": 0.5, "name": "Dead"}]},
      "disappear": {"seconds": 0.5, "events": [{"time": 0.5, "name": "Dead"}]}
    }})")));
  return BattleData::Load(files, assets);
}

class Arena : public BattleScenario {
 public:
  explicit Arena(const ArenaRows& rows = {}, std::uint32_t luck = 1)
      : BattleScenario(ArenaData(rows), luck) {}

  // A row for a free card that fires these skills and is discarded.
  static std::string Card(int ID, const std::string& skills) {
    return fmt::format(R"({{"ID": {}, "effects": ["CostEnergy 0, ToDiscard, {}"]}})", ID, skills);
  }

  // A row for an enemy with 20 health. `fields` are more of its JSON fields, `status` more of its entries.
  static std::string Foe(int ID, const std::string& fields, const std::string& status = "Speed 0") {
    return fmt::format(
        R"({{"ID": {}, "figure": "stick", "basicStatus": "CampID 2, HealthPoint 20, HealthPointMax 20, {}", {}}})",
        ID, status, fields);
  }

  // Twenty cards: these on top of blanks.
  static IDs Deck(IDs top) { return Padded(std::move(top), 20, kBlank); }

  // Queues a skill as a moment would.
  static void Queue(Unit* attacker, int skillID, Unit* target = nullptr, float times = 1) {
    Game().FireSkill(*attacker, Data::Command(DataType::Skill, skillID, times), target, nullptr);
  }

  void Fire(Unit* attacker, int skillID, Unit* target = nullptr) {
    Queue(attacker, skillID, target);
    Settle();
  }

  static int DrawsOn(SeedKey stream) {
    for (const RandomSeed& seed : RandomManager::GetInstance()->GetRandomSeed()) {
      if (seed.key == static_cast<int>(stream)) return seed.buf;
    }
    return 0;
  }
};

}  // namespace tavrin
