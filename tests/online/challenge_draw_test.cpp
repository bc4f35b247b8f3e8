/*
 * Checks how a challenge is drawn: a hero, two levels and three modifiers, taken from a table by
 * the random stream kept for challenges. Setting the root seed winds that stream back, so a test
 * can foretell a draw and then have it made, or go through many seeds and gather what comes out.
 * The ChallengePool tests draw nothing; they put a table of their own among the shipped content
 * files and read which faults the content check reports.
 */
#include "online/challenge_draw.h"

#include <gmock/gmock.h>

#include "core/random/random_manager.h"
#include "dev/sandbox.h"
#include "screens/setup/setup_db.h"

namespace tavrin {
namespace {

using enum AttributeType;
using testing::HasSubstr;

AttributeUIData Modifier(AttributeType type, bool positive, std::vector<AttributeType> mutexTypes = {},
                         std::vector<int> mutexUnitIDs = {}) {
  return {
      .attributeType = type, .positive = positive, .mutexTypes = mutexTypes, .mutexUnitIDs = mutexUnitIDs};
}

std::vector<AttributeType> Types(const Modifiers& modifiers) {
  std::vector<AttributeType> types;
  for (const AttributeUIData& modifier : modifiers) types.push_back(modifier.attributeType);
  return types;
}

class ChallengeDraw : public testing::Test {
 protected:
  Sandbox game;
  RandomManager& random = *RandomManager::GetInstance();
};

TEST_F(ChallengeDraw, TakesOneValueOfItsStreamForEachChoiceInAFixedOrder) {
  const ChallengeDB table{
      {{1}, {2}, {3}},
      {Modifier(ShopDiscount, true), Modifier(MoreElite, false), Modifier(DoubleHeal, true),
       Modifier(StartWithDoom, false), Modifier(NoNormalCards, true)}};
  // Takes the next value of the same stream that DrawChallenge uses, so the calls below must keep
  // its order: hero, levels, positive modifier, negative modifier, third modifier.
  const auto next = [&](std::size_t max) { return random.RandomRange0(max, SeedKey::ChallengeMode); };
  for (int seed = 0; seed < 200; ++seed) {
    random.SetChallengeRootSeed(seed);
    const int hero = next(3) + 1;
    int death = 9, hard = 9;
    while (death + hard > 9) death = next(8) + 1, hard = next(6) + 1;
    const AttributeType help = std::array{ShopDiscount, DoubleHeal, NoNormalCards}[next(3)];
    const AttributeType hindrance = std::array{MoreElite, StartWithDoom}[next(2)];
    Modifiers rest = table.allAttributeUIDatas;
    // The third comes from what is left, without negative ones once a level is above 4. At levels
    // 5 and 2 that leaves the two positive modifiers not yet taken.
    std::erase_if(rest, [&](const AttributeUIData& entry) {
      return entry.attributeType == help || entry.attributeType == hindrance ||
             (!entry.positive && (death > 4 || hard > 4));
    });
    const AttributeUIData third = rest[next(rest.size())];

    // Back to the start of the stream, so that the real draw meets the values used above.
    random.SetChallengeRootSeed(seed);
    const Challenge drawn = DrawChallenge(table, 8, 6).value();
    EXPECT_EQ(std::tuple(drawn.unitID, drawn.deathLevel, drawn.difficultyLevel),
              std::tuple(hero, death, hard));
    EXPECT_THAT(Types(drawn.attributeUIDatas),
                testing::ElementsAre(third.positive ? help : hindrance, third.positive ? hindrance : help,
                                     third.attributeType));
  }
}

TEST_F(ChallengeDraw, ExclusionsActOneWayAndHeroesAreSparedTheirs) {
  // Hero 7 may not have DoubleHeal, so ShopDiscount is drawn first. A candidate's own list is what
  // counts against those already drawn: StartWithDoom names ShopDiscount and is out, while
  // MoreElite stays although ShopDiscount names it. MoreElite and UnableRetainBlock then fill the
  // other two places in either order.
  const Modifiers pool{Modifier(ShopDiscount, true, {MoreElite}), Modifier(DoubleHeal, true, {}, {7}),
                       Modifier(StartWithDoom, false, {ShopDiscount}), Modifier(MoreElite, false),
                       Modifier(UnableRetainBlock, false)};
  std::set<std::vector<AttributeType>> seen;
  for (int seed = 0; seed < 50; ++seed) {
    random.SetChallengeRootSeed(seed);
    seen.insert(Types(GetChallengeAttributeUIDatas(pool, 7, false).value()));
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre(std::vector{MoreElite, ShopDiscount, UnableRetainBlock},
                                                  std::vector{UnableRetainBlock, ShopDiscount, MoreElite}));
  // With true the third place stays empty, as hero 7 has no second positive modifier.
  EXPECT_FALSE(GetChallengeAttributeUIDatas(pool, 7, true));
}

TEST_F(ChallengeDraw, PlanningGivesUpOnATableWithoutVarietyThatCopyingCanFill) {
  // With three modifiers every draw holds the same three, so none can be unlike today's until more
  // are copied in.
  ChallengeDB table{{{86}, {87}},
                    {Modifier(ShopDiscount, true), Modifier(DoubleHeal, true), Modifier(MoreElite, false)}};
  const Challenge today = DrawChallenge(table, 8, 8).value();
  EXPECT_FALSE(DrawChallengeUnlike(table, today));
  table.CopyAttributeUIData(ModifierDB::LoadDB());
  EXPECT_TRUE(DrawChallengeUnlike(table, today));
}

// The faults that the content check finds in the challenge's table.
std::string PoolFaults(const std::string& heroes, const std::string& third) {
  const std::string table = R"({"gameDatas": [)" + heroes + R"(], "allAttributeUIDatas": [
      {"attributeType": "ShopDiscount", "positive": true}, {"attributeType": "MoreElite"}, )" +
                            third + "]}";
  ContentFiles files = ReadContentFiles(ShippedData().assets->Folder());
  // The other files stay as shipped, so the table's heroes are checked against real units.
  files["tables/ChallengeDB.json"] = table;
  std::string all;
  for (const std::string& fault : MakeContentLoader().Check(files).faults) {
    // Faults in other files are passed over, and an empty result means that the table has none.
    if (fault.find("ChallengeDB") != std::string::npos) all += fault;
  }
  return all;
}

TEST(ChallengePool, TheCheckFindsEveryWayToRunOutOfCandidates) {
  const auto faults = [](const std::string& third) {
    return PoolFaults(R"({"unitID": 86}, {"unitID": 87})", third);
  };
  // Left without its closing brace, so that each case can add a field of its own.
  const std::string help = R"({"attributeType": "DoubleHeal", "positive": true)";
  EXPECT_EQ(faults(help + "}"), "");
  // ShopDiscount can be drawn as the positive modifier, and then hero 87 has no other left for the
  // third place.
  EXPECT_THAT(faults(help + R"(, "mutexUnitIDs": [87]})"), HasSubstr("for hero 87, after ShopDiscount"));
  EXPECT_THAT(faults(help + R"(, "mutexTypes": ["MoreElite"]})"), HasSubstr("after MoreElite, no positive"));
  // ShopDiscount is now the one positive modifier, and once it is drawn the third place can have
  // no other.
  EXPECT_THAT(faults(R"({"attributeType": "StartWithDoom"})"), HasSubstr("no positive modifier is left"));
}

TEST(ChallengePool, TheCheckRefusesAHeroThatCannotStartARun) {
  const std::string help = R"({"attributeType": "DoubleHeal", "positive": true})";
  // 20 is an enemy, a toad of the marsh, which names neither.
  const std::string faults = PoolFaults(R"({"unitID": 86}, {"unitID": 20}, {"unitID": 4040})", help);
  EXPECT_THAT(faults, HasSubstr("unit 20 has no first chapter"));
  EXPECT_THAT(faults, HasSubstr("unit 20 has no deck"));
  EXPECT_THAT(faults, HasSubstr("no unit 4040"));
  // The sound hero in the same table must not be blamed along with the others.
  EXPECT_THAT(faults, testing::Not(HasSubstr("unit 86")));
}

}  // namespace
}  // namespace tavrin
