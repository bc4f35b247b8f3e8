/*
 * Plays battles with random pointer input and checks that the board recovers. Fumble presses,
 * drags and releases; after 25 such rounds the test lets go of whatever is held, waits until the
 * player may move, checks the hand and ends the turn. The seed fixes deck, hero, pointer kind and
 * gestures, so a failing run can be repeated.
 */
#include <random>

#include <gmock/gmock.h>

#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/practice_battle.h"

namespace tavrin {
namespace {

using namespace practice;

// A player who presses, drags and lets go anywhere, and never waits for the board.
void Fumble(Battle& battle, std::mt19937& luck) {
  const auto anywhere = [&](float lowest, float highest) {
    return Vec2{static_cast<float>(luck() % 1920), Lerp(lowest, highest, (luck() % 100) / 100.f)};
  };
  battle.MoveTo(luck() % 4 == 0 ? anywhere(0, 990) : anywhere(20, 280));
  battle.Press();
  if (luck() % 3 != 0) battle.Glide(anywhere(200, 800), (luck() % 12) / 60.f);
  // The right button clicks while the left is still down, which can break off a drag before its
  // release.
  if (!battle.touch && luck() % 8 == 0) battle.Click(Input::MousePosition(), MouseButton::Right);
  battle.Release();
  battle.Step(luck() % 10);
}

TEST(Fumbling, NeverStallsTheBattleOrLosesACard) {
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 luck(seed);
    std::vector<int> deck(60);
    for (int& card : deck) card = 1 + luck() % kBoomerang;
    // A clock ends the turn by itself, so the decks go without, except for one put into that of
    // seed 3. Erasing them can leave fewer than 60 cards.
    std::erase_if(deck, [](int card) { return card == kClock; });
    if (seed % 4 == 3) deck.front() = kClock;
    Battle battle(deck, {kRat, kWall}, kKnight + seed % 3);
    battle.touch = seed % 2 == 1;

    while (battle.game.curTurn < 40 && battle.piles.libraryCards.size() > 12) {
      if (battle.piles.handCards.size() < 4) {
        battle.game.FireSkill(battle.Hero(), Data::Command(DataType::Skill, 101, 1), nullptr, nullptr);
      }
      for (int i = 0; i < 25; ++i) Fumble(battle, luck);

      battle.Click(Vec2{});  // Puts down a card that was left on the pointer.
      battle.Leave();
      battle.Await("the player's move", [&] {
        // A fumbled play may have left a question open, and the wait would not end until it is
        // answered.
        battle.screen.AutoChooseUI();
        return BattleHands::IsPlayersMove() || battle.game.gameState == GameState::BattleEnd;
      });
      if (battle.game.gameState == GameState::BattleEnd) break;
      ASSERT_EQ(BattleHands::Discrepancy(), "");
      for (const UIFightItem* card : battle.panel.hand.Cards()) {
        ASSERT_TRUE(card->GetNode().takesPointer);
        ASSERT_EQ(card->uiItemType, UIItemType::Fight);
        ASSERT_EQ(card->itemUIState, ItemUIState::Normal);
      }
      battle.hands.EndTurn();
    }
  }
}

}  // namespace
}  // namespace tavrin
