/*
 * Plays real fights and forks with a Novice and checks which hints come, in what order, and
 * whether the hole in each mask lies over the thing it speaks of. A hint stops time until it is
 * dismissed, and its key is then remembered as seen, so later games skip it. Tests either start
 * with the whole tutorial unseen or mark single keys as unseen through SaveHintState. The last
 * tests open hints directly where their targets are absent and compare the hole with its authored
 * place in MaskInfo.
 */
#include "battle/cards/card_manager.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "dev/novice.h"
#include "dev/road.h"
#include "engine/ui/text.h"
#include "run/map/scene_manager.h"
#include "run/props/interact_object.h"
#include "run/saves/archive_manager.h"
#include "screens/flights/ui_flights.h"
#include "screens/path/ui_choose_button.h"
#include "screens/path/ui_path_choose.h"
#include "screens/reward/ui_choose.h"
#include "screens/tutorial/mask_info.h"
#include "screens/tutorial/ui_mask.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWarden = 86;
constexpr int kChandler = 87;

const UIFightPanel& Board() { return UIBattleManager::GetInstance()->uiFightPanel; }

// Asks for the widget's centre alone, so a card larger than the hole still counts as lit.
bool Lights(const UIMask& mask, const Component& widget) {
  return mask.Hole().Contains(widget.GetNode().GlobalRect().Center());
}

// Gives the reward counts of the lit cards in panel order. The card and its number must both be
// lit, so a hole that cuts the number off does not pass.
std::vector<int> LitRewards(const UIMask& mask) {
  std::vector<int> lit;
  for (const UIItem* card : UIFlights::GetInstance()->chooseRewardPanel->uiItems) {
    if (Lights(mask, *card) && Lights(mask, card->CountText())) lit.push_back(card->rewardCount);
  }
  return lit;
}

// Plays up to the second fork, through an ordinary fight, and answers the hints that were met.
std::vector<std::string> PlayFirstFight(Sandbox& game,
                                        const std::function<void(const UIMask&)>& inspect = {}) {
  std::vector<std::string> met;
  // Runs after each frame. A mask stays open for many frames, so a key equal to the last one noted
  // is skipped, and inspect sees each hint once, on the first frame it is found.
  game.afterFrame = [&] {
    const UIMask* mask = Novice::OpenMask();
    if (!mask || (!met.empty() && met.back() == mask->CurrentKey())) return;
    met.push_back(mask->CurrentKey());
    if (inspect) inspect(*mask);
  };
  Novice novice(game);
  const auto isAtFork = [&game] { return game.FindNode("PathNormalMonster") != nullptr; };
  novice.PlayUntil("the first fork", isAtFork);
  // The hint at the fork comes only while it is unseen, so its absence is no failure. If it is
  // open, it has to go before the path can be clicked.
  if (game.WaitUntil(Novice::OpenMask, 2)) novice.Dismiss();
  game.Click("PathNormalMonster");
  // Both forks are recognised by the same node, so the fight is awaited in between; otherwise the
  // first fork could pass for the second.
  novice.PlayUntil("the fight", BattleHands::IsPlayersMove);
  novice.PlayUntil("the second fork", isAtFork);
  // The hook refers to locals of this function and must not outlive them.
  game.afterFrame = {};
  // Whether the Death is sighted depends on the fight.
  std::erase_if(met, [](const std::string& key) { return key == "UI82" || key == "UI83"; });
  return met;
}

TEST(Tutorial, LeadsThroughTheFirstFightOnceAndNeverAgain) {
  // All three games are built from this one object, and what the first has shown is still known to
  // the last.
  const SandboxOptions options{.tutorial = true};
  {
    Sandbox game(options);
    Novice(game).SetOut(kWarden);
    const auto met = PlayFirstFight(game, [&game](const UIMask& mask) {
      const std::string& key = mask.CurrentKey();
      SCOPED_TRACE(key);
      EXPECT_EQ(Time::Scale(), 0);
      const Node* banner = game.FindNode("TurnBanner");
      EXPECT_FALSE(banner && banner->IsActiveInScene()) << "the hint stops the turn's banner beneath it";
      // Index 3 is the fourth card of the hand.
      if (key == "UI77") EXPECT_TRUE(Lights(mask, *Board().hand.Cards()[3]));
      if (key == "UI81") {
        EXPECT_TRUE(Lights(mask, Board().piles.library.countT));
        EXPECT_FALSE(
            game.FindNode("Hint/Box")->GlobalRect().Overlaps(game.FindNode("Life/Heart")->GlobalRect()))
            << "the text hides the heart that it speaks of";
      }
      // The three hints divide the rewards by count: three cards of 3, then two of 2, then one of
      // 1.
      if (key == "UI85") EXPECT_THAT(LitRewards(mask), ElementsAre(3, 3, 3));
      if (key == "UI86") EXPECT_THAT(LitRewards(mask), ElementsAre(2, 2));
      if (key == "UI87") EXPECT_THAT(LitRewards(mask), ElementsAre(1));
    });
    EXPECT_THAT(met, ElementsAre("UI79", "UI77", "UI81", "UI84", "UI85", "UI86", "UI87"));
  }
  {
    Sandbox restarted(options);
    // Clears away the run that the first game left behind, so the third can set out anew with just
    // the memory of the hints.
    ArchiveManager::GetInstance()->RemoveCurrentArchive();
  }
  {
    Sandbox restarted(options);
    Novice(restarted).SetOut(kWarden);
    EXPECT_THAT(PlayFirstFight(restarted), IsEmpty());
  }
}

