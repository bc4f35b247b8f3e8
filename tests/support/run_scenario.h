#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "engine/assets.h"
#include "engine/driver.h"
#include "engine/save_store.h"
#include "engine/system.h"
#include "presentation/presentation.h"
#include "run/map/scene_manager.h"
#include "run/run.h"
#include "run/saves/archive_manager.h"
#include "support/inline_content.h"
#include "support/scripted_run_screens.h"
#include "support/scripted_screen.h"

// Whole runs without screens. Battles are won by decree.
//
//   RunScenario game(content);
//   game.Begin();
//   game.Enter(LevelType::EliteMonster);
//   game.Restart();   // Quits, starts again on the same saves and continues.
//   game.FinishStep();
namespace tavrin {

inline Content LoadRunContent(const ContentFiles& files) {
  ContentLoader loader;
  AddCoreContent(loader);
  AddPresentationContent(loader);
  AddBattleContent(loader);
  AddRunContent(loader);
  return loader.Load(files);
}

// Every action runs the game until the player is wanted again, and throws if he never is.
class RunScenario {
 public:
  static constexpr int kHero = 86;

  explicit RunScenario(Content content,
                       std::shared_ptr<MemoryFolder> folder = std::make_shared<MemoryFolder>())
      : saves(std::move(folder)), content_(std::move(content)) {
    Launch();
  }

  std::shared_ptr<MemoryFolder> saves;
  // The managers of the battle subscribe before those of the run from the next launch on.
  bool battleManagersFirst = false;

  static ArchiveManager& Archives() { return *ArchiveManager::GetInstance(); }
  static Archive& CurrentRun() { return *Archives().GetCurrentArchive(); }
  static SceneManager& Map() { return *SceneManager::GetInstance(); }
  static Scene& Chapter() { return *Map().GetCurrentScene(); }
  static Level& Step() { return Chapter().levels.at(Chapter().levelIndex); }
  static BackPackManager& Deck() { return *BackPackManager::GetInstance(); }
  static ScriptedRunScreens& Screens() { return *Find<ScriptedRunScreens>(); }
  static int CardCount() { return static_cast<int>(Deck().GetBackpackCards().size()); }
  static bool IsFighting() { return GameManager::GetInstance()->gameState != GameState::BattleEnd; }
  static bool HasEnded() { return !Archives().IsRunInProgress(); }

  static UnitList Enemies() {
    return CampManager::GetInstance()->GetAllUnitsExcept(GameManager::GetInstance()->player);
  }

  // Quits the game and starts it again at the menu.
  void Launch() {
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    engine_->Provide(std::make_shared<Content>(content_));
    engine_->Provide(Art());
    engine_->Provide<Entropy>(std::make_shared<SeededEntropy>(++launches_));
    engine_->Provide(std::make_shared<SaveStore>(saves));
    const SceneDefinition scene{[battleFirst = battleManagersFirst](Stage& stage) {
      if (battleFirst) AddBattleManagers(stage.Managers());
      AddRunManagers(stage.Managers());
      if (!battleFirst) AddBattleManagers(stage.Managers());
      stage.Managers().Add<ScriptedScreen>();
      stage.Managers().Add<ScriptedRunScreens>();
    }};
    engine_->DefineScene(kMainSceneName, scene);
    for (const Scene& chapter : SceneDB::LoadDB().scenes) engine_->DefineScene(chapter.sceneName, scene);
    GoToMenu();
  }

  void GoToMenu() {
    engine_->LoadSceneNow(kMainSceneName);
    Wait(0.1f);
  }

  void Restart() {
    Launch();
    Archives().ContinueGame();
    Settle();
  }

  // From the menu. A normal run stops at the Death's dialog; the other kinds at their first choice.
  void Begin(ArchiveType kind = ArchiveType::Monster, const std::vector<AttributeType>& modifiers = {},
             int seed = 7) {
    std::vector<AttributeUIData> chosen;
    for (const AttributeType modifier : modifiers) chosen.push_back({.attributeType = modifier});
    Archives().SetAttributeData(chosen);
    RandomManager::GetInstance()->SetChallengeRootSeed(seed);
    Archives().CreateNewArchive(kind, kHero, Archives().GetDeathLevel(), Archives().GetHardLevel(),
                                kind == ArchiveType::Challenge ? "20260101" : "");
    Settle();
  }

