/*
 * Plays the game by looping over a Wayfarer's moves until a condition holds. The longer stretches
 * go through PlayUntil, which on each round waits, ends a turn or lets the bot act. Hint events
 * set lastHintAt_, and that makes the loop hold still until the mask has had time to open.
 * FinishRun creates its run straight through the managers, without the setup screen, and plays on
 * until the menu is back.
 */
#include "dev/novice.h"

#include "core/events/event_manager.h"
#include "core/random/random_manager.h"
#include "run/map/scene_manager.h"
#include "run/menu_screens.h"
#include "run/saves/archive_manager.h"
#include "screens/path/ui_choose_button.h"
#include "screens/path/ui_path_choose.h"
#include "screens/setup/setup_db.h"
#include "screens/tutorial/ui_mask.h"

namespace tavrin {
namespace {

constexpr int kFramesBetweenMoves = 12;
// Once a hint is asked for he looks around this long, long enough for one that waits on the turn's banner.
constexpr double kLookSeconds = 1;
constexpr double kLongestStretchSeconds = 3 * 3600;

bool IsInChapter() { return ArchiveManager::GetInstance() && !ArchiveManager::GetInstance()->IsMainScene(); }

bool IsInMenu() { return CurrentStage().Name() == kMainSceneName; }

// Needs a live ArchiveManager, so ask IsInChapter first, as FinishRun does.
bool HasRunEnded() { return !ArchiveManager::GetInstance()->IsRunInProgress(); }

}  // namespace

Novice::Novice(Sandbox& game)
    : game_(game),
      wayfarer_(game, game.Options().seed),
      hints_(EventManager::OnHintEvent().Connect(
          [this](const std::string&) { lastHintAt_ = Time::RealNow(); })) {}

// The bot is quicker than any hint, which no player is.
bool Novice::IsLookingAround() const {
  if (Time::RealNow() < lastHintAt_ + kLookSeconds) return true;
  const UIPathChoose* fork = Find<UIPathChoose>();
  if (!fork || fork->uiChooseButtons.empty()) return false;
  // True while the first button can be clicked and the last cannot, which means that the fork is
  // still opening. With a single button both ends are the same, so there is nothing to wait for.
  return fork->uiChooseButtons.front()->GetNode().takesPointer &&
         !fork->uiChooseButtons.back()->GetNode().takesPointer;
}

const UIMask* Novice::OpenMask() {
  const UIMask* mask = Find<UIMask>();
  // A mask that was just dismissed can still be found while it is doomed. Counting it would make
  // PlayUntilHint return the old hint again.
  return mask && !mask->GetNode().IsDoomed() ? mask : nullptr;
}

void Novice::SetOut(int hero) {
  ArchiveManager::GetInstance()->AddUnlockUnitID(hero);
  wayfarer_.SetOut(hero, 1, 0);
  game_.Await("the first chapter", IsInChapter);
  game_.Step(2);
}

void Novice::PlayUntil(std::string_view what, const std::function<bool()>& condition) {
  // The condition is tested before each round, so one that already holds returns without a move.
  // The deadline is 3 * 3600 = 10800 seconds after the start.
  for (const double deadline = Time::RealNow() + kLongestStretchSeconds; !condition();) {
    if (Time::RealNow() > deadline) throw std::runtime_error(fmt::format("played in vain for {}", what));
    // Waiting goes one frame at a time, so the condition is seen on the first frame that it holds.
    if (IsLookingAround()) {
      game_.Step();
      continue;
    }
    // With a mask open even a dawdler leaves the move to the bot, which dismisses the hint.
    if (dawdles && IsInChapter() && !OpenMask() && BattleHands::IsPlayersMove()) {
      BattleHands(game_).EndTurn();
    } else {
      wayfarer_.Act();
    }
    game_.Step(kFramesBetweenMoves);
  }
}

const UIMask& Novice::PlayUntilHint() {
  PlayUntil("a hint", OpenMask);
  return *OpenMask();
}

const UIMask& Novice::AwaitHint() {
  game_.Await("a hint", OpenMask);
  return *OpenMask();
}

void Novice::FinishRun(int hero, int steps, GameOverState outcome,
                       const std::vector<AttributeType>& modifiers, std::optional<int> rootSeed) {
  // Starts from the whole table and drops the rows that were not asked for, so the rest keep the
  // table's order. An empty list of modifiers leaves none.
  std::vector<AttributeUIData> chosen = ModifierDB::LoadDB().GetAll();
  std::erase_if(chosen, [&](const AttributeUIData& row) {
    return std::ranges::count(modifiers, row.attributeType) == 0;
  });
  if (rootSeed) {
    RandomManager::GetInstance()->SetRandomSeed(*rootSeed, {});
  } else {
    RandomManager::GetInstance()->CreateRandomSeed();
  }
  ArchiveManager::GetInstance()->SetAttributeData(std::move(chosen));
  ArchiveManager::GetInstance()->CreateNewArchive(ArchiveType::Player, hero, 1, 1);
  game_.Await("the first chapter", IsInChapter);
  PlayUntil("the last step", [this, steps] {
    if (!IsInChapter()) return false;
    // With `steps` at 3 he plays on at level 2, and from level 3 stops at the first fork that
    // offers a normal monster.
    return HasRunEnded() || (SceneManager::GetInstance()->GetCurrentScene()->levelIndex >= steps &&
                             game_.FindNode("PathNormalMonster"));
  });
  // A run that ended before the step keeps its own outcome.
  if (outcome == GameOverState::Win && !HasRunEnded()) EventManager::GameFinish();
  dawdles = true;
  PlayUntil("the menu", IsInMenu);
  dawdles = false;
  game_.Step(2);
}

}  // namespace tavrin