TEST(Tutorial, TheChandlerHasAHintOfHisOwnEvenAfterAnotherHerosTutorial) {
  for (const bool knowsTheRest : {false, true}) {
    Sandbox game({.tutorial = !knowsTheRest});
    // False means not yet seen. With the tutorial off this is the one hint left to come; with it
    // on, the hint takes its place among the others, after UI81.
    ArchiveManager::GetInstance()->SaveHintState("UI286", false);
    Novice(game).SetOut(kChandler);
    const auto met = PlayFirstFight(game, [](const UIMask& mask) {
      if (mask.CurrentKey() == "UI286") EXPECT_TRUE(Lights(mask, Board().hand.Cards()[3]->Face().CostText()));
    });
    if (knowsTheRest) {
      EXPECT_THAT(met, ElementsAre("UI286"));
    } else {
      EXPECT_THAT(met, ElementsAre("UI79", "UI77", "UI81", "UI286", "UI84", "UI85", "UI86", "UI87"));
    }
  }
}

TEST(Tutorial, WarnsOfTheDeathAndPointsOutTheMerchant) {
  Sandbox game;
  for (const char* key : {"UI80", "UI82", "UI83"}) ArchiveManager::GetInstance()->SaveHintState(key, false);
  Novice novice(game);
  novice.SetOut(kWarden);
  novice.PlayUntil("the fork", [&game] { return game.FindNode("PathShop"); });
  game.Click("PathShop");
  const UIMask& mask = novice.AwaitHint();
  ASSERT_EQ(mask.CurrentKey(), "UI80");
  const Node& merchant = SceneManager::GetInstance()->GetInteractObjects().back()->GetNode();
  // Copied, because the mask is gone after Dismiss and the hole is compared with the merchant
  // later.
  const Rect hole = mask.Hole();
  // The hole lets the merchant be seen but not clicked: the shop must stay shut until the hint is
  // dismissed.
  game.Click(hole.Center());
  EXPECT_FALSE(game.FindNode("Shop"));
  novice.Dismiss();
  game.Run(0.5f);
  EXPECT_TRUE(hole.Contains(game.PointOn(merchant).value()));
  game.Click(merchant);
  game.Click("Shop/Leave");

  novice.PlayUntil("the next fork", [&game] { return game.FindNode("PathNormalMonster"); });
  game.Click("PathNormalMonster");
  // Set before the fight so that both warnings come. An ordinary fight does not promise them,
  // which is why PlayFirstFight drops these keys.
  novice.dawdles = true;
  for (const char* key : {"UI82", "UI83"}) {
    EXPECT_EQ(novice.PlayUntilHint().CurrentKey(), key);
    novice.Dismiss();
  }
}

TEST(Tutorial, AnUnknownKeyOpensNothingAndASecondHintStaysUnseen) {
  Sandbox game({.tutorial = true});
  EventManager::ShowHint("NoSuchHint");
  game.Run(1);
  EXPECT_FALSE(game.FindNode("Hint"));
  EXPECT_EQ(Time::Scale(), 1);

  EventManager::ShowHint("UI76");
  // Asked for while UI76 is still due. It is dropped and not queued, and it must not be marked as
  // seen, so that it can come another time.
  EventManager::ShowHint("UI79");
  Novice novice(game);
  EXPECT_EQ(novice.AwaitHint().CurrentKey(), "UI76");
  novice.Dismiss();
  // A second click, on the heels of the first, reaches nothing beneath.
  EXPECT_FALSE(game.PointOn(*game.FindNode("MainMenu/NewGame")));
  game.Run(1);
  EXPECT_FALSE(Novice::OpenMask());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ArchiveManager::GetInstance()->LoadHintState("UI79"));
}

