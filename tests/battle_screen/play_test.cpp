/*
 * Plays cards through the pointer, as a player would, and checks the outcome both in the game's
 * state and on the screen. The Playing tests run with mouse and finger, set right after the battle
 * is built; the others use the default pointer. Plays and answers only start something, so a test
 * settles the board or awaits a condition before it looks at the result. The numbers rest on a few
 * constants: 3 energy a turn, an opening hand of five, strikes that cost 1 and deal 6, guards that
 * give 5 block.
 */
#include <gmock/gmock.h>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/target_arrow.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/equipment_bar.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/hud/life_counter.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/practice_battle.h"
#include "core/text/lang.h"
#include "dev/bot/tactics.h"
#include "engine/ui/text.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_button.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using namespace practice;

// A missing node yields a placeholder instead of a crash, so a failed comparison tells that
// nothing was shown. A node that is found must carry a Text.
std::string TextAt(const Driver& driver, std::string_view path) {
  const Node* node = driver.FindNode(path);
  return node ? node->Get<Text>()->GetText() : "(not shown)";
}

// Every test here is played once with a mouse and once with a finger.
class Playing : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(With, Playing, testing::Bool(),
                         [](const auto& info) { return info.param ? "Finger" : "Mouse"; });

TEST_P(Playing, AWholeBattleIsWonAndTheNextStartsClean) {
  Battle battle({kStrike, kStrike, kArmour, kGuard, kStrike, kStrike}, {kRat, kRat});
  battle.touch = GetParam();
  EXPECT_EQ(battle.panel.hud.life.Shown(), 16);
  EXPECT_EQ(battle.panel.hud.ShownEnergy(), 3);

  battle.hands.UseHeroSkill();
  battle.Settle();
  // The opening five and the one card drawn by the skill.
  EXPECT_EQ(battle.piles.handCards.size(), 6);
  battle.PlayAndSettle(kArmour);
  battle.PlayAndSettle(kStrike, &battle.Foe(1));
  EXPECT_EQ(battle.Foe(0).GetAttribute(AttributeType::HealthPoint), 12);
  // A rat has 12 health, so one strike leaves 6 and the next one finishes it.
  EXPECT_EQ(battle.Foe(1).GetAttribute(AttributeType::HealthPoint), 6);
  battle.PlayAndSettle(kStrike, &battle.Foe(1));
  // The two strikes cost 2 of the 3 energy; the skill and the armour take 1 between them.
  EXPECT_EQ(battle.panel.hud.ShownEnergy(), 0);

  battle.hands.EndTurn();
  battle.Settle();
  // 16 less 3 less 2; the card drawn by the skill costs no life.
  EXPECT_EQ(battle.panel.hud.life.Shown(), 11) << "three cards played, and two bitten off";

  battle.PlayAndSettle(kGuard);
  EXPECT_EQ(battle.panel.hud.block.Shown(), 5);
  battle.PlayAndSettle(kStrike, &battle.Foe());
  battle.hands.Play(battle.InHand(kStrike), &battle.Foe());
  // Awaited rather than settled, because this strike takes the last rat from 6 to 0 and the panel
  // goes away with the battle.
  battle.Await("the end", [&] { return battle.skirmish.BattlesEnded() == 1; });
  EXPECT_EQ(battle.FindNode("FightPanel"), nullptr);

  battle.skirmish.Fight();
  battle.Settle();
  EXPECT_EQ(battle.panel.GetNode().GetAllActive<UIFightItem>().size(), 5);
  // The 5 block from the last turn of the won battle must not carry over.
  EXPECT_EQ(battle.panel.hud.block.Shown(), 0);
}

