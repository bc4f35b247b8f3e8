/*
 * Tests how a card works out its current and basic numbers, gives way to a replacement, carries
 * buffs and decides whether it may be played. Rows from a small ItemDB table are cloned and
 * updated through Row(), while Card() builds one-off cards from JSON. Card state is refreshed by
 * explicit updates, so tests that change the hero call UpdateStatus() before reading the card
 * again. Release effects are observed through the status event, whose IDs collect in raised.
 */
#include "board.h"
#include "core/events/event_manager.h"

namespace tavrin {
namespace {

using enum AttributeType;
using testing::ElementsAre;

constexpr TriggerTime kTurnEnd{UnitType::Self, TriggerState::TurnEnd};

class ItemTest : public BoardTest {
 protected:
  ItemTest() {
    ProvideContent(engine, {{"tables/ItemDB.json", R"([
      {"ID": 1, "name": "Plain", "effects": ["Damage 1, CostEnergy 1"]},
      {"ID": 12, "name": "Grand", "cardAbilityType": "Skill", "effects": ["Damage 12, Skill 5"],
       "optionsEffects": ["Skill 6"], "useConditions": "Defense > 0"},
      {"ID": 2, "effects": ["Damage 2, ReplaceCard 12"]},
      {"ID": 3, "effects": ["ReplaceCard 2"]},
      {"ID": 4, "effects": ["if Defense > 0: ReplaceCard 12"]},
      {"ID": 5, "effects": ["ReplaceCard 6"]},
      {"ID": 6, "effects": ["ReplaceCard 5"]},
      {"ID": 7, "effects": ["Damage 7, ReplaceCard 99"]}])"}});
    EventManager::OnStatusEvent().Add([this](const Status& status) { raised.push_back(status.At(0).ID); });
  }

  // Cloning keeps the table's own row untouched. The basic update is what resolves an
  // unconditional ReplaceCard, so replaceItem is already set on return.
  static ItemPtr Row(int ID) {
    ItemPtr card = ItemDB::LoadDB().GetItemByID(ID)->Clone();
    card->UpdateBasicStatus();
    return card;
  }

  std::vector<int> raised;
};

// Current numbers are 1 + 8 + 16 = 25: the Target entry counts, the 99% effect does not and costs
// no draw, and TurnEnd effects wait for their moment. Basic numbers leave out the 8 that hangs on
// Defense, but still see the hand of three, giving 17.
TEST_F(ItemTest, CurrentNumbersTakeOnlyCertainEffectsOfTheMoment) {
  AddHero("Defense 2");
  board.piles[UnitType::HandCard] = ItemList(3, Row(1));
  const ItemPtr card = Card(R"({"effects": ["Damage 1", "99%: Damage 2", "on TurnEnd: Damage 4, Inherent",
      "if Defense > 0: Target Damage 8", "if CurHandCardCount >= 3: Damage 16"]})");
  EXPECT_EQ(card->GetStatus().GetInt(Damage), 25);
  EXPECT_EQ(card->GetBasicStatus().GetInt(Damage), 17);

  const Status defenceless;
  // Conditions are now measured on the passed bag alone, which has neither Defense nor a hand
  // count, so both conditional effects drop out.
  card->UpdateStatus(kAlwaysOn, &defenceless);
  EXPECT_EQ(card->GetStatus().GetInt(Damage), 1) << "handed-in numbers leave no second test";

