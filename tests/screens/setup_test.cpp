/*
 * Walks through the setup of a run, from hero and levels to modifiers, and checks that what the
 * screen shows is what the run gets. What is unlocked is written to the ArchiveManager first, then
 * the screen is opened and clicked, and the result is read from its captions or, after SetOut,
 * from the current archive. The modifier window keeps its marks to itself until they are
 * confirmed. The hero chooser is opened directly through the UIManager and has to be initialised
 * by the test.
 */
#include <gmock/gmock.h>

#include "core/random/random_manager.h"
#include "core/text/lang.h"
#include "dev/menu_hands.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "screens/setup/ui_attribute_choose.h"
#include "screens/setup/ui_choose_player.h"
#include "screens/setup/ui_game_choose.h"
#include "screens/ui_screen_manager.h"
#include "support/screen_reading.h"
#include "widgets/ui_button.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// Gives a reference into the roster, in the order of the carousel: index 1 is one click on
// NextHero away from the start.
const std::vector<HeroData>& Heroes(ArchiveType kind) {
  return RosterDB::LoadDB().GetRoster(kind)->gameDatas;
}

TEST(Setup, StartsTheRunThatItShows) {
  Sandbox game;
  const int hero = Heroes(ArchiveType::Monster).at(1).unitID;
  ArchiveManager::GetInstance()->AddUnlockUnitID(hero);
  // Both levels start at 1, so two raises reach 3 and one raise reaches 2, each the highest that
  // is unlocked here.
  ArchiveManager::GetInstance()->SetMaxHardLevel(3);
  ArchiveManager::GetInstance()->SetMaxDeathLevel(2);
  for (const char* button :
       {"MainMenu/SecondRoster", "Setup/NextHero", "HardLevel/Raise", "HardLevel/Raise", "DeathLevel/Raise",
        "Setup/Modifiers", "ModifierChoice/ShopDiscount", "ModifierChoice/Confirm"}) {
    game.Click(button);
  }
  const std::string seed = Reads(game, "Setup/Seed");
  // The seed's window asks for the player's name, and leaves the seed as it was.
  game.Click("Setup/Seed");
  EXPECT_TRUE(game.FindNode("NameWindow"));
  game.Click("NameWindow/Cancel");
  EXPECT_FALSE(game.FindNode("NameWindow"));
  EXPECT_EQ(Reads(game, "Setup/Seed"), seed);
  SetOut(game);

  auto* archives = ArchiveManager::GetInstance();
  const Archive& run = *archives->GetCurrentArchive();
  EXPECT_EQ(run.archiveType, ArchiveType::Monster);
  EXPECT_EQ(run.unitID, hero);
  EXPECT_EQ(std::pair(run.hardLevel, run.deathLevel), std::pair(3, 2));
  EXPECT_EQ(std::pair(archives->GetHardLevel(), archives->GetDeathLevel()), std::pair(3, 2));
  EXPECT_TRUE(run.HaveAttributeData(AttributeType::ShopDiscount));
  EXPECT_EQ(run.GetAttributeDataCount(true), 1);
  // The caption was read before setting out, so this fails if the start draws a new seed.
  EXPECT_EQ(seed, "Seed: " + std::to_string(archives->GetCurrentSeed()));
}

TEST(Setup, TheCarouselHasEndsAndALockedHeroCannotSetOut) {
  Sandbox game;
  const std::vector<HeroData>& heroes = Heroes(ArchiveType::Player);
  game.Click("MainMenu/NewGame");
  EXPECT_FALSE(CanPress(game, "Setup/PreviousHero"));
  EXPECT_TRUE(CanPress(game, "Setup/Start"));
  EXPECT_TRUE(game.FindNode("Setup/Feature"));

  // One click fewer than there are heroes leads to the last one: three clicks for four. That hero
  // is locked in a new game, so the unlock condition stands where the feature was.
  for (std::size_t turn = 1; turn < heroes.size(); ++turn) game.Click("Setup/NextHero");
  EXPECT_FALSE(CanPress(game, "Setup/NextHero"));
  EXPECT_FALSE(CanPress(game, "Setup/Start"));
  EXPECT_FALSE(game.FindNode("Setup/Feature"));
  EXPECT_EQ(Reads(game, "Setup/Condition"), Lang::GetValue(heroes.back().unlockCondition));

  // A hero's own button jumps straight to him, over those between.
  game.Click("Setup/Hero" + std::to_string(heroes.front().unitID));
  EXPECT_TRUE(CanPress(game, "Setup/Start"));
}