// The deck's order matters: the first five cards form the hand, and the clock and the second
// strike stay in the draw pile. Fetch takes out the clock, so the hero skill later draws that
// strike.
TEST_P(Playing, EveryKindOfQuestionIsAnsweredOnTheWayToAWin) {
  Battle battle({kGamble, kMarkOne, kFetch, kStrike, kGuard, kClock, kStrike}, {kRat}, kBurner);
  battle.touch = GetParam();

  battle.PlayAndAwaitQuestion(kGamble);
  battle.hands.AnswerPrompt(true);
  battle.Settle();
  EXPECT_EQ(battle.panel.hud.block.Shown(), 5);

  battle.PlayAndAwaitQuestion(kFetch);
  const UIItemPanel& grid = *battle.screen.hub.uiItemPanel;
  // A slot stands for all copies of one card, so its first copy tells which card it is. The slot's
  // place in the list is also the number of its widget.
  const auto clock =
      std::ranges::find(grid.Slots(), kClock, [](const ItemUIInfo& slot) { return slot.copies.front()->ID; });
  ASSERT_NE(clock, grid.Slots().end());
  battle.Click(grid.WidgetAt(static_cast<int>(clock - grid.Slots().begin()))->GetNode());
  battle.Settle();
  ASSERT_EQ(battle.piles.GetCardsByID(UnitType::HandCard, kClock).size(), 1);

  battle.PlayAndAwaitQuestion(kMarkOne);
  battle.hands.Pick(battle.InHand(kGuard));
  battle.hands.Confirm();
  battle.Settle();
  // The guard can be consumed here because it was picked for the mark just before.
  ASSERT_TRUE(battle.hands.Consume(battle.InHand(kGuard)));
  battle.Settle();
  battle.hands.UseHeroSkill();
  battle.Settle();
  EXPECT_EQ(battle.piles.GetCardsByID(UnitType::HandCard, kStrike).size(), 2);

  battle.PlayAndSettle(kStrike, &battle.Foe());
  battle.PlayAndSettle(kClock);
  // Nobody ends the turn here; the played clock has to do it.
  battle.Await("the clock to end the turn", [&] { return battle.game.curTurn == 2; });
  battle.Settle();
  EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 6);

  // The rat is down to 6, so the second strike wins.
  battle.hands.Play(battle.InHand(kStrike), &battle.Foe());
  battle.Await("the end", [&] { return battle.skirmish.BattlesEnded() == 1; });
  EXPECT_EQ(battle.FindNode("FightPanel"), nullptr);
}

TEST_P(Playing, AClickReturnsACardWhereverOnItThePointerIs) {
  Battle battle({kGuard});
  battle.touch = GetParam();
  const UIFightItem& card = *battle.panel.hand.Cards()[2];
  battle.Click(card.GetNode());
  battle.Settle();
  // A finger does not hover, so only the mouse can find the card enlarged before it presses.
  if (!battle.touch) {
    // The enlarged card reaches far above the height at which a drag would play it.
    battle.Step(2);
    battle.Glide(card.Position() + Vec2{0, 200});
    battle.Press();
    // Makes sure that the press really took the card; otherwise the hand would be unchanged for
    // the wrong reason.
    ASSERT_TRUE(card.IsHeld());
    battle.Release();
    battle.Settle();
  }
  EXPECT_EQ(battle.piles.handCards.size(), 5);
  EXPECT_EQ(battle.screen.GetSelectedUICard(), nullptr);
}

TEST_P(Playing, AnAimedCardNeedsAFoeUnderThePointer) {
  Battle battle({kStrike});
  battle.touch = GetParam();
  battle.hands.Lift(battle.InHand(kStrike), &battle.Foe());
  // The arrow and the mark on the foe are looked at only after a frame has taken up the new
  // pointer position.
  battle.Step();
  EXPECT_TRUE(battle.panel.arrow.IsLit());
  EXPECT_NE(battle.FindNode("Unit/Target"), nullptr);

  battle.Glide(battle.Hero().uiFightUnit->GetNode().GlobalPosition());
  // Over the hero the line is still drawn, as the card is still held, but it is unlit and no unit
  // is marked. Releasing there spends nothing.
  EXPECT_TRUE(battle.panel.arrow.HaveLine());
  EXPECT_FALSE(battle.panel.arrow.IsLit());
  EXPECT_EQ(battle.FindNode("Unit/Target"), nullptr);

  battle.Release();
  battle.Settle();
  EXPECT_FALSE(battle.panel.arrow.HaveLine());
  EXPECT_EQ(battle.Energy(), 3);
}

TEST_P(Playing, TheHeroSaysWhyACardIsRefused) {
  // The same card is refused with a different line depending on the hero, so hero and card are
  // both part of a case.
  const std::tuple<int, Card, const char*> cases[] = {
      {kKnight, kDear, "PopupDesc8"}, {kBurner, kDear, "PopupDesc12"}, {kKnight, kForbidden, "PopupDesc9"}};
  for (const auto& [hero, card, line] : cases) {
    Battle battle({card}, {kWall}, hero);
    battle.touch = GetParam();
    EXPECT_FALSE(battle.panel.hand.WidgetOf(battle.InHand(card))->IsCursorActive());
    // The guard in the same hand shows that the refusal concerns the one card and not the whole
    // hand.
    EXPECT_TRUE(battle.panel.hand.WidgetOf(battle.InHand(kGuard))->IsCursorActive());
    EXPECT_FALSE(battle.hands.Play(battle.InHand(card)));
    EXPECT_EQ(TextAt(battle, "Speech/Line"), Lang::GetValue(line));
    battle.Settle();
  }
}

