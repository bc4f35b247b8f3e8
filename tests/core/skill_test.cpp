/*
 * Tests the life of a buff, from stepping, timing and release to its clones and visual, and how a
 * skill hands buffs to units. Buff rows are authored from JSON and cloned before use, so a clone's
 * links to its effects and caster do not leak into the row. Skill::Trigger() filters buffs by
 * moment, spends draws from the known stream and adds what passes to the self or target unit. The
 * order and number of those draws are part of the expected behaviour.
 */
#include "core/model/skill.h"

#include "board.h"
#include "core/events/event_manager.h"
#include "engine/log.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

constexpr TriggerTime kAttack{UnitType::Self, TriggerState::Attack};
constexpr TriggerTime kTurnEnd{UnitType::Self, TriggerState::TurnEnd};

using BuffTest = BoardTest;
using SkillTest = BoardTest;

// Both signs count toward zero, as in 2, 1, 0 and -2, -1, 0. A further TurnEnd leaves the count at
// 0. The release and reset moments are the same here, yet the loop counter of 5 never takes over.
TEST_F(BuffTest, StepsTowardZeroFromEitherSide) {
  for (const int times : {2, -2}) {
    auto buff = Authored<Buff>(R"({"releaseTime": "TurnEnd", "resetTime": "TurnEnd", "loopCounter": 5})");
    buff.times = times;
    EXPECT_FALSE(buff.Trigger(kAttack));
    EXPECT_TRUE(buff.Trigger(kTurnEnd));
    EXPECT_EQ(buff.times, times / 2);
    EXPECT_FALSE(buff.isRelease);
    buff.Trigger(kTurnEnd);
    EXPECT_TRUE(buff.Trigger(kTurnEnd));
    EXPECT_EQ(buff.times, 0);
    EXPECT_TRUE(buff.isRelease);
  }
}

TEST_F(BuffTest, IsResetToItsLoopCounter) {
  auto buff = Authored<Buff>(R"({"times": 1, "resetTime": "Attack", "loopCounter": 5})");
  EXPECT_TRUE(buff.Trigger(kAttack));
  EXPECT_EQ(buff.times, 5);
  EXPECT_EQ(buff.timer, 5);
}

// The elapsed 0.25 is taken off before rounding: 2.5 becomes 2, 3.5 becomes 4, and 0.4 becomes 0,
// which releases the buff. For 3.25 the count stays at 3, and the return value reports no change.
TEST_F(BuffTest, ItsTimerRoundsHalvesToEven) {
  for (const auto& [timer, times] : {std::pair(2.75f, 2), {3.75f, 4}, {3.25f, 3}, {0.65f, 0}}) {
    Buff buff;
    buff.times = 3;
    buff.timer = timer;
    EXPECT_EQ(buff.UpdateTimer(0.25f), times != 3) << timer;
    EXPECT_EQ(buff.times, times) << timer;
    EXPECT_EQ(buff.isRelease, times == 0) << timer;
  }
}

// With three stacks, Square gives 2^3 = 8 or 800%, MultiAdd gives 3 + 1 = 4 or 400%, and
// ToPercentAdd with x5 gives 3 * 5 = 15%. Entries that do not refer to the stacks pass through
// unchanged.
TEST_F(BuffTest, FillsItsStacksIntoCopiesOfItsEffects) {
  auto buff = Authored<Buff>(R"({"times": 3, "effects": [
      "Damage CurBuffTimes, Damage CurBuffTimesSquare, Damage CurBuffTimesMultiAdd",
      "Damage CurBuffTimesToPercentAdd x5, Damage Defense"]})");
  EXPECT_EQ(MergeEntries(buff.GetEffects()).list,
            Bag("Damage 3, Damage *800%, Damage *400%, Damage +15% x5, Damage Defense").list);
  // The placeholders are filled anew from the current count, which works only if the first call
  // left the originals alone. A count of -1 gives 100% for Square, not 2^-1 = 50%, and 0% for
  // MultiAdd.
  buff.times = -1;
  EXPECT_EQ(buff.GetEffects()[0]->status.list, Bag("Damage -1, Damage *100%, Damage *0%").list);
}

// The row's half-spent timer of 1.2 is not inherited; the clone starts from its times of 5. Owner
// and caster are set on the clone's own effects, and those of the row stay unlinked.
TEST_F(BuffTest, ACloneOwnsItsEffectsAndRestartsItsTimer) {
  auto row = Authored<Buff>(R"({"times": 5, "effects": ["Damage"], "releaseEffects": ["Damage"]})");
  row.timer = 1.2f;
  const BuffPtr clone = row.Clone();
  clone->SetSpellcaster(&AddUnit(""));
  EXPECT_EQ(clone->timer, 5);
  EXPECT_EQ(clone->releaseEffects[0]->ownerBuff.lock(), clone);
  EXPECT_TRUE(row.effects[0]->ownerBuff.expired());
  EXPECT_FALSE(row.effects[0]->spellcaster);
}

// A buff that never had a caster is not released, while one whose caster has been destroyed is.
// The two cases must stay distinguishable although neither has a live caster to ask.
TEST_F(BuffTest, EndsWithItsCasterEvenOnceHeIsGone) {
  auto buff = Authored<Buff>(R"({"releaseWhenSpellcasterDies": true})");
  EXPECT_FALSE(buff.IsReleased());
  auto& caster = Place<Dummy>();
  buff.SetSpellcaster(&caster);
  EXPECT_FALSE(buff.IsReleased());
  caster.dead = true;
  EXPECT_TRUE(buff.IsReleased());
  caster.GetNode().Destroy();
  engine.Frame(0);
  EXPECT_TRUE(buff.IsReleased());
}

