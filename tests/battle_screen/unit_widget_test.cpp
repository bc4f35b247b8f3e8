/*
 * Checks what is drawn around a unit: its health bar, rising numbers and hints, speech bubble,
 * buffs, intent and tooltips. Most tests call the widget's Show methods directly, let a set time
 * pass and read the result from the scene by node path. The layout tests instead go through
 * AnyTextTouches, which steps the battle frame by frame and compares rectangles. One test follows
 * damage and block from the widgets into the score.
 */
#include <gmock/gmock.h>

#include "battle/units/camp_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/practice_battle.h"
#include "battle_screen/units/buff_row.h"
#include "battle_screen/units/ui_bar.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "engine/record_json.h"
#include "engine/ui/text.h"
#include "run/score/score_manager.h"
#include "support/inline_content.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using namespace practice;

class UnitWidget : public testing::Test {
 protected:
  // Gives an empty string both for a missing node and for one without text, so comparing with ""
  // means that nothing is to be read there.
  std::string Shown(std::string_view path) const {
    const Node* node = battle.FindNode(path);
    return node ? node->Get<Text>()->GetText() : "";
  }

  Battle battle{{}, {kRat}};
  // Bound to the rat's widget, so it has to be declared after the battle that creates it.
  UnitView& widget = *battle.Foe().uiFightUnit;
};

TEST_F(UnitWidget, TheBarTrailsALossAndAlwaysEndsOnTheLastValue) {
  const UIBar& bar = *widget.GetNode().GetInChildren<UIBar>();
  // 3 of 12 is a quarter. The fill is there within 0.25 seconds, while the trail is still on its
  // way down, at about 0.75.
  widget.ShowHPBar(3, 12, true);
  battle.Run(0.25f);
  EXPECT_EQ(bar.Fill(), 0.25f);
  EXPECT_NEAR(bar.Trail(), 0.75f, 0.05f);

  widget.ShowHPBar(3, 6, true);
  battle.Run(1);
  EXPECT_EQ(Shown("Health/Value"), "3 / 6");
  EXPECT_EQ(bar.Trail(), 0.5f);

  // Four losses at once are shown one after another: 0.2 seconds later the label has reached 4,
  // the second of them, and not yet the last.
  for (const float health : {5, 4, 3, 2}) widget.ShowHPBar(health, 6, true);
  battle.Run(0.2f);
  EXPECT_EQ(Shown("Health/Value"), "4 / 6");
  // A maximum of zero must give an empty bar. Dividing 0 by 0 would yield NaN, which equals
  // nothing and would fail the check on Fill.
  widget.ShowHPBar(0, 0, true);
  battle.Run(1);
  EXPECT_EQ(Shown("Health/Value"), "0 / 0");
  EXPECT_EQ(bar.Fill(), 0);
}

TEST_F(UnitWidget, NumbersRiseOneAfterAnotherAndTheirWidgetsAreReused) {
  const Node& layer = battle.screen.floatingTexts.GetNode();
  battle.Run(1.5f);
  for (int volley = 0; volley < 2; ++volley) {
    for (const char* number : {"1", "2", "3"}) widget.ShowDamage(number, kDamageColor);
    // The numbers were all asked for at the same moment, yet they are expected in turn at 0, 0.17
    // and 0.34 seconds.
    for (const char* number : {"1", "2", "3"}) {
      EXPECT_EQ(Shown("Damage/Info"), number);
      battle.Run(0.17f);
    }
    battle.Run(1);
    EXPECT_EQ(Shown("Damage/Info"), "");
  }
  // Six numbers have risen in two volleys. Three widgets in the layer mean that the second volley
  // took over those of the first.
  EXPECT_EQ(layer.ChildCount(), 3);
}

// Follows every number and hint that rises from a unit, and answers whether one ever touched `kept`.
bool AnyTextTouches(Battle& battle, const std::function<Rect()>& kept) {
  bool touched = false;
  // The check comes before the step, so the state at the call counts as well as the frames after
  // it.
  for (int frame = 0; frame < 120; ++frame) {
    for (const Node& text : battle.screen.floatingTexts.GetNode().Children()) {
      // Finished texts stay in the layer as hidden children waiting for reuse, and their old
      // positions must not count.
      if (!text.IsActive()) continue;
      for (const char* part : {"Info", "Icon"}) {
        const Node& drawn = *text.FindChild(part);
        // kept() is called afresh for each visible part, so an area that moves or disappears
        // meanwhile is followed. A touch in a single frame is enough, since the flag is never
        // cleared.
        touched |= drawn.IsActive() && drawn.GlobalRect().Overlaps(kept());
      }
    }
    battle.Step();
  }
  return touched;
}