// Both heroes try the same card. The burner goes from 3 to 4 energy and the card lies in the
// sacrifice; for the knight the attempt returns false and changes neither.
TEST_P(Playing, OnlyAHeroWhoBurnsCardsGainsEnergyFromThem) {
  for (const int hero : {kBurner, kKnight}) {
    Battle battle({kDear}, {kWall}, hero);
    battle.touch = GetParam();
    EXPECT_EQ(battle.hands.Consume(battle.InHand(kDear)), hero == kBurner);
    battle.Settle();
    EXPECT_EQ(battle.panel.hud.ShownEnergy(), hero == kBurner ? 4 : 3);
    EXPECT_EQ(battle.piles.sacrificeCards.size(), hero == kBurner ? 1 : 0);
  }
}

TEST_P(Playing, EveryCardOfAFullHandComesUpAsThePointerCrossesIt) {
  Battle battle({});
  // Fills the hand from five to ten cards by a skill fired directly, without a pointer or the
  // hero's button.
  battle.game.FireSkill(battle.Hero(), Data::Command(DataType::Skill, 101, 1), nullptr, nullptr);
  battle.Settle();
  const auto& cards = battle.panel.hand.Cards();
  ASSERT_EQ(cards.size(), 10);

  battle.touch = GetParam();
  for (const UIFightItem* card : cards) {
    battle.hands.Inspect(card->item);
    EXPECT_EQ(card->GetNode().scale.x, 2);
    // A finger inspects by staying down, so it has to be lifted before it can touch the next card.
    if (battle.touch) battle.Release();
  }
  if (battle.touch) return;

  std::vector<int> raised;
  battle.afterFrame = [&] {
    // An index is noted only when it differs from the last one. A card that came up again after
    // its neighbour would be noted twice and break the expected 0 to 9, so this also catches
    // flicker between cards.
    const UIFightItem* card = battle.screen.GetPointerEnterUICard();
    if (card && (raised.empty() || raised.back() != card->index)) raised.push_back(card->index);
  };
  battle.MoveTo({200, 90});
  // Lets the first card come up and the fan come to rest before the sweep begins.
  battle.Run(1);
  battle.Glide({1700, 90}, 3);
  EXPECT_THAT(raised, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(HeldCard, GoesBackOnARightClickOrWhenCarriedDown) {
  Battle battle({kGuard});
  battle.hands.Lift(battle.InHand(kGuard));
  battle.Press(MouseButton::Right);
  EXPECT_EQ(battle.screen.GetSelectedUICard(), nullptr);
  battle.Release(MouseButton::Right);
  // The left button is still down after the right click has put the card back; letting it go must
  // not play anything.
  battle.Release();

  battle.hands.Lift(battle.InHand(kGuard));
  // Here the button stays down: carrying the card low enough is what puts it back, before any
  // release.
  battle.Glide({900, 200});
  EXPECT_EQ(battle.screen.GetSelectedUICard(), nullptr);
  battle.Release();
  battle.Settle();
  EXPECT_EQ(battle.Energy(), 3);
}

// All four strikes are ordered before the first has finished. The 3 energy pay for three of them,
// which deal 18, and the fourth must be refused when its turn comes, not when it is ordered.
TEST(QueuedPlays, RunInOrderAndCannotOverspend) {
  Battle battle({kStrike, kStrike, kStrike, kStrike});
  for (const ItemPtr& strike : battle.piles.GetCardsByID(UnitType::HandCard, kStrike)) {
    battle.hands.Play(strike, &battle.Foe());
  }
  EXPECT_FALSE(battle.game.playingCards.empty());
  battle.Settle();
  EXPECT_EQ(battle.piles.discardCards.size(), 3);
  EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 500 - 18);
}

TEST(QueuedPlays, OneThatIsDiscardedMeanwhileIsDropped) {
  Battle battle({kPurge, kStrike});
  battle.hands.Play(battle.InHand(kPurge));
  battle.hands.Play(battle.InHand(kStrike), &battle.Foe());
  // The strike is still waiting at this point; without that, the test would not cover a queued
  // card.
  ASSERT_EQ(battle.game.playingCards.size(), 1);
  battle.Settle();
  // The purge and the other four cards of the hand, the queued strike among them, which therefore
  // deals no damage.
  EXPECT_EQ(battle.piles.discardCards.size(), 5);
  EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 500);
}

