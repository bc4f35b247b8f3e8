/*
 * Damages a copy of the shipped tables and expects the content check to report each shortage that
 * follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/application.h"
#include "core/content/content_loader.h"
#include "engine/assets.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(PoolRulesTest, APoolThatCouldNotFillARewardOrAShopIsFaulted) {
  ContentFiles files = ReadContentFiles(Assets::DefaultFolder());
  files["tables/AchieveDB/cards.json"] = R"({"unlockItemIDs": [1, 20, 21, 251]})";
  // A new file in a table's folder adds its rows to that table, so card 900 joins the shipped
  // ones.
  files["tables/ItemDB/zz.json"] = R"([{"ID": 900, "onlyShop": true}])";
  files.erase("tables/ItemDB/curses.json");
  const std::vector<std::string> faults = MakeContentLoader().Check(files).faults;
  // Each text need only occur within some fault, so additional faults do not fail the test.
  for (const char* fault : {"10 or more Attack", "3 or more Normal Attack", "Normal shop-only",
                            "3 or more Boss", "1 or more Curse", "must not be drawn at random",
                            "card 12 must be open", "card 212 must be a curse"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tavrin
