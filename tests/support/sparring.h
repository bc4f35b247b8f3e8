#pragma once

#include "core/content/content_loader.h"

// Opponents of no character, for trying out the game's own heroes and cards.
namespace tavrin::sparring {

// The post does nothing; the brute strikes for 6 every turn; so does the slug, and leaves a dead card.
inline constexpr int kPost = 9001;
inline constexpr int kBrute = 9002;
inline constexpr int kSlug = 9003;
inline constexpr int kHealth = 900;

inline ContentFiles Files() {
  return {{"tables/UnitDB/zz_sparring.json", R"([
            {"ID": 9001, "figure": "enemy/hedge_snail", "skillStatus": "Skill 2998",
             "basicStatus": "CampID 2, HealthPoint 900, HealthPointMax 900"},
            {"ID": 9002, "figure": "enemy/tithe_rat", "skillStatus": "Skill 2999",
             "basicStatus": "CampID 2, HealthPoint 900, HealthPointMax 900"},
            {"ID": 9003, "figure": "enemy/mire_leech", "skillStatus": "Skill 2997",
             "basicStatus": "CampID 2, HealthPoint 900, HealthPointMax 900"}])"},
          {"tables/SkillDB/zz_sparring.json", R"([
            {"ID": 2997, "skillTargetType": "Player", "effects": ["Damage 6, Item 220 1"]},
            {"ID": 2998, "skillTargetType": "Self"},
            {"ID": 2999, "skillTargetType": "Player", "effects": ["Damage 6, PlayAnimation 100"]}])"}};
}

}  // namespace tavrin::sparring