TEST(AutomaticPlays, HappenAtTheStartOrReturnToTheHandIfRefused) {
  Battle battle({kOpener, kGuard, kGuard, kGuard, kGuard, kGuard, kCursed});
  EXPECT_EQ(battle.piles.GetLifeCount() + battle.piles.discardCards.size(), 16) << "the opener is destroyed";
  // The opener plays itself, so there is block before the player has done anything.
  EXPECT_EQ(battle.panel.hud.block.Shown(), 5);

  // The cursed card lies behind the opening hand and has to be drawn first.
  while (battle.piles.GetCardsByID(UnitType::HandCard, kCursed).empty()) {
    battle.hands.UseHeroSkill();
    battle.Settle();
  }
  // Once drawn, it tries to play itself and is refused with the same line as a forbidden card. It
  // must then be usable as a widget again and not remain stuck in its play.
  EXPECT_EQ(TextAt(battle, "Speech/Line"), Lang::GetValue("PopupDesc9"));
  EXPECT_TRUE(battle.panel.hand.WidgetOf(battle.InHand(kCursed))->GetInteractive());
}

// The rule has to act in two places: the button disappears from the scene, and the skill also
// counts as unusable for callers that do not look at the button.
TEST(HeroSkill, IsOfferedUnlessTheHouseRulesForbidIt) {
  for (const bool forbidden : {false, true}) {
    const std::vector<AttributeType> rules =
        forbidden ? std::vector{AttributeType::UnableUseHeroSkill} : std::vector<AttributeType>{};
    Battle battle({kGuard}, {kWall}, kKnight, rules);
    EXPECT_EQ(battle.panel.controls.heroSkillButton.GetNode().IsActiveInScene(), !forbidden);
    EXPECT_EQ(BattleHands::CanUseHeroSkill(), !forbidden);
  }
}

TEST(HeroSkill, PlaysTheCopyThatStandsBesideTheHeroByItsButtonOrItself) {
  for (const bool byTheCard : {false, true}) {
    SCOPED_TRACE(byTheCard);
    Battle battle({kGuard}, {kWall}, kMimic);
    // This hero has no skill to use until a played card has left its copy.
    EXPECT_FALSE(BattleHands::CanUseHeroSkill());
    battle.PlayAndSettle(kGuard);
    ASSERT_TRUE(BattleHands::CanUseHeroSkill());
    const auto copies = battle.screen.hub.cardCanvas.GetAllActive<UIFightItem>();
    ASSERT_EQ(copies.size(), 1);
    const Node& copy = copies[0]->GetNode();

    battle.Hover(copy);
    battle.Run(0.5f);
    // Hovering must neither enlarge the copy nor open an explanation.
    EXPECT_EQ(copy.scale, Vec2(0.5f, 0.5f));
    EXPECT_EQ(battle.screen.hub.infosT.ChildCount(), 0);

    byTheCard ? battle.Click(copy) : battle.hands.UseHeroSkill();
    battle.Settle();
    // 5 from the guard itself and 5 from its copy.
    EXPECT_EQ(battle.panel.hud.block.Shown(), 10);
  }
}