  card->UpdateStatus(kTurnEnd);
  EXPECT_EQ(card->GetStatus().GetInt(Damage), 4);
  // Back to an update without a moment: inherent must still hold although the TurnEnd effect that
  // grants it is not among the current numbers.
  card->UpdateStatus();
  EXPECT_TRUE(card->inherent);
  EXPECT_EQ(DrawsMade(), 0);
}

// ID keeps the card's own identity while GetID(), the type, the numbers and the skills come from
// the replacement. Damage is 12, not 2 + 12. A second update must keep the same replacement
// object, or state held by it would be lost.
TEST_F(ItemTest, ItsOwnEntryReplacesACardOnceAndForGood) {
  const ItemPtr card = Row(2);
  const ItemPtr replacement = card->replaceItem;
  card->UpdateBasicStatus();

  EXPECT_EQ(card->replaceItem, replacement);
  EXPECT_EQ(card->ID, 2);
  EXPECT_EQ(card->GetID(), 12);
  EXPECT_EQ(card->GetCardAbilityType(), CardAbilityType::Skill);
  EXPECT_EQ(card->GetStatus().GetInt(Damage), 12);
  EXPECT_EQ(card->GetBasicStatus().GetInt(Damage), 12);
  EXPECT_EQ(card->GetBasicSkills(), Bag("Skill 5, Skill 6").list);
}

// With a condition the replacement is not for good: once the hero's Defense is gone, the next
// update brings card 4 back.
TEST_F(ItemTest, AReplacementFollowsItsCondition) {
  Dummy& hero = AddHero("Defense 1");
  const ItemPtr card = Row(4);
  card->UpdateStatus();
  EXPECT_EQ(card->GetID(), 12);
  hero.status.Clear();
  card->UpdateStatus();
  EXPECT_EQ(card->GetID(), 4);
}

// Card 3 leads to 2 and on to 12. Cards 5 and 6 name each other, so following the chain must stop
// somewhere, and either end is accepted. Card 7 names an absent row and simply stays itself with
// Damage 7.
TEST_F(ItemTest, ChainsOfReplacementsSettleEvenWhenFaulty) {
  const ItemPtr chained = Row(3);
  const ItemPtr first = chained->replaceItem;
  chained->UpdateStatus();
  EXPECT_EQ(chained->GetID(), 12);
  EXPECT_EQ(chained->replaceItem, first);

  EXPECT_THAT(Row(5)->GetID(), testing::AnyOf(5, 6));
  EXPECT_EQ(Row(7)->GetStatus().GetInt(Damage), 7);
}

// The replacement shows as soon as the buff is added, without a separate update. At TurnEnd the
// only charge is used up, the card reverts in both current and basic numbers, and each release
// effect raises its own status event, in order.
TEST_F(ItemTest, ABuffReplacesACardUntilItIsReleased) {
  const ItemPtr card = Row(1);
  card->AddBuff(Authored<Buff>(R"({"times": 1, "releaseTime": "TurnEnd", "effects": ["ReplaceCard 12"],
                                   "releaseEffects": ["Skill 30", "Skill 31"]})"),
                nullptr);
  EXPECT_EQ(card->GetName(), "Grand");

  card->TriggerBuff(kTurnEnd);
  EXPECT_EQ(card->GetName(), "Plain");
  EXPECT_EQ(card->GetStatus().GetInt(Damage), 1);
  EXPECT_EQ(card->GetBasicStatus().GetInt(Damage), 1);
  EXPECT_THAT(raised, ElementsAre(30, 31));
}

// Energy is read from the caster and Target CostEnergy from the card. Without a caster the first
// attempt adds nothing, so one buff remains.
TEST_F(ItemTest, ABuffNeedsItsConditionsOnCasterAndCard) {
  const ItemPtr card = Row(1);
  const auto buff = Authored<Buff>(R"({"applyConditions": "Energy > 0 and Target CostEnergy == 1"})");
  card->AddBuff(buff, nullptr);
  card->AddBuff(buff, &AddUnit("Energy 1"));
  EXPECT_EQ(card->buffs.size(), 1);
}

// Merged buffs act as a stack: one trigger releases the first and leaves 2 of 3. Unmerged ones
// each lose their single charge, and all are gone.
TEST_F(ItemTest, OnlyTheFirstOfMergedBuffsIsStepped) {
  for (const bool merge : {true, false}) {
    const ItemPtr card = Row(1);
    auto buff = Authored<Buff>(R"({"ID": 1, "times": 1, "releaseTime": "TurnEnd"})");
    buff.mergeSameIDBuff = merge;
    for (int i = 0; i < 3; ++i) card->AddBuff(buff, nullptr);
    card->TriggerBuff(kTurnEnd);
    EXPECT_EQ(card->buffs.size(), merge ? 2 : 0);
  }
}

// The handler calls RemoveReleasedBuff() while TriggerBuff() is still raising the release effect.
// The buff must neither fire twice nor be removed by that call; it ends with times back at its
// loopCounter of 2.
TEST_F(ItemTest, ALoopingBuffFiresOnceAndIsRearmedEvenIfItsEffectReentersTheCard) {
  const ItemPtr card = Card(
      R"({"buffs": [{"times": 1, "loopCounter": 2, "releaseTime": "TurnEnd", "releaseEffects": ["Skill 30"]}]})");
  auto& icon = Place<CountingIcon>();
  card->uiEquip = &icon;
  EventManager::OnStatusEvent().Add([&](const Status&) { card->RemoveReleasedBuff(); });

  card->TriggerBuff(kTurnEnd);
  EXPECT_THAT(raised, ElementsAre(30));
  EXPECT_EQ(card->buffs.at(0)->times, 2);
  EXPECT_FALSE(card->buffs.at(0)->isRelease);
  EXPECT_EQ(icon.flashes, 1);
}