// Numbers and hints rise clear of what a unit says, and of the health that the Death wears over his head.
TEST_F(UnitWidget, RisingTextsLeaveTheBubbleAndTheDeathsHealthReadable) {
  UnitView& hero = *battle.Hero().uiFightUnit;
  hero.ShowDialog("Not a step further.", false);
  for (const char* number : {"4", "12"}) hero.ShowDamage(number, kDamageColor);
  EXPECT_FALSE(AnyTextTouches(battle, [&] {
    const Node& bubble = *battle.FindNode("Speech/Bubble");
    // Once the bubble has closed, an empty rectangle stands for it, as there is nothing left to
    // keep clear of.
    return bubble.IsActiveInScene() ? bubble.GlobalRect() : Rect{};
  }));

  // A line said while a number is already rising keeps it beneath the bubble too.
  battle.Run(2);
  hero.HideDialog();
  hero.ShowDamage("4", kDamageColor);
  // Puts the number in mid-air before the bubble opens, the reverse of the order above.
  battle.Run(0.3f);
  hero.ShowDialog("I hear a second pair of footsteps.", false);
  EXPECT_FALSE(AnyTextTouches(battle, [&] {
    const Node& bubble = *battle.FindNode("Speech/Bubble");
    return bubble.IsActiveInScene() ? bubble.GlobalRect() : Rect{};
  }));

  // Death is not among the foes this battle opens with, so he has to be created before bossDeath
  // is read.
  CampManager::GetInstance()->CreateDeath();
  UnitView& death = *CampManager::GetInstance()->bossDeath->uiFightUnit;
  death.ShowDamage("9", kDamageColor);
  death.ShowBuffHint("Poison", {});
  const Node& health = *death.GetNode().FindChild("Health");
  EXPECT_FALSE(AnyTextTouches(battle, [&health] {
    const Rect value = health.FindChild("Value")->GlobalRect();
    // The value is a separate node that may stick out of the bar, so both its corners are added to
    // make one area that covers the two.
    return health.GlobalRect().Including(value.min).Including(value.max);
  }));
}

// A squat foe's intent hangs low over it, yet the numbers that rise from it keep clear of the intent.
TEST(ASquatFoe, KeepsItsIntentReadableUnderRisingTexts) {
  Battle battle{{}, {kCrab}};
  UnitView& crab = *battle.Foe().uiFightUnit;
  battle.Run(1.5f);
  const Node& intent = *crab.GetNode().FindChild("Intent");
  // Without a visible intent, the overlap check below would prove nothing.
  ASSERT_TRUE(intent.IsActive());
  // Three numbers and a hint at once make the texts stack, which is where they are most likely to
  // run into the intent.
  for (const char* number : {"6", "12", "18"}) crab.ShowDamage(number, kDamageColor);
  crab.ShowBuffHint("Weak", {});
  EXPECT_FALSE(AnyTextTouches(battle, [&intent] {
    const Rect number = intent.FindChild("Number")->GlobalRect();
    return intent.FindChild("Icon")->GlobalRect().Including(number.min).Including(number.max);
  }));
}

// However quickly the blows come, the numbers stack up above a foe's health and never on it.
TEST(AVolley, RisesClearOfTheFoesHealth) {
  // A rat and the squat crab each get a new battle, so no texts from one are still rising over the
  // other.
  for (const Figure figure : {kRat, kCrab}) {
    Battle battle{{}, {figure}};
    UnitView& foe = *battle.Foe().uiFightUnit;
    battle.Run(1.5f);
    for (const char* number : {"3", "6", "9"}) foe.ShowDamage(number, kDamageColor);
    const Node& health = *foe.GetNode().FindChild("Health");
    EXPECT_FALSE(AnyTextTouches(battle, [&health] {
      const Rect value = health.FindChild("Value")->GlobalRect();
      return health.GlobalRect().Including(value.min).Including(value.max);
    })) << figure;
  }
}