  void Enter(LevelType type) {
    if (!std::exchange(Screens().offersPath, false)) throw std::logic_error("no path is on offer");
    Chapter().CutCountByType(type);
    EventManager::PathChoose(type, -1);
    Settle();
  }

  void EnterEvent(int eventID) {
    Step().unknowType = LevelType::Event;
    Chapter().eventDataID = eventID;
    Enter(LevelType::Unknow);
  }

  // Raises commands in the spelling of the tables, as an event would, and does not wait.
  static void Raise(const std::string& commands) { EventManager::Status(Spelled<Status>(commands)); }

  void Win() {
    for (const Ref<Unit>& enemy : EnemyRefs()) {
      if (enemy) enemy->SetUnitState(UnitState::Dead);
    }
    const Ref<GameManager> battle = GameManager::GetInstance();
    Await([&] { return !battle || !IsFighting(); });
    Settle();
  }

  // Takes the first cards on offer; none skips a reward.
  void Pick(int count) {
    auto [cards, wanted, option] = std::exchange(Screens().choice, std::nullopt).value();
    cards.resize(count);
    if (option != CardUIOption::Reward || count > 0) EventManager::CardSelectedOption(cards, option);
    if (option == CardUIOption::Reward) Deck().RewardSelected();
  }

  static const DialogContent& Page() {
    const ScriptedRunScreens::OpenDialog& open = Screens().dialogs.at(0);
    return open.dialog->contents.at(open.page);
  }

  // Picks a choice of the open dialog, or passes a page that has none.
  void Say(size_t choice) {
    const DialogContent& page = Page();
    const Dialog& dialog = *Screens().dialogs[0].dialog;
    const bool isLast = ++Screens().dialogs[0].page == dialog.contents.size();
    if (!page.choices.empty()) EventManager::Status(page.choices.at(choice).results);
    if (isLast) EventManager::Status(dialog.results);
    Settle();
  }

  void WalkOn() {
    Screens().offersWalkOn = false;
    Map().SetAllInteractState(InteractState::Disable);
    Raise("Event ChoosePath");
    Settle();
  }

  // Gives the plainest answer to whatever waits, other than a choice of path.
  void Answer() {
    if (!Screens().dialogs.empty()) return Say(0);
    if (IsFighting()) return Win();
    if (Screens().offersWalkOn) return WalkOn();
    Pick(std::max(Screens().choice.value().count, 1));
    Settle();
  }

  void FinishStep() {
    while (!Screens().offersPath && !HasEnded()) Answer();
  }

  void FightOneStep() {
    Enter(Chapter().levelIndex == Chapter().GetLastIndex() ? LevelType::Boss : LevelType::NormalMonster);
    FinishStep();
  }

  void Settle() {
    Await([] {
      ScriptedRunScreens& screens = Screens();
      if (std::exchange(screens.isFading, false)) {
        Map().StartTransferBoss();
        Map().BossBattleStart();
      }
      if (screens.isLoading || Archives().IsMainScene()) return false;
      return screens.offersPath || screens.offersWalkOn || screens.choice || !screens.dialogs.empty() ||
             IsFighting() || HasEnded();
    });
  }

  void Wait(float seconds) { Clock().Run(seconds); }

 private:
  static const std::shared_ptr<Assets>& Art() {
    static const auto assets = std::make_shared<Assets>();
    return assets;
  }

  static std::vector<Ref<Unit>> EnemyRefs() {
    const UnitList enemies = Enemies();
    return {enemies.begin(), enemies.end()};
  }

  Driver Clock() {
    Driver driver(*engine_);
    driver.frameSeconds = 0.05f;
    return driver;
  }

  void Await(const std::function<bool()>& condition) {
    if (!Clock().WaitUntil(condition, 30)) throw std::runtime_error("the run hangs");
  }

  Content content_;
  std::unique_ptr<Engine> engine_;
  std::uint32_t launches_ = 0;
};

}  // namespace tavrin
