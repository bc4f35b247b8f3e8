/*
 * Moves the hero through a chapter as a state machine fed by events. A path choice takes the
 * current step from Start to Choosed, a won battle to Reward, and ChoosePath to Finish and on to
 * the next step. Checkpoints are saved along the way, and Start picks the run up again from the
 * state it finds in the map. Two indexes are kept apart: the chapter's own levelIndex is the step
 * the hero is on, while levelIndex_ is the step of the last battle set up.
 */
#include "run/map/scene_manager.h"

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/model/rows.h"
#include "engine/log.h"
#include "engine/trigger_area.h"
#include "presentation/audio/music_manager.h"
#include "run/deck/back_pack_manager.h"
#include "run/hero.h"
#include "run/menu_screens.h"
#include "run/run_screens.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "run/shop/shop_manager.h"

namespace tavrin {
namespace {

// Not positive, so ResolveRoom takes it as a request to draw a room and not as the ID of a special
// one.
constexpr int kAnyRoom = -1;
constexpr int kDraftPacks = 10;

// The Death's gift, by the number of bosses that the previous run reached.
constexpr ResultEvent kGifts[] = {ResultEvent::NewGameRewardZero, ResultEvent::NewGameRewardOne,
                                  ResultEvent::NewGameRewardTwo, ResultEvent::NewGameRewardThree};

void Raise(ResultEvent resultEvent, int value = 0) { EventManager::ResultEvent(resultEvent, value); }

bool IsFight(LevelType levelType) {
  return levelType == LevelType::NormalMonster || levelType == LevelType::EliteMonster ||
         levelType == LevelType::Boss;
}

// False without a hero, so the routines that wait on it end instead of waiting for ever.
bool IsHeroMoving() {
  const Unit* hero = GetHero();
  return hero && (hero->GetUnitState() == UnitState::Run || hero->GetUnitState() == UnitState::Walk);
}

void ShowNextPathChoose() {
  if (auto* screens = Find<PathScreens>()) screens->ShowNextPathChoose();
}

void LoadSceneNamed(const std::string& sceneName) {
  if (auto* loader = Find<SceneLoader>()) loader->CreateLoadingPanel(sceneName);
}

void ResetEvents(std::vector<EventData>& events) {
  for (EventData& event : events) event.isFinish = false;
}

// Makes the chapter as it was before the hero set foot in it, with the rooms he chose given back.
void ResetChapter(Scene& scene, const Scene& pristine) {
  scene.levelIndex = 0;
  scene.eventDataID = 0;
  scene.playerPos = pristine.playerPos;
  scene.sceneStartEvent = ResultEvent::None;
  ResetEvents(scene.eventDatas);
  for (Level& level : scene.levels) {
    // The type has to be read before the next line wipes it. Steps never chosen are still None,
    // which has no budget, so the call changes nothing for them.
    scene.AddCountByType(level.levelType, 1);
    // Only the rooms survive. Every other field returns to its default, so roomIndex is kNotDrawn
    // again and a hidden room forgets what it was.
    level = {.rooms = std::move(level.rooms)};
  }
}

}  // namespace

void SceneManager::OnEnable() {
  Listen(EventManager::OnResultEvent(), &SceneManager::OnResultEvent);
  Listen(EventManager::OnPathChooseEvent(), &SceneManager::OnPathChooseEvent);
  Listen(EventManager::OnBattleStartEvent(), &SceneManager::OnBattleStartEvent);
  Listen(EventManager::OnInteractObjectEvent(), &SceneManager::OnInteractObjectEvent);
}

// The chapter is found by the name of the stage on show. A stage that is neither the menu nor a
// chapter of the map, or one without a run in progress, leads back to the menu.
void SceneManager::Start() {
  if (auto* music = MusicManager::GetInstance()) music->PlayBackgroundMusic();

  ArchiveManager& archives = *ArchiveManager::GetInstance();
  if (archives.IsMainScene()) {
    archives.LoadHistoryArchives();
    if (auto* menu = Find<MenuScreens>()) menu->LoadMain();
  } else if (Scene* scene = GetCurrentScene(); scene && archives.IsRunInProgress()) {
    StartChapter(*scene);
    Resume(*scene);
  } else {
    LogWarning("No run is in progress in the scene \"{}\"", CurrentStage().Name());
    LoadSceneNamed(kMainSceneName);
  }
}

// Needs a current chapter, since RandomBoss dereferences it; Start has checked that. The boss is
// drawn before ShowPath receives the chapter.
void SceneManager::StartChapter(Scene& scene) {
  EventManager::CardSpeedSelected(ArchiveManager::GetInstance()->GetCardSpeedUp());
  ShopManager::GetInstance()->LoadShop();
  levelIndex_ = scene.levelIndex;
  ScoreManager::GetInstance()->SetConditionValue(AchieveType::SceneID, scene.ID);
  RandomBoss();

  CampManager::GetInstance()->CreatePlayer();
  if (Unit* hero = GetHero()) hero->GetNode().AddChild("Feet").Sized({1, 1}).Add<TriggerBody>();
  if (auto* screens = Find<PathScreens>()) screens->ShowPath(scene);
}

// Chooses the way back in from the saved state of the current step. A death found by CheckDeath
// ends the matter before anything is raised.
void SceneManager::Resume(Scene& scene) {
  BackPackManager& deck = *BackPackManager::GetInstance();
  if (deck.CheckDeath()) return;

  // At kBeforeFirstStep there is no level. The chapter then opens with its start event or, without
  // one, with ChoosePath, whose FinishStep moves the index from -1 to 0.
  Level* level = scene.GetLevelByOrder(scene.levelIndex);
  if (!level) {
    return Raise(scene.sceneStartEvent == ResultEvent::None ? ResultEvent::ChoosePath
                                                            : scene.sceneStartEvent);
  }
  switch (level->levelState) {
    case LevelState::Start: return ShowNextPathChoose();
    case LevelState::Choosed: return ReplayChoice(*level);
    case LevelState::Reward:
      return deck.ContinueReward(level->levelType, HeroBasicAttribute(AttributeType::CardRewardTimes));
    case LevelState::Finish: return Raise(ResultEvent::ChoosePath);
  }
}

// The choice is about to be counted again, so what it fed the first time is taken back.
void SceneManager::ReplayChoice(Level& level) {
  AchieveManager& achievements = *AchieveManager::GetInstance();
  ScoreManager& score = *ScoreManager::GetInstance();
  achievements.SetAchievement(AchieveType::ChooseRoomCount, -1);
  score.SetScoreValue(ScoreType::RoomCount, -1);
  if (level.levelType == LevelType::Unknow || level.levelType == LevelType::EliteMonster) {
    const AchieveType counter =
        level.levelType == LevelType::Unknow ? AchieveType::ChooseUnknowCount : AchieveType::ChooseEliteCount;
    achievements.SetAchievement(counter, -1);
    score.SetConditionValue(counter, -1);
  }

  // OnPathChooseEvent takes only a Start step as a new choice; left at Choosed, the step would get
  // no walk and no battle of its own. The field unknowType is kept, so a hidden room stays the
  // kind it was.
  level.levelState = LevelState::Start;
  if (auto* screens = Find<PathScreens>()) screens->ChoosePath(level.levelType);
}

bool SceneManager::IsLastChapter() const { return !GetNextScene(); }

// With three chapters, index 2 asks for row 3 and gets null, which is how IsLastChapter knows the
// end.
Scene* SceneManager::GetNextScene() const { return RowAt(sceneDB_->scenes, GetCurrentSceneIndex() + 1); }

// Serves two kinds of caller. For a step at Start it records the choice, walks the hero and starts
// a fight; for a step already chosen it only resolves the room, and levelType keeps what the
// player picked.
void SceneManager::OnPathChooseEvent(LevelType levelType, int roomID) {
  Scene* scene = GetCurrentScene();
  Level* level = scene ? scene->GetLevelByOrder(scene->levelIndex) : nullptr;
  if (!level) return;

  // A step that is already chosen is only being given enemies by its event.
  const bool isNewChoice = level->levelState == LevelState::Start;
  if (isNewChoice) {
    // Set before ResolveRoom, because an event played there can ask for another room through
    // PathChoose and must find the step already chosen.
    level->levelState = LevelState::Choosed;
    level->levelType = levelType;
    ScoreManager::GetInstance()->OnPathChoose(levelType);
    WalkOneStep();
  }

  if (!ResolveRoom(*scene, *level, levelType, roomID)) {
    LogWarning("Step {} of \"{}\" has no room of type {}", scene->levelIndex, scene->sceneName,
               EnumName(levelType));
    // With nothing to play, the hero walks on and raises ChoosePath, so the run does not stall on
    // an empty step.
    if (isNewChoice) WalkToChoice();
  } else if (isNewChoice && IsFight(levelType)) {
    // A hidden room that turns out to be a fight is not started here, as levelType is still
    // Unknow; ResolveHiddenRoom starts it.
    StartRoutine(MoveToBattle(scene->levelIndex, levelType));
  }
  // Saved without the seed: a replay after a reload then draws from the same point of the random
  // streams as the first time.
  SaveScene(false);
}

// The caller starts the walk first. If the hero stands still, the loop ends at once and the battle
// begins. The arguments are taken by value because the routine outlives the call that made it.
Routine SceneManager::MoveToBattle(int levelIndex, LevelType levelType) {
  while (IsHeroMoving()) co_await FixedStep();
  EventManager::BattleStart(levelIndex, levelType, kAnyRoom);
}

Routine SceneManager::MoveToChoose(float distance) {
  GameManager::GetInstance()->StartMove(distance);
  while (IsHeroMoving()) co_await FixedStep();
  Raise(ResultEvent::ChoosePath);
}

void SceneManager::OnBattleStartEvent(int /*levelIndex*/, LevelType levelType, int /*roomID*/) {
  if (levelType != LevelType::Boss) return;
  // Counted from 1: facing the boss of the chapter at index 1 stores 2. The maximum keeps an
  // earlier chapter from lowering it.
  sceneDB_->lastBossIndex = std::max(sceneDB_->lastBossIndex, GetCurrentSceneIndex() + 1);
  SaveScene(true);
}

void SceneManager::OnBattleEndEvent() {
  if (!ArchiveManager::GetInstance()->IsPlaying()) return;
  // The ID is cleared as it is read, so the next battle counts as an ordinary one. A special room
  // runs its own status in place of the step's reward. The row can be dereferenced because
  // ResolveRoom stores only IDs it has found.
  if (const int roomID = std::exchange(roomID_, 0); roomID > 0) {
    return EventManager::Status(Status(sceneDB_->GetSpecialRoomByID(roomID)->status));
  }

  Scene& scene = *GetCurrentScene();
  Level* level = scene.GetLevelByOrder(levelIndex_);
  // A battle fought before the first step has no level to reward, so the road simply goes on.
  if (!level) return Raise(ResultEvent::ChoosePath);
  // After a transfer to the boss, levelIndex_ is ahead of the chapter's index. Copying it here
  // makes the boss step the current one once the battle is over.
  scene.levelIndex = levelIndex_;
  scene.playerPos = GetHero()->GetPosition();
  // Saved before anything is handed out, so a reload in the middle comes back through
  // ContinueReward.
  level->levelState = LevelState::Reward;
  SaveScene(true);

  const LevelType levelType = level->levelType;
  const bool isBoss = levelType == LevelType::Boss;
  // The last boss ends the run without a reward, unless the run is endless.
  if (isBoss && IsLastChapter() && !IsEndless()) return EventManager::GameFinish();

  // NoReward holds for one battle: it is used up here.
  if (selectState == SelectState::NoReward || (isBoss && HeroAttribute(AttributeType::NoBossReward) > 0)) {
    selectState = SelectState::None;
    return Raise(ResultEvent::ChoosePath);
  }
  BackPackManager::GetInstance()->RewardCoin(levelType);
  Raise(ResultEvent::Reward, static_cast<int>(levelType));
}

// The order of the tests is the order of precedence. The opening draft leads to the start bonus;
// then each call raises one remaining start event of the chapter; then comes a pending special
// boss reward, and at last the path choice. With two entries in resultEvents, the first two calls
// after the draft raise them and the third goes further.
void SceneManager::RewardSelectFinish() {
  if (selectState == SelectState::StartGame) return StartBonus();
  if (!AllSceneStartEventFinish()) return RunNextSceneStartEvent();
  if (selectState != SelectState::BossSpecial) return Raise(ResultEvent::ChoosePath);
  // Cleared before the event is raised, so the end of the special reward leads to the path choice
  // and not to another one.
  selectState = SelectState::None;
  Raise(ResultEvent::StartSpecialReward);
}

void SceneManager::StartBonus() {
  selectState = SelectState::None;
  const bool hasGift = HeroAttribute(AttributeType::NoStartBonus) <= 0;
  Raise(hasGift ? ResultEvent::AppearNewGameReward : ResultEvent::MoveToChoosePath);
}

bool SceneManager::AllSceneStartEventFinish() const {
  return sceneStartEventIndex_ >= GetCurrentScene()->resultEvents.size();
}

// Call only while AllSceneStartEventFinish is false, since the index is not checked here. It
// advances before Raise runs, so a nested call would see the next event.
void SceneManager::RunNextSceneStartEvent() {
  Raise(GetCurrentScene()->resultEvents[sceneStartEventIndex_++]);
}

void SceneManager::StartTransferBoss() {
  Scene& scene = *GetCurrentScene();
  // Measured from the last battle's step, so it must come before levelIndex_ changes. From step 10
  // to a last index of 15 it is 5 steps, or 5 * 19.2 = 96 units.
  const auto steps = static_cast<float>(scene.GetLastIndex() - levelIndex_);
  GameManager::GetInstance()->TransferPlayer(GetHero()->GetPosition() + Vec2{steps * kStepLength, 0});
  levelIndex_ = scene.GetLastIndex();
  // No road choice stores the deck on this way to the boss, and what the event gave is in it.
  BackPackManager::GetInstance()->SaveBackPack();
  SaveScene(true);

  if (const Room* room = RowAt(scene.levels.back().rooms, scene.GetBossRoomIndex())) {
    // The hero already stands at the boss's step, hence offset 0 where a walked room uses
    // kStepLength.
    CampManager::GetInstance()->InitUnits(room->unitDatas, 0);
  }
  if (auto* music = MusicManager::GetInstance()) music->PlayBossBackgroundMusic();
}

void SceneManager::BossBattleStart() {
  EventManager::BattleStart(GetCurrentScene()->GetLastIndex(), LevelType::Boss, kAnyRoom);
}

void SceneManager::StartSpecialBattle(int roomID) {
  if (!sceneDB_->GetSpecialRoomByID(roomID)) return LogWarning("There is no special room {}", roomID);
  // Sent from a step that is already chosen, this only places the units. The room ID travels
  // through ResolveRoom into roomID_, where the end of the battle finds it.
  EventManager::PathChoose(LevelType::NormalMonster, roomID);
}

// Null marks a result event that this class does not act on; OnResultEvent then returns before it
// looks at the deck.
SceneManager::Command SceneManager::CommandFor(ResultEvent resultEvent) {
  switch (resultEvent) {
    case ResultEvent::TranferPlayerToBoss: return &SceneManager::StopHero;
    case ResultEvent::ChoosePath: return &SceneManager::FinishStep;
    case ResultEvent::RandomEliteEnemy: return &SceneManager::FightElite;
    case ResultEvent::TranferNextLevel: return &SceneManager::ChangeChapter;
    case ResultEvent::MoveToChoosePath: return &SceneManager::WalkToChoice;
    case ResultEvent::MoveDoubleToChoosePath: return &SceneManager::WalkFarToChoice;
    case ResultEvent::PlayerMove: return &SceneManager::WalkOneStep;
    case ResultEvent::BattleStart: return &SceneManager::StartPlacedBattle;
    case ResultEvent::NoReward: return &SceneManager::ForgoReward;
    case ResultEvent::DeathDialogEnd: return &SceneManager::EndOpeningDialog;
    case ResultEvent::NewGameReward: return &SceneManager::ChooseGift;
    case ResultEvent::SmallInvest: return &SceneManager::InvestSmall;
    case ResultEvent::BigInvest: return &SceneManager::InvestBig;
    case ResultEvent::Restart: return &SceneManager::Restart;
    default: return nullptr;
  }
}

void SceneManager::OnResultEvent(ResultEvent resultEvent, int /*value*/) {
  const Command command = CommandFor(resultEvent);
  if (!command || !GetCurrentScene() || !ArchiveManager::GetInstance()->IsPlaying()) return;

  // Not every edit that takes the last card looks for a death, so the road does.
  BackPackManager& deck = *BackPackManager::GetInstance();
  if (deck.WillDeath()) {
    deck.CheckDeath();
  } else {
    (this->*command)();
  }
}

void SceneManager::StopHero() { GameManager::GetInstance()->StopMove(); }
void SceneManager::WalkOneStep() { GameManager::GetInstance()->StartMove(kStepLength); }
void SceneManager::WalkToChoice() { StartRoutine(MoveToChoose(kStepLength)); }
void SceneManager::WalkFarToChoice() { StartRoutine(MoveToChoose(2 * kStepLength)); }
void SceneManager::ForgoReward() { selectState = SelectState::NoReward; }
void SceneManager::InvestSmall() { OpenNextChapterWith(ResultEvent::TakeSmallInvest); }
void SceneManager::InvestBig() { OpenNextChapterWith(ResultEvent::TakeBigInvest); }

void SceneManager::FinishStep() {
  Scene& scene = *GetCurrentScene();
  // True once the last battle was set up on the boss's step, so the chapter is over: go to the
  // next one, or end the run if there is none.
  if (levelIndex_ >= scene.GetLastIndex()) {
    if (IsLastChapter()) return EventManager::GameFinish();
    return Raise(ResultEvent::TranferNextLevel);
  }
  // The boss cannot be skipped.
  if (scene.levelIndex >= scene.GetLastIndex()) return;

  scene.playerPos = GetHero()->GetPosition();
  // Before the first step there is no level to finish, and only the index moves.
  if (Level* level = scene.GetLevelByOrder(scene.levelIndex)) level->levelState = LevelState::Finish;
  RemovePropsBefore(scene.levelIndex);
  // Advanced before the save, so a reload lands on the new step and offers its path choice.
  ++scene.levelIndex;
  SaveScene(true);
  ShowNextPathChoose();
}

// The event's step is already chosen, so OnPathChooseEvent places the enemies but neither walks
// nor starts a fight. Both are done here, the walk first because MoveToBattle waits for it to end.
void SceneManager::FightElite() {
  EventManager::PathChoose(LevelType::EliteMonster, kAnyRoom);
  WalkOneStep();
  StartRoutine(MoveToBattle(GetCurrentScene()->levelIndex, LevelType::EliteMonster));
}

void SceneManager::StartPlacedBattle() {
  EventManager::BattleStart(GetCurrentScene()->levelIndex, LevelType::NormalMonster, kAnyRoom);
}

void SceneManager::EndOpeningDialog() {
  if (HeroAttribute(AttributeType::StartWith10Select) <= 0) return StartBonus();
  // Tells RewardSelectFinish to go on to StartBonus after the last pack; without the draft,
  // StartBonus is called directly.
  selectState = SelectState::StartGame;
  Raise(ResultEvent::RemoveAndChooseInitialCards, kDraftPacks);
}

void SceneManager::ChooseGift() {
  const int bosses = ArchiveManager::GetInstance()->GetCurrentArchive()->lastGameBossIndex;
  // The count is held to the four entries: 0 gives the first gift, 3 the last, and 5 is cut to 3.
  Raise(kGifts[std::clamp<int>(bosses, 0, std::size(kGifts) - 1)]);
}

void SceneManager::OpenNextChapterWith(ResultEvent startEvent) {
  Scene* next = GetNextScene();
  if (!next) return LogWarning("No chapter follows to open with {}", EnumName(startEvent));
  // An index of -1 makes Resume find no level in the new chapter, and so raise the start event set
  // below.
  next->levelIndex = kBeforeFirstStep;
  next->sceneStartEvent = startEvent;
}

void SceneManager::ChangeChapter() {
  const Scene* next = GetNextScene();
  if (!next) return LogWarning("No chapter follows \"{}\"", CurrentStage().Name());
  TravelTo(*next);
}

void SceneManager::Restart() {
  for (size_t i = 0; i < sceneDB_->scenes.size(); ++i) {
    // Pairs chapters by position, which relies on the map keeping the table's order and number of
    // chapters.
    ResetChapter(sceneDB_->scenes[i], GetRealSceneDB().scenes[i]);
  }
  TravelTo(sceneDB_->scenes.front());
}

// The new chapter ID and the cleared shared events must be in the checkpoint before the scene
// loads, as the next scene takes the run up from there. Clearing them lets events met in this
// chapter come up again in the next.
void SceneManager::TravelTo(const Scene& scene) {
  GameManager::GetInstance()->TranferNextLevel();
  sceneDB_->currentSceneID = scene.ID;
  ResetEvents(sceneDB_->eventDatas);
  SaveScene(true);
  LoadSceneNamed(scene.sceneName);
}

}  // namespace tavrin
