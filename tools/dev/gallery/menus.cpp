/*
 * Shoots the screens around a run: the main menu, the setup of a hero, the scores, the unlocked
 * cards, the achievements and the save slots. Some are reached by clicks, as a player would, and
 * others are opened straight through their managers with sample data. ShootSetup, ShootHeroes and
 * ShootSpares each start a game of their own, while ShootEnding and ShootMenuOfARegular share one
 * and must run in that order. Nearly every picture goes through ShootSettled, which lets the
 * screen come to rest first.
 */
#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "dev/gallery/gallery.h"
#include "dev/menu_hands.h"
#include "run/deck/back_pack_manager.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score.h"
#include "screens/loading/clear_scene.h"
#include "screens/menu/ui_load.h"
#include "screens/setup/setup_db.h"
#include "screens/setup/ui_choose_player.h"
#include "screens/ui_screen_manager.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Long enough for every fade to end.
constexpr float kSettle = 1.6f;

void ShootSettled(Gallery& gallery, Sandbox& game, const std::string& name) {
  game.Run(kSettle);
  gallery.Shoot(name);
}

void ShootSetup(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  ShootSettled(gallery, game, "main_menu");
  game.Click("MainMenu/NewGame");
  ShootSettled(gallery, game, "setup");
  game.Click("Setup/Seed");
  ShootSettled(gallery, game, "setup_seed_window");
  game.Click("NameWindow/Cancel");
  game.Click("Setup/NextHero");
  ShootSettled(gallery, game, "setup_locked_hero");
  game.Click("Setup/Close");

  // The highest level is raised to 8 before level 7 is chosen, so the choice lies within the
  // range.
  ArchiveManager::GetInstance()->SetMaxHardLevel(8);
  ArchiveManager::GetInstance()->SetHardLevel(7);
  game.Click("MainMenu/SecondRoster");
  game.Click("Setup/Modifiers");
  game.Click("ModifierChoice/EndlessMode");
  game.Click("ModifierChoice/ShopDiscount");
  game.Wheel(-1);
  ShootSettled(gallery, game, "setup_modifiers");
  game.Click("ModifierChoice/Confirm");
  game.Hover("Setup/HardLevel/Title");
  ShootSettled(gallery, game, "setup_second_roster");
  game.Hover("Setup/DeathLevel/Title");
  ShootSettled(gallery, game, "setup_death_level");

  game.Click("Setup/Start");
  // The picture is of the scene in between, so the game is stopped there and stepped a fixed 60
  // times instead of being left to settle.
  AwaitScene(game, kClearSceneName);
  game.Step(60);
  gallery.Shoot("loading");
}

// A sheet of the table's first rows, as a long run might have filled them.
std::vector<Score> SampleScores(int count) {
  std::vector<Score> scores = ScoreDB::LoadDB().scores;
  // Only neighbours with the same name are merged, and the first of them stays: rows named A, A,
  // B, A become A, B, A. This works on a copy, so the table keeps all its rows.
  scores.erase(std::ranges::unique(scores, {}, &Score::name).begin(), scores.end());
  // The smaller of the two sizes is taken, so a short table gives fewer rows and resize never adds
  // blank ones.
  scores.resize(std::min<std::size_t>(count, scores.size()));
  for (int value = 0; Score & score : scores) {
    score.value = ++value;
    // The points grow with the place in the list: a third row worth 10 points gets the value 3 and
    // 30 points.
    score.scorePoint *= value;
  }
  return scores;
}

void ShootScore(Gallery& gallery, Sandbox& game, const std::string& name, bool won) {
  const std::vector<Score> scores = SampleScores(won ? 19 : 5);
  int total = 0;
  for (const Score& score : scores) total += score.scorePoint;
  auto* screens = UIScreenManager::GetInstance();
  won ? screens->OnKillDeath(scores, total) : screens->OnGameOver(scores, total);
  if (won) game.Hover("Score/Line");
  ShootSettled(gallery, game, name);
  // Both score pictures are taken in the same run, so the node is removed here before the next one
  // is opened and looked up by the same name.
  game.FindNode("Score")->Destroy();
  game.Leave();
}