// The first half lists what must leave the score alone, the second what must count, with the same
// amounts in both.
TEST_F(UnitWidget, BlowsToFoesAndTheHerosBlockFeedTheScore) {
  ScoreManager& score = CurrentStage().Managers().Add<ScoreManager>();
  score.LoadScore(ToJson(Authored<ScoreDB>(R"({"scores": [
      {"conditions": [{"achieveType": "DamagePoint", "goValue": 7, "updateValueType": "GreaterCover"}]},
      {"conditions": [{"achieveType": "GetDefense", "goValue": 5, "updateValueType": "GreaterCover"}]}]})")));
  // Refers to the manager's own rows, so the values read further down are the current ones.
  const std::vector<Score>& rows = score.GetScoreDB().scores;

  battle.Hero().ShowDamage("7", kDamageColor);
  // Equal to the goal of 7 but for the mark behind it: a text that is not a plain number earns
  // nothing. The hit on the hero and the foe's block before and after it must not count either.
  widget.ShowDamage("7!", kDamageColor);
  battle.Foe().SetBasicAttribute(AttributeType::Defense, 5);
  widget.ShowDefense();
  EXPECT_EQ(rows[0].value + rows[1].value, 0);

  // A blow of exactly 7 to a foe and a block of exactly 5 for the hero reach their goals, so
  // meeting the value is enough.
  widget.ShowDamage("7", kDamageColor);
  battle.Hero().SetBasicAttribute(AttributeType::Defense, 5);
  battle.Hero().ShowDefense();
  EXPECT_EQ(rows[0].value, 1);
  EXPECT_EQ(rows[1].value, 1);
}

TEST_F(UnitWidget, ALineGivesWayToTheNextAfterASecond) {
  widget.ShowDialog("first", false);
  widget.ShowDialog("second", false);
  widget.ShowDialog("second", false);
  // The pauses add up to readings at 0.9, 1.1, 2.9 and 3.2 seconds. The first line gives way at
  // about one second because another is waiting, and the last stays longer. The bubble is gone by
  // 3.2 although "second" was said twice.
  for (const auto& [seconds, line] :
       {std::pair{0.9f, "first"}, {0.2f, "second"}, {1.8f, "second"}, {0.3f, ""}}) {
    battle.Run(seconds);
    EXPECT_EQ(Shown("Speech/Line"), line);
  }
}

// A bubble's text has room for three lines of full size. Even the smallest type would hold this rambling
// in that room, so a bubble taller than the room shows that the shrinking stopped at its floor.
TEST_F(UnitWidget, ALongLineShrinksNoFurtherThanItsFloorAndItsBubbleHoldsIt) {
  constexpr float kRoomHeight = 104;
  std::string rambling;
  for (int word = 0; word < 60; ++word) rambling += "rambling ";
  for (const auto& [said, shrinks] : {std::pair{rambling, true}, {std::string("Hm."), false}}) {
    widget.ShowDialog(said, false);
    const Text& line = *battle.FindNode("Speech/Line")->Get<Text>();
    // A fitted height below the preferred one means that the type was shrunk. The short line must
    // stay at full size.
    EXPECT_EQ(line.FittedSize().y < line.PreferredHeight(), shrinks) << said;
    EXPECT_EQ(line.FittedSize().y > kRoomHeight, shrinks) << said;
    EXPECT_GT(battle.FindNode("Speech/Bubble")->size.y, line.FittedSize().y);
    // Long enough for the line to go away, so that the next one does not have to wait behind it.
    battle.Run(3);
  }
}

TEST_F(UnitWidget, BuffsAndIntentAreShownAndExplained) {
  // Only the first buff asks to be displayed, so one icon appears. Its count of -3 is shown
  // without the sign.
  for (const char* json :
       {R"({"ID": 1, "times": -3, "isDisplay": true, "type": "DeBuff"})", R"({"ID": 2, "times": 1})"}) {
    battle.Foe().AddBuff(Authored<Buff>(json), battle.Hero().GetStatus());
  }
  EXPECT_EQ(widget.GetNode().GetAllActive<UIBuff>().size(), 1);
  EXPECT_EQ(Shown("Buff/Times"), "3");
  // The rat's intent shows the 2 damage of Skill 200.
  EXPECT_EQ(Shown("Intent/Number"), "2");

  const Node& tooltips = battle.screen.hub.infosT;
  // Moving from part to part must leave one tooltip each time, so the previous one has to go when
  // the next opens.
  for (const char* part : {"Buff", "Intent", "Body"}) {
    battle.Hover(*widget.GetNode().FindChild(part));
    EXPECT_EQ(tooltips.ChildCount(), 1) << part;
  }
  battle.Hover(*widget.GetNode().FindChild("Buff"));
  // The same ID as the buff under the pointer, so its count changes and the explanation on display
  // no longer fits.
  battle.Foe().AddBuff(Authored<Buff>(R"({"ID": 1, "times": -1, "isDisplay": true, "type": "DeBuff"})"),
                       battle.Hero().GetStatus());
  battle.Step(2);
  EXPECT_EQ(tooltips.ChildCount(), 0) << "the count has changed under the explanation";

  battle.Hover(*widget.GetNode().FindChild("Body"));
  // The pointer has not moved, so the tooltip has to close because its unit is dismissed and not
  // because the pointer left.
  widget.Dismiss();
  battle.Step(2);
  EXPECT_EQ(tooltips.ChildCount(), 0);
}

}  // namespace
}  // namespace tavrin