TEST(HeroSkill, AConsumedCardStandsBesideTheHeroUntilHeFiresItAsHisSkill) {
  for (const Card card : {kGuard, kStrike}) {
    SCOPED_TRACE(card);
    Battle battle({card}, {kWall}, kBurner);
    battle.Hero().SetBasicAttribute(AttributeType::ChangeCardToHeroSkill, 1);
    const ItemPtr consumed = battle.InHand(card);
    const Ref<UIFightItem> widget = battle.panel.hand.WidgetOf(consumed);
    // Returns false although the card does leave the hand: it becomes the hero's card instead of
    // being sacrificed, and so brings no energy either.
    EXPECT_FALSE(battle.hands.Consume(consumed));
    battle.Settle();
    ASSERT_EQ(BattleHands::HeroCard(), consumed);
    // The widget from the hand is reused and changes its kind, so it has to be the same one that
    // later goes away.
    EXPECT_EQ(widget->uiItemType, UIItemType::HeroSkill);
    EXPECT_EQ(battle.Energy(), 3);
    EXPECT_EQ(widget->Position(), battle.screen.GetPlayerCardPosition());

    // Standing by, it is neither grown nor explained, so as not to hide the hero.
    battle.Hover(widget->GetNode());
    battle.Run(0.5f);
    EXPECT_EQ(widget->GetNode().scale, Vec2(UIFightItem::kNormalScale, UIFightItem::kNormalScale));
    EXPECT_EQ(battle.screen.hub.infosT.ChildCount(), 0);

    // The card's own price is paid, but it is not counted as a card played.
    ASSERT_TRUE(BattleHands::CanFireHeroCard());
    // A strike needs a foe to be released on, while a guard is fired without a target.
    ASSERT_TRUE(battle.hands.FireHeroCard(card == kStrike ? &battle.Foe() : nullptr));
    battle.Settle();
    EXPECT_EQ(battle.Energy(), 2);
    EXPECT_EQ(battle.game.playedCardCount, 0);
    EXPECT_THAT(battle.piles.discardCards, testing::Contains(consumed));
    if (card == kStrike) {
      EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 494);
    } else {
      EXPECT_EQ(battle.panel.hud.block.Shown(), 5);
    }
    EXPECT_EQ(BattleHands::HeroCard(), nullptr);
    // The reference turns null when the widget is destroyed, which may happen some time after the
    // board has settled.
    battle.Await("its widget to go", [&] { return !widget; });
  }
}

TEST(HeroSkill, TheBotFiresTheHerosCardToo) {
  Battle battle({kStrike}, {kWall}, kBurner);
  battle.Hero().SetBasicAttribute(AttributeType::ChangeCardToHeroSkill, 1);
  battle.hands.Consume(battle.InHand(kStrike));
  battle.Settle();
  // A single move of the bot has to be enough, and the 6 damage shows that it also chose a foe for
  // the strike.
  Tactics().Move(battle.hands);
  battle.Settle();
  EXPECT_EQ(BattleHands::HeroCard(), nullptr);
  EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 494);
}

TEST(HeroSkill, TheHerosCardWaitsForHisSkillAndForATarget) {
  Battle battle({kStrike}, {kWall}, kBurner);
  battle.Hero().SetBasicAttribute(AttributeType::ChangeCardToHeroSkill, 1);
  battle.hands.Consume(battle.InHand(kStrike));
  battle.Settle();

  // Released anywhere but on a foe, it stays where it stood.
  EXPECT_FALSE(battle.hands.FireHeroCard());
  battle.Settle();
  EXPECT_NE(BattleHands::HeroCard(), nullptr);

  battle.Hero().SetBasicAttribute(AttributeType::Energy, 0);
  // Enabling the buttons must not override the missing energy: at 0 the skill stays unusable, and
  // so does the card even with a valid target.
  battle.screen.SetButtonsEnable(true);
  EXPECT_FALSE(BattleHands::CanUseHeroSkill());
  EXPECT_FALSE(battle.hands.FireHeroCard(&battle.Foe()));
  EXPECT_EQ(battle.Foe().GetAttribute(AttributeType::HealthPoint), 500);
}

// Each card leaves something different open as the clock runs out: a card held by the pointer, a
// choice of cards, or a yes-or-no question. In each case the turn must end and nothing may stay
// selected.
TEST(Equipment, ShowsItsCardAndItsClockWhichEndsTheTurnWhateverIsOpen) {
  for (const Card card : {kGuard, kDiscardTwo, kGamble}) {
    SCOPED_TRACE(card);
    Battle battle({kClock, card});
    battle.PlayAndSettle(kClock);
    battle.Hover("Equipment/Equip");
    EXPECT_EQ(battle.screen.hub.showCardsT.GetAllActive<UIFightItem>().size(), 1);
    battle.Leave();
    EXPECT_THAT(battle.screen.hub.showCardsT.GetAllActive<UIFightItem>(), testing::IsEmpty());
    battle.Await("the countdown", [&] { return TextAt(battle, "Equip/Times") == "3"; });

    card == kGuard ? battle.hands.Lift(battle.InHand(card)) : battle.PlayAndAwaitQuestion(card);
    battle.Await("the second turn", [&] { return battle.game.curTurn == 2; });
    battle.Settle();
    EXPECT_EQ(battle.screen.GetSelectedUICard(), nullptr);
    // The held guard goes back unplayed, so 0. The gamble itself makes 1. The third card makes 3:
    // itself and the two discards, which are settled without the player.
    EXPECT_EQ(battle.piles.discardCards.size(), card == kGuard ? 0 : card == kGamble ? 1 : 3);
  }
}