// The hint before the boss speaks of the merchant only while a road to one is offered.
TEST(Tutorial, TheLastForkMentionsTheMerchantOnlyWhenOneIsOffered) {
  Sandbox game;
  StandAtFirstFork(game);
  auto& buttons = UIRunScreens::GetInstance()->uiPathChoose.uiChooseButtons;
  ASSERT_GE(buttons.size(), 2);
  // Opens the hint, looks for the merchant's line among the Legend rows of its box, and dismisses
  // it again, so it can be called repeatedly in one game.
  const auto mentionsMerchant = [&game] {
    UIManager::GetInstance()->CreateHint("UI76");
    game.Step();
    bool mentions = false;
    for (const Node& line : game.FindNode("Hint/Box")->Children()) {
      const Node* text = line.name == "Legend" ? line.FindChild("Text") : nullptr;
      mentions |= text && text->Get<Text>()->GetText() == Lang::GetValue("HintBossShop");
    }
    EXPECT_FALSE(game.FindNode("Hint/Box")->GlobalRect().Overlaps(game.FindNode("Hint/Arrow")->GlobalRect()))
        << "the text hides the arrow to the boss";
    game.Click("Hint/Dismiss");
    return mentions;
  };
  // The level types are set on the buttons themselves, which spares the way to a real last fork.
  // One shop among them is enough to bring the line.
  for (UIChooseButton* button : buttons) button->levelType = LevelType::NormalMonster;
  EXPECT_FALSE(mentionsMerchant());
  buttons.back()->levelType = LevelType::Shop;
  EXPECT_TRUE(mentionsMerchant());
}

// Opens each mask where it has nothing to follow, and finds it over its authored place.
void ExpectAuthoredHoles(Sandbox& game, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    UIManager::GetInstance()->CreateHint(key);
    game.Step();
    const UIMask* mask = Novice::OpenMask();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(mask);
    EXPECT_EQ(Time::Scale(), 0);
    const MaskInfo& info = *GetMaskInfo(key);
    // The anchor is a fraction of the canvas and maskPos an offset from that point. On a 1920 ×
    // 1080 canvas with its corner at 0, anchor 0.5, 0.5 and offset 100, -50 give 1060, 490.
    EXPECT_TRUE(mask->Hole().Contains(CurrentStage().Canvas().GlobalRect().At(info.anchor) + info.maskPos));
    game.Click("Hint/Dismiss");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(Tutorial, AHandOrARewardTooShortForItsMaskLeavesTheMaskWhereItWasAuthored) {
  {
    Sandbox game;
    Novice novice(game);
    novice.SetOut(kChandler);
    novice.PlayUntil("a fight", BattleHands::IsPlayersMove);
    CardManager& piles = *CardManager::GetInstance();
    // Taken as a copy before the hand changes: of five cards, three stay and two are spare. The
    // hand must hold at least three, or the range would start past its end.
    const ItemList spare(piles.handCards.begin() + 3, piles.handCards.end());
    piles.RemoveCardFrom(UnitType::HandCard, spare);
    piles.MoveCard(spare, UnitType::HandCard, AttributeType::ToDiscard, CardInsertOption::Random);
    // The cards on screen follow the piles with a delay, so the fan has to settle at three. The
    // fourth card, which both masks look for, is then missing.
    game.Await("a hand of three", [] { return BattleHands::IsIdle() && Board().hand.Cards().size() == 3; });
    ExpectAuthoredHoles(game, {"UI77", "UI286"});
  }
  {
    Sandbox game;
    StandAtFirstFork(game);
    UIFlights::GetInstance()->OnSelectCardOptionEvent(SomeCards(1), 1, CardUIOption::Reward);
    game.Await("a reward of one card", [] {
      const UIChoose* reward = UIFlights::GetInstance()->chooseRewardPanel;
      // Cards still in flight would give the mask a moving target, so it waits until no move is
      // left.
      return reward && reward->uiItems.size() == 1 && UIManager::GetInstance()->moveCount == 0;
    });
    ExpectAuthoredHoles(game, {"UI85", "UI86", "UI87"});
  }
}

// The menu has no hand, no reward and no prop.
TEST(Tutorial, WithoutItsTargetAMaskKeepsItsAuthoredHoleAndLeavesItClear) {
  for (const char* language : {"en", "zh-CN"}) {
    Sandbox game({.language = language});
    // The usual 16:9, a narrower 4:3 and a wider 20:9, since the place of a hole depends on the
    // canvas.
    for (const Resolution size : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
      Service<Window>().SetResolution(size, false);
      for (const int number : {76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 286}) {
        const std::string key = fmt::format("UI{}", number);
        SCOPED_TRACE(fmt::format("{} in {} at {}", key, language, size.width));
        UIManager::GetInstance()->CreateHint(key);
        game.Step();
        const UIMask* mask = Novice::OpenMask();
        ASSERT_TRUE(mask);
        const Rect canvas = CurrentStage().Canvas().GlobalRect();
        const MaskInfo& info = *GetMaskInfo(key);
        EXPECT_TRUE(mask->Hole().Contains(canvas.At(info.anchor) + info.maskPos));
        for (const char* part : {"Hint/Box", "Hint/Dismiss"}) {
          const Rect rect = game.FindNode(part)->GlobalRect();
          // A rectangle equals its intersection with the canvas only if no part of it sticks out.
          EXPECT_EQ(rect.Intersection(canvas), rect) << part;
          EXPECT_FALSE(rect.Overlaps(mask->Hole())) << part;
        }
        game.Click("Hint/Dismiss");
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
