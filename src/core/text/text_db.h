#pragma once

#include <string>
#include <vector>

#include "core/model/attribute_type.h"
#include "core/text/text_key.h"

namespace tavrin {

// The families of text keys: a key is one of these names and a number, such as "UI77".
TAVRIN_ENUM(TextGroup, UI, UnitName, UnitDesc, SkillName, SkillDesc, TaskTitle, TaskDesc, ItemName, ItemDesc,
            Dialog, HotkeyName, AchieveName, AchieveDesc, CampName, PerkName, PerkDesc, ReportName,
            ReportPage, SceneName, PopupDesc, BuffName, BuffDesc, KeyName, KeyDesc, IntentName, IntentDesc,
            ScoreName, ScoreDesc, UIButton)

// A token that stands for a number.
struct AttributeTextData {
  std::string key;  // With its braces.
  AttributeType attributeType = AttributeType::Damage;
  std::string color;  // Six hexadecimal digits.
};
TAVRIN_RECORD(AttributeTextData, key, attributeType, color)

// A token that stands for a keyword.
struct StateTextData {
  std::string key;  // With its braces.
  TextKey state;    // The keyword itself.
  std::string color;
  TextKey desc;
  bool isShow = true;  // Whether the keyword has a tooltip.
};
TAVRIN_RECORD(StateTextData, key, state, color, desc, isShow)

// What the tokens of descriptions mean.
struct TextDB {
  std::vector<AttributeTextData> attributeTextDatas;
  std::vector<StateTextData> stateTextDatas;

  static const TextDB& LoadDB();
};
TAVRIN_RECORD(TextDB, attributeTextDatas, stateTextDatas)

}  // namespace tavrin