TEST(Setup, LevelsKeepToWhatIsUnlockedWhateverIsStored) {
  // The level shown is the stored one held between 1 and the smaller of 8 and the unlocked level.
  // So 7 with 3 unlocked shows 3, 50 of 50 shows 8, and -4 of -4 shows 1. The lock appears where a
  // higher level exists but is not unlocked, hence not at 8.
  const struct {
    int stored, unlocked;
    const char* shown;
    bool lower, raise, lock;
  } cases[] = {{1, 1, "Level 1", false, false, true},   {2, 3, "Level 2", true, true, false},
               {8, 8, "Level 8", true, false, false},   {7, 3, "Level 3", true, false, true},
               {50, 50, "Level 8", true, false, false}, {-4, -4, "Level 1", false, false, true}};
  Sandbox game;
  for (const auto& level : cases) {
    SCOPED_TRACE(testing::Message() << level.stored << " of " << level.unlocked);
    ArchiveManager::GetInstance()->SetHardLevel(level.stored);
    ArchiveManager::GetInstance()->SetMaxHardLevel(level.unlocked);
    game.Click("MainMenu/NewGame");
    EXPECT_EQ(Reads(game, "HardLevel/Level"), level.shown);
    EXPECT_EQ(CanPress(game, "HardLevel/Lower"), level.lower);
    EXPECT_EQ(CanPress(game, "HardLevel/Raise"), level.raise);
    EXPECT_EQ(game.FindNode("HardLevel/Lock") != nullptr, level.lock);
    // The lock takes the place of the Raise button, so a locked case finds no such button and
    // CanPress has to answer false for it.
    EXPECT_EQ(game.FindNode("HardLevel/Raise") == nullptr, level.lock);
    // The next case needs the menu's button again, and a freshly opened screen that reads the
    // newly stored levels.
    game.Click("Setup/Close");
  }
}

TEST(Setup, ChinesePutsTheNumberBeforeTheLevel) {
  Sandbox game({.language = "zh-CN"});
  game.Click("MainMenu/NewGame");
  EXPECT_EQ(Reads(game, "DeathLevel/Level"), "1级");
}

// Lists the marked modifiers in the order of their rows and not of the clicks. The window must be
// open, as the pointer found is used at once.
std::vector<AttributeType> Marked() {
  std::vector<AttributeType> marked;
  for (const UIAttribute* row : Find<UIAttributeChoose>()->uiAttributes) {
    if (row->mark->IsActive()) marked.push_back(row->attributeUIData.attributeType);
  }
  return marked;
}

TEST(Modifiers, ExcludeEachOtherAndCountOnlyOnceConfirmed) {
  // The sandbox gets this by address, so it is declared first and outlives the game. DoubleHeal
  // and MoreElite exclude each other; ShopDiscount goes with either.
  const GameData data = ShippedDataWith({{"tables/ModifierDB.json", R"({
    "positiveDatas": [{"attributeType": "DoubleHeal", "mutexTypes": ["MoreElite"]},
                      {"attributeType": "ShopDiscount"}],
    "negativeDatas": [{"attributeType": "MoreElite", "mutexTypes": ["DoubleHeal"]}]})"}});
  using enum AttributeType;
  Sandbox game({.data = &data});
  game.Click("MainMenu/NewGame");
  game.Click("Setup/Modifiers");
  // MoreElite comes last and pushes out DoubleHeal, which leaves two marks.
  for (const char* row : {"DoubleHeal", "ShopDiscount", "MoreElite"}) game.Click(row);
  EXPECT_THAT(Marked(), ElementsAre(ShopDiscount, MoreElite));
  game.Click("ModifierChoice/Confirm");
  EXPECT_EQ(Reads(game, "Modifiers/Caption"), Lang::GetValue("SetupModifiers") + " (2)");

  game.Click("Setup/Modifiers");
  game.Click("ShopDiscount");
  EXPECT_THAT(Marked(), ElementsAre(MoreElite));
  // Closing without confirming drops the change, so ShopDiscount is marked again when the window
  // reopens.
  game.Click("ModifierChoice/Close");
  game.Click("Setup/Modifiers");
  EXPECT_THAT(Marked(), ElementsAre(ShopDiscount, MoreElite));

  // Both are marked at this point, so the clicks clear them, and an empty choice must replace the
  // confirmed one.
  for (const char* button : {"ShopDiscount", "MoreElite", "ModifierChoice/Confirm"}) game.Click(button);
  SetOut(game);
  EXPECT_FALSE(ArchiveManager::GetInstance()->GetCurrentArchive()->HasModifiers());
}

TEST(HeroChoice, TellsOfThePickedHeroAndBarsALockedOne) {
  Sandbox game;
  const std::vector<HeroData>& heroes = Heroes(ArchiveType::Player);
  auto& chooser = UIManager::GetInstance()->Open<UIChoosePlayer>("HeroChoice", true);
  chooser.Init();
  EXPECT_FALSE(chooser.startButton->IsInteractable());
  game.Click("Hero" + std::to_string(heroes[0].unitID));
  EXPECT_TRUE(chooser.startButton->IsInteractable());
  // The second hero is locked in a new game. Picking him has to disable the start button again,
  // take the frame off the first hero and show the unlock condition.
  game.Click("Hero" + std::to_string(heroes[1].unitID));
  EXPECT_FALSE(chooser.startButton->IsInteractable());
  EXPECT_FALSE(chooser.choosePlayerInfos[0].selectI->IsActive());
  EXPECT_EQ(chooser.infoT->GetText(), Lang::GetValue(heroes[1].unlockCondition));
}

}  // namespace
}  // namespace tavrin