// Poison buffs go from the back: 3, then 2 in silence because of its flag, then 1. RemoveAllBuff()
// takes the Fire buff but spares the one without a type, so 5 is never raised.
TEST_F(ItemTest, BuffsAreRemovedByTypeLastFirst) {
  const ItemPtr card = Card(R"({"buffs": [
      {"type": "Poison", "releaseEffects": ["Skill 1"]},
      {"type": "Poison", "releaseEffects": ["Skill 2"], "removeBuffNoReleaseEffects": true},
      {"type": "Poison", "releaseEffects": ["Skill 3"]},
      {"type": "Fire", "releaseEffects": ["Skill 4"]},
      {"releaseEffects": ["Skill 5"]}]})");
  card->RemoveBuffType(BuffType::Poison);
  EXPECT_THAT(raised, ElementsAre(3, 1));
  card->RemoveAllBuff();
  EXPECT_THAT(raised, ElementsAre(3, 1, 4));
  EXPECT_EQ(card->buffs.size(), 1);
}

// The cost is 5 * 50% = 2.5, rounded to 2. Two queued cards at 1 each bring the need to 4, so
// Energy 3 is too little.
TEST_F(ItemTest, CostsAreRoundedAndQueuedCardsCount) {
  Dummy& hero = AddHero("Energy 2");
  const ItemPtr card = Card(R"({"effects": ["CostEnergy 5, CostEnergy *50%"]})");
  EXPECT_TRUE(card->IsEnergySatisfied());

  board.queued = {Row(1), Row(1)};
  hero.status = Bag("Energy 3");
  EXPECT_FALSE(card->IsPlayingCardsEnergySatisfied());
  hero.status = Bag("Energy 4");
  EXPECT_TRUE(card->IsPlayingCardsEnergySatisfied());

  // The hero's entry joins the card's before the percentage: (5 + 1) * 50% = 3, more than the 2
  // available.
  hero.status = Bag("Energy 2, CostEnergy 1");
  EXPECT_FALSE(card->IsUseConditionsSatisfied(nullptr)) << "the hero's own entries raise the cost";
  ProvideContent(engine, {{"tables/ItemDB.json", R"({"isEnergyRestriction": false})"}});
  EXPECT_TRUE(card->IsUseConditionsSatisfied(nullptr));
}

// Row 2 is judged by its replacement's condition, Defense > 0, which the hero lacks and the pool
// supplies.
TEST_F(ItemTest, UseConditionsSeeThePoolAndAreRelaxedForConsuming) {
  AddHero("CannotUseAttackCard, CurHandCardCount 1");
  const Status pool = Bag("Defense 1");
  EXPECT_FALSE(Row(2)->IsUseConditionsSatisfied(nullptr));
  EXPECT_TRUE(Row(2)->IsUseConditionsSatisfied(&pool));

  // The hero fails both use conditions, and passing true waives them.
  const ItemPtr card = Card(R"({"useConditions": "CurHandCardCount >= 5 and CannotUseAttackCard == 0",
                                "triggerConditions": "CurHandCardCount == 1"})");
  EXPECT_FALSE(card->IsPlayingConditionsSatisfied(nullptr, false));
  EXPECT_TRUE(card->IsPlayingConditionsSatisfied(nullptr, true));
  EXPECT_TRUE(card->isTriggerConditionsSatisfied());
  // A card without trigger conditions does not count as satisfied, unlike an empty Conditions
  // object, which holds.
  EXPECT_FALSE(Row(1)->isTriggerConditionsSatisfied());
}

// Effects and buffs are copied so that changes to one card do not reach the other, and the clone's
// numbers start empty until it is updated. shared_from_this() must yield the clone's own pointer,
// not the original's.
TEST_F(ItemTest, ACloneSharesOnlyTheReplacement) {
  const ItemPtr card = Row(2);
  card->AddBuff(Buff(), nullptr);
  const ItemPtr clone = card->Clone();
  EXPECT_EQ(clone->replaceItem, card->replaceItem);
  EXPECT_NE(clone->effects[0], card->effects[0]);
  EXPECT_NE(clone->buffs[0], card->buffs[0]);
  EXPECT_EQ(clone->GetStatus().Count(), 0);
  EXPECT_EQ(clone->shared_from_this(), clone);
}

TEST_F(ItemTest, TheTableAnswersNothingForAnAbsentRow) {
  const ItemDB& table = ItemDB::LoadDB();
  // The IDs lie below the rows, in a gap between them and past the highest ID, 12.
  for (const int ID : {-1, 8, 13}) {
    EXPECT_EQ(table.GetItemByID(ID), nullptr);
    EXPECT_EQ(table.GetIndexByItemID(ID), -1);
  }
  // Rows without a type count as Attack. Card 12 is a Skill and is passed over, so card 2 has
  // index 1 there although it is the third row.
  EXPECT_EQ(table.GetAbilityItemIndexByID(CardAbilityType::Attack, 2), 1);
  EXPECT_EQ(table.GetAbilityItemByIndex(CardAbilityType::Skill, 0), table.GetItemByID(12));
  EXPECT_EQ(table.GetAbilityItemByIndex(CardAbilityType::Skill, 1), nullptr);
}

}  // namespace
}  // namespace tavrin
