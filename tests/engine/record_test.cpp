/*
 * Checks that records declared by macro survive the way to JSON and back, and that faulty text is
 * either refused whole or reported fault by fault. Purse, with the Coin it derives from, supplies
 * the field types; FromJson and ToJson are tested as the path of a save, RecordReader as that of a
 * table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/asset_name.h"
#include "engine/record_json.h"

namespace tavrin {
namespace {

// Codes count on from the last one given, so Gold is 11. Comments are gone before macro arguments
// are split, so the comma in this one adds no argument.
TAVRIN_ENUM(Metal, Tin, Iron = 10,  // A comment, with a comma.
            Gold, Rust = -1)

struct Coin {
  int ID = 0;
  Metal metal = Metal::Tin;
};
TAVRIN_RECORD(Coin, ID, metal)

struct Purse : Coin {
  float weight = 0.5f;
  bool isOpen = false;
  std::string owner;
  Sprite picture;
  Vec2 place;
  Color tint;
  std::vector<std::shared_ptr<Coin>> coins;
  std::optional<int> limit;
  std::map<std::string, int> debts;
  int notSaved = 0;
};
// The fields of Coin are written ahead of these. notSaved is not listed, so it is neither written
// nor read.
TAVRIN_DERIVED_RECORD(Purse, Coin, weight, isOpen, owner, picture, place, tint, coins, limit, debts)

TEST(Record, EnumeratorsKnowTheirNamesAndCodes) {
  for (const auto& [metal, name] :
       {std::pair(Metal::Tin, "Tin"), {Metal::Iron, "Iron"}, {Metal::Gold, "Gold"}, {Metal::Rust, "Rust"}}) {
    EXPECT_EQ(EnumName(metal), name);
    EXPECT_EQ(ParseEnum<Metal>(name), metal);
  }
  EXPECT_EQ(EnumName(Metal{5}), "");
}

TEST(Record, IsSavedInOrderOfDeclarationWithCodes) {
  const std::string saved =
      R"({"ID":3,"metal":11,"weight":2.5,"isOpen":true,"owner":"Wick","picture":"ui/purse",)"
      R"("place":{"x":1.0,"y":-2.0},"tint":"#FF800040","coins":[{"ID":1,"metal":10}],"limit":4,"debts":{"a":1}})";
  Purse purse;
  ASSERT_TRUE(FromJson(saved, purse));
  EXPECT_EQ(purse.metal, Metal::Gold);
  // The text must come back byte for byte, so its order, spacing and number forms have to be those
  // that ToJson writes.
  EXPECT_EQ(ToJson(purse), saved);
}

TEST(Record, ReadingOverwritesOnlyWhatTheTextHolds) {
  Purse purse;
  purse.owner = "Hale";
  purse.notSaved = 7;
  EXPECT_TRUE(FromJson("", purse));
  EXPECT_TRUE(FromJson(R"({"ID": 4, "notSaved": 1, "fromAnotherVersion": []})", purse));
  EXPECT_EQ(purse.ID, 4);
  EXPECT_EQ(purse.owner, "Hale");
  EXPECT_EQ(purse.notSaved, 7);
}

TEST(Record, ADamagedSaveChangesNothing) {
  Purse purse;
  purse.coins = {std::make_shared<Coin>()};
  const std::string before = ToJson(purse);
  // Several texts hold a good ID ahead of the fault, which shows that fields already read are not
  // kept either. The last one nests lists 100,000 deep.
  for (const std::string& text : std::vector<std::string>{
           R"({"ID": 4, "owner": "Pe)", "[]", "null", R"({"ID": 4, "weight": "heavy"})",
           R"({"ID": 4, "coins": [{"ID": 9}, {"metal": 5}]})", R"({"ID": 4, "coins": [null]})",
           std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(FromJson(text, purse)) << text.substr(0, 80);
    EXPECT_EQ(ToJson(purse), before);
  }
}

TEST(Record, WhatJsonCannotHoldDoesNotSpoilASave) {
  Purse purse;
  purse.ID = 6;
  purse.owner = "\xFF";
  purse.weight = INFINITY;
  Purse loaded;
  EXPECT_TRUE(FromJson(ToJson(purse), loaded));
  // The byte FF occurs in no valid UTF-8 and JSON has no infinity, yet the fields beside them must
  // survive.
  EXPECT_EQ(loaded.ID, 6);
}

TEST(Record, ATableIsToldOfEveryFaultAndItsPlace) {
  Purse purse;
  RecordReader reader(RecordReader::Source::Table);
  reader.Read(
      Json::parse(R"({"ID": 1.9, "coins": [{"metal": "Gold"}, {"ID": 7, "metal": "Lead"}, {"colour": 1}],
                              "isOpen": 1, "limit": 3000000000, "place": [1], "tint": "red", "weight": 1e99})"),
      purse);
  // Reading goes on after a fault. A list element is named by its ID if it has one, else by its
  // index. The limit exceeds 2,147,483,647, the largest 32-bit int, and 1e99 the largest float.
  std::vector<std::string> faults;
  for (const RecordFault& fault : reader.Faults()) faults.push_back(fault.path + ": " + fault.message);
  EXPECT_THAT(faults,
              testing::ElementsAre(
                  "ID: expected a whole number, found 1.9", R"(coins[ID 7].metal: "Lead" is no Metal)",
                  "coins[2].colour: unknown field", "isOpen: expected true or false, found 1",
                  "limit: 3000000000 is out of range", "place: expected [x, y], found a list",
                  R"(tint: expected "#RRGGBB", found "red")", "weight: expected a number, found 1e+99"));
}

}  // namespace
}  // namespace tavrin