TEST_F(BuffTest, HandsItsVisualToANewBuffOfItsType) {
  const auto row = Authored<Buff>(R"({"type": "Fire", "effectObject": "flames"})");
  const BuffPtr older = row.Clone();
  older->ShowBuffEffect({}, AddUnit(""));
  EXPECT_FALSE(older->Clone()->shownEffect) << "an inherited buff must not end the original's visual";
  // Taking the visual moves it, so a single buff owns it at any time and the older one can end
  // without removing it. A buff without the type gets nothing.
  const BuffPtr newer = row.Clone();
  EXPECT_FALSE(Buff().TakeEffectFromSameType({older}));
  EXPECT_TRUE(newer->TakeEffectFromSameType({older}));
  EXPECT_EQ(newer->shownEffect->name, "flames");
  EXPECT_FALSE(older->shownEffect);
}

// The stream's first draws are 48, 60, 69, 19 and 37.
TEST_F(SkillTest, AppliesTheMomentsBuffsWithADrawForEach) {
  Dummy& self = AddUnit("");
  Dummy& target = AddUnit("");
  auto skill = Authored<Skill>(R"({"buffList": [
      {"ID": 1, "applyTime": "Attack", "applyChance": 48},
      {"ID": 2, "applyTime": "Attack", "applyChance": 59},
      {"ID": 3, "applyTime": "Attack", "applyTarget": "Self"},
      {"ID": 4, "applyTime": "Attack", "applyConditions": "Target Defense > 0"},
      {"ID": 5, "applyTime": "TurnEnd"}]})");
  // The four Attack buffs cost one draw each, even the third, which names no chance, and the
  // fourth, whose condition fails. The draw 48 passes 48, while 60 fails 59. The TurnEnd buff
  // costs none.
  skill.Trigger(&self.status, &target.status, kAttack);
  EXPECT_THAT(target.addedBuffs, ElementsAre(1));
  EXPECT_THAT(self.addedBuffs, ElementsAre(3));
  EXPECT_EQ(DrawsMade(), 4);

  // A target that refuses new buffs gets nothing, and a missing target is passed over.
  target.cannotAddNewBuff = true;
  skill.Trigger(&self.status, &target.status, kTurnEnd);
  skill.Trigger(&self.status, nullptr, kTurnEnd);
  EXPECT_THAT(target.addedBuffs, ElementsAre(1));
}

// Of two buffs the first draw picks the first, and the third draw the second.
TEST_F(SkillTest, ConsidersOnlyTheBuffThatWasDrawn) {
  Dummy& target = AddUnit("");
  auto skill = Authored<Skill>(R"({"applyOnlyOneRandomBuff": true,
      "buffList": [{"ID": 1, "applyTime": "Attack"}, {"ID": 2, "applyTime": "TurnEnd"}]})");
  // The first call spends two draws, one to pick buff 1 and one for its chance. The second call
  // picks buff 2, whose moment does not match, and ends there without trying the other buff, which
  // makes three in all.
  skill.Trigger(nullptr, &target.status, kAttack);
  skill.Trigger(nullptr, &target.status, kAttack);
  EXPECT_THAT(target.addedBuffs, ElementsAre(1));
  EXPECT_EQ(DrawsMade(), 3);
}

TEST_F(SkillTest, LogsTheBuffsThatItGivesAndTheTurnsOfItsUnits) {
  Dummy& target = AddUnit("");
  target.name = "UnitName1";
  SetDebugLog(true);
  testing::internal::CaptureStderr();
  Authored<Skill>(R"({"name": "SkillName1", "buffList": [{"name": "BuffName1"}]})")
      .Trigger(nullptr, &target.status, kAlwaysOn);
  LogTurnStart(target);
  const std::string log = testing::internal::GetCapturedStderr();
  SetDebugLog(false);
  // The skill's name is printed as authored, while the buff and unit names come out as "Miss
  // Value" here.
  EXPECT_THAT(log,
              testing::EndsWith("ApplyBuff \ntavrin: debug: Skill SkillName1 add buff Miss Value to Miss "
                                "Value\ntavrin: debug: 发TurnStartMiss Value\n"));
}

// The plain effect gets no owner, only the one that names a moment does. A clone of the skill
// starts without a card. GetAttribute() adds both effects, 1 + 2 = 3, whatever their moment.
TEST_F(SkillTest, ItsCardOwnsOnlyTheEffectsOfMoments) {
  const auto row = Authored<Skill>(R"({"effects": ["Damage 1", "on Attack: Damage 2"]})");
  const SkillPtr skill = row.Clone();
  const ItemPtr card = Card("{}");
  skill->setOwnerItem(card);
  EXPECT_TRUE(skill->effects[0]->ownerItem.expired());
  EXPECT_EQ(skill->effects[1]->ownerItem.lock(), card);
  EXPECT_TRUE(row.effects[1]->ownerItem.expired());
  EXPECT_EQ(skill->Clone()->ownerItem, nullptr);
  EXPECT_EQ(skill->GetAttribute(AttributeType::Damage), 3);
}

}  // namespace
}  // namespace tavrin