TEST(Piles, OpenAsListsAndTheTopCardShowsOnlyToThoseWhoMaySeeIt) {
  // Five guards fill the opening hand, so the sixth card is the top of the draw pile.
  Battle battle({kGuard, kGuard, kGuard, kGuard, kGuard, kDear});
  for (const bool maySee : {false, true}) {
    battle.Hero().SetBasicAttribute(AttributeType::ShowLibraryTop, maySee);
    battle.Hover("FightPanel/LibraryPile");
    const auto previews = battle.screen.hub.showCardsT.GetAllActive<UIItem>();
    ASSERT_EQ(previews.size(), maySee ? 1 : 0);
    if (maySee) EXPECT_EQ(previews[0]->item->ID, kDear);
    battle.Leave();
    EXPECT_THAT(battle.screen.hub.showCardsT.GetAllActive<UIItem>(), testing::IsEmpty());
  }

  battle.PlayAndSettle(kGuard);
  for (const auto& [pile, kinds] : {std::pair{"FightPanel/LibraryPile", 2}, {"FightPanel/DiscardPile", 1}}) {
    battle.Click(pile);
    // Slots count kinds of cards, not cards, however many copies the pile holds.
    EXPECT_EQ(battle.screen.hub.uiItemPanel->Slots().size(), kinds);
    battle.Click("Close");
  }
  // Another play shows that the closed lists no longer block the board.
  battle.PlayAndSettle(kGuard);
}

TEST(TemporaryCopy, IsShownUntilTheBoardIsQuietAndThenBurns) {
  Battle battle({kStrike});
  // The strike keeps the board busy, so that the copy appears while something else is still going
  // on.
  battle.hands.Play(battle.InHand(kStrike), &battle.Foe());
  const ItemPtr copy = NewCard(kDear);
  EventManager::PlayTempCard(copy);
  battle.Run(0.3f);
  ASSERT_FALSE(battle.game.IsBoardIdle());
  // The copy already has its widget but must not burn while the strike is under way.
  EXPECT_TRUE(copy->uiFightItem && !battle.FindNode("Fire"));
  battle.Await("the fire", [&] { return battle.FindNode("BattleCard/Fire") != nullptr; });
  battle.Await("the ashes", [&] { return !copy->uiFightItem; });
}

TEST(HandFan, FollowsTheShapeOfTheWindow) {
  Battle battle({});
  const PanelLayout& layout = battle.panel.layout;
  // The fan is symmetrical about its middle card: the outer cards hang 34 lower and the next ones
  // 16. From left to right the angle runs from 6 to -6 in steps of 3, and the pivot from 0.75 to
  // 0.35.
  const float drops[] = {34, 16, 0, 16, 34};
  for (int i = 0; i < 5; ++i) {
    const FanSlot slot = GetFanSlot(layout, i, 5);
    EXPECT_FLOAT_EQ(layout.Hand().y - slot.position.y, drops[i]);
    EXPECT_FLOAT_EQ(slot.angle, 6 - 3 * i);
    EXPECT_FLOAT_EQ(slot.pivot.x, 0.75f - 0.1f * i);
  }

  const UIFightItem& middle = *battle.panel.hand.Cards()[2];
  const Vec2 before = middle.Position();
  // Both shifts are measured from the first position, not from each other. The wide window keeps
  // the height of 1080 and is 480 wider than 1920, so the middle moves by half of that, 240.
  for (const auto& [size, shift] :
       {std::pair<Resolution, Vec2>{{1024, 768}, {0, 70}}, {{2400, 1080}, {240, 0}}}) {
    Service<Window>().SetResolution(size, false);
    battle.Run(1);
    EXPECT_NEAR(Distance(middle.Position(), before + shift), 0, 0.01);
  }
  // Cards must still be found and played after the window has changed its shape.
  battle.PlayAndSettle(kGuard);
}

}  // namespace
}  // namespace tavrin