void ShootEnding(Gallery& gallery, Sandbox& game) {
  StartFirstRun(game);
  ShootScore(gallery, game, "score_lost", false);
  ShootScore(gallery, game, "score_won", true);

  ItemList cards;
  for (const int id : AchieveManager::GetInstance()->GetLockItemIDs()) {
    cards.push_back(BackPackManager::GetInstance()->GetItemByID(id));
  }
  UIScreenManager::GetInstance()->CreateUnlockPanel(cards);
  UIScreenManager::GetInstance()->OnUnlockUnitEvent();
  ShootSettled(gallery, game, "unlocked_cards");
  EventManager::GameOver();
  // ShootMenuOfARegular starts its run from the main menu, so the game has to be back there when
  // this returns.
  ReturnToMenu(game);
}

void ShootMenuOfARegular(Gallery& gallery, Sandbox& game) {
  StartFirstRun(game);
  // Leaving a run that has only just started gives the menu something to continue, and makes a new
  // game ask first whether to abandon it.
  ReturnToMenu(game);
  game.Hover("MainMenu/Continue");
  ShootSettled(gallery, game, "main_menu_in_a_run");
  game.Click("MainMenu/NewGame");
  ShootSettled(gallery, game, "abandon");
  game.Click("Abandon/Cancel");

  std::vector<Achieve> achieves = AchieveDB::LoadDB().GetAchieves(true);
  // Every third achievement counts as unlocked, at index 0, 3, 6 and so on, so that the panel
  // shows both kinds. Only the local list is changed.
  for (int index = 0; Achieve & achieve : achieves) achieve.unLock = index++ % 3 == 0;
  UIScreenManager::GetInstance()->CreateAchievePanel(achieves);
  ShootSettled(gallery, game, "achievements");
}

void ShootHeroes(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  for (const HeroRoster& roster : RosterDB::LoadDB().rosters) {
    for (const HeroData& hero : roster.gameDatas) {
      // Heroes that are open from the start are passed over, so only those unlocked on the next
      // line get a picture here.
      if (hero.isUnlock) continue;
      ArchiveManager::GetInstance()->AddUnlockUnitID(hero.unitID);
      game.Run(2 * kSettle);  // For the notice to pass.
      UIScreenManager::GetInstance()->CreateSetup(roster.archiveType);
      game.Click(fmt::format("Setup/Hero{}", hero.unitID));
      ShootSettled(gallery, game, fmt::format("setup_hero_{}", hero.unitID));
      game.Click("Setup/Close");
    }
  }
}

// Screens that the menu does not lead to.
void ShootSpares(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  auto& chooser = UIManager::GetInstance()->Open<UIChoosePlayer>("HeroChoice", true);
  chooser.Init();
  chooser.SelectPlayer(0);
  ShootSettled(gallery, game, "hero_choice");
  chooser.Return();

  auto* saves = SaveManager::GetInstance();
  saves->SetInt("OSKE_Archive_Count", 3, kSaveKeySection);
  for (int slot = 0; const char* name : {"Hale", "Wick", "Sorrel"}) {
    const std::string key = fmt::format("OSKE_Archive{}_", slot);
    saves->SetInt(key + "ID", slot, kSaveKeySection);
    saves->SetString(key + "Name", name, kSaveKeySection);
    saves->SetString(key + "Place", "Bellmere", kSaveKeySection);
    // The slot number moves on only here, after the keys and the ID have used it. The times are
    // therefore 1500, 3000 and 4500 for slots 0, 1 and 2.
    saves->SetFloat(key + "Time", static_cast<float>(++slot) * 1500, kSaveKeySection);
  }
  UIManager::GetInstance()->Open<UILoad>("Slots", true).SetUIPanel();
  ShootSettled(gallery, game, "save_slots");
}

}  // namespace

void ShootMenus(Gallery& gallery) {
  ShootSetup(gallery);
  ShootHeroes(gallery);
  ShootSpares(gallery);
  // This new game replaces the one from ShootSpares, whose reference must not be used any more.
  Sandbox& game = gallery.NewGame();
  ShootEnding(gallery, game);
  ShootMenuOfARegular(gallery, game);
}

}  // namespace tavrin
