// ArchiveManager: how runs begin, go on and end.

#include "battle/units/unit_db.h"
#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "engine/log.h"
#include "run/deck/back_pack.h"
#include "run/hero.h"
#include "run/menu_screens.h"
#include "run/saturate.h"
#include "run/saves/archive_manager.h"
#include "run/saves/save_keys.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "run/score_uploader.h"

namespace tavrin {
namespace {

int StartSceneOf(const UnitTemplate& hero) { return hero.basicStatus.GetInt(AttributeType::StartScene); }
int DeckOf(const UnitTemplate& hero) { return hero.basicStatus.GetInt(AttributeType::BackPack); }

}  // namespace

void ArchiveManager::Awake() { LoadArchive(); }

void ArchiveManager::OnEnable() {
  Listen(EventManager::OnGameFinishEvent(), &ArchiveManager::OnGameFinishEvent);
  Listen(EventManager::OnGameOverEvent(), &ArchiveManager::OnGameOverEvent);
  Listen(EventManager::OnKillDeathEvent(), &ArchiveManager::OnKillDeathEvent);
  Listen(EventManager::OnUnlockUnitEvent(), &ArchiveManager::AddUnlockUnitID);
}

// None stands both for a run in progress and for no run at all.
GameOverState ArchiveManager::GetCurrentGameOverState() const {
  return currentArchive_ ? currentArchive_->gameOverState : GameOverState::None;
}

bool ArchiveManager::IsChallengeRun() const {
  return currentArchive_ && currentArchive_->archiveType == ArchiveType::Challenge;
}

bool ArchiveManager::IsMainScene() const { return CurrentStage().Name() == kMainSceneName; }

// Held here until CreateNewArchive copies them into a run. They are not cleared by that, so the
// next run gets them as well unless they are replaced.
void ArchiveManager::SetAttributeData(std::vector<AttributeUIData> attributeUIDatas) {
  attributeUIDatas_ = std::move(attributeUIDatas);
}

// Asks the modifiers held for the next run, whereas GetAttributeDataCount asks the current one.
bool ArchiveManager::HaveAttributeData(AttributeType attributeType) const {
  return std::ranges::count(attributeUIDatas_, attributeType, &AttributeUIData::attributeType) > 0;
}

int ArchiveManager::GetAttributeDataCount(bool positive) const {
  return currentArchive_ ? currentArchive_->GetAttributeDataCount(positive) : 0;
}

// One above the highest listed ID: 3, 7 and 5 give 8, and an empty list gives 1. The sum is made
// in 64 bits and then clamped, so it cannot overflow an int.
int ArchiveManager::GenerateNewID() const {
  int highest = 0;
  for (const ArchivePtr& run : archiveDB_.archives) highest = std::max(highest, run->ID);
  return Saturate(int64_t{highest} + 1);
}

bool ArchiveManager::CreateNewArchive(ArchiveType archiveType, int unitID, int deathLevel, int hardLevel,
                                      const std::string& serverTime) {
  // StartGame sets this flag, so a second request made while the scene is being left is refused.
  if (isLeavingScene_) return false;
  const UnitTemplate* hero = UnitDB::LoadDB().GetUnitByID(unitID);
  // Tested before anything is changed, so a refused request leaves the current run as it was.
  if (!hero || !SceneDB::LoadDB().GetSceneByID(StartSceneOf(*hero)) ||
      !BackPackDB::LoadDB().GetBackPackByID(DeckOf(*hero))) {
    LogWarning("Unit {} is no hero with a first chapter and a deck", unitID);
    return false;
  }
  // An unfinished run is first ended as a failure, which stores its outcome and deck. It remains
  // the current archive, so the code below can still inherit from it.
  if (IsRunInProgress()) RemoveCurrentArchive();

  const auto run = std::make_shared<Archive>(Archive{.ID = GenerateNewID(),
                                                     .archiveType = archiveType,
                                                     .unitID = unitID,
                                                     .deathLevel = deathLevel,
                                                     .hardLevel = hardLevel,
                                                     .attributeUIDatas = attributeUIDatas_,
                                                     .time = serverTime});
  // What the previous run leaves behind is read before the new map and deck take the place of its own.
  std::vector<ItemData> inheritance;
  if (const Archive* previous = GetCurrentArchive()) {
    // A Player run takes over both the boss index and the transferred cards, a Monster run only
    // the cards, and a Challenge neither.
    if (archiveType == ArchiveType::Player) run->lastGameBossIndex = previous->sceneDB->lastBossIndex;
    if (archiveType != ArchiveType::Challenge) inheritance = previous->backPackDB->transferItemDatas;
  }

  ScoreManager::GetInstance()->CreateNewScoreDB();
  CreateNewSceneDB(*run, StartSceneOf(*hero), /*endless=*/false, /*lastBossIndex=*/0);
  CreateNewBackPackDB(*run, DeckOf(*hero), std::move(inheritance));
  CreateNewShopDB(*run);
  AchieveManager::GetInstance()->NewGameClear();

  // The new run joins at the back before LoopArchives trims from the front, so it is not the one
  // dropped. The list and archiveID are both up to date when SaveArchive is called.
  archiveDB_.archives.push_back(run);
  archiveDB_.archiveID = run->ID;
  if (archiveType == ArchiveType::Player) archiveDB_.playerArchiveID = run->ID;
  LoopArchives();
  SaveArchive();
  StartGame(StartSceneOf(*hero));
  return true;
}

void ArchiveManager::ContinueGame() {
  if (!IsPlaying()) return;
  const SceneDBData& record = GetSceneObject(*currentArchive_).sceneDBData;
  // The recorded seeds are put back before the chapter starts, so random draws go on from the
  // record and not from whatever the menu left.
  RandomManager::GetInstance()->SetRandomSeed(record.seed, record.randomSeeds);
  SaveArchive();
  StartGame(record.currentSceneID);
}

// The sceneID must name an existing chapter, since the row is used without a null test.
void ArchiveManager::StartGame(int sceneID) {
  isLeavingScene_ = true;
  if (auto* loader = Find<SceneLoader>()) {
    loader->CreateLoadingPanel(SceneDB::LoadDB().GetSceneByID(sceneID)->sceneName);
  }
}

// Sends the same run back to the hero's first chapter with a new map. The deck is not created
// anew, and no outcome is recorded, so the run stays in progress.
void ArchiveManager::LoopEndless() {
  if (!IsPlaying()) return;
  Archive& run = *currentArchive_;
  const int sceneID = StartSceneOf(*UnitDB::LoadDB().GetUnitByID(run.unitID));

  // The new seed comes before CreateNewSceneDB, so that the next map does not continue the random
  // sequence of the last one.
  RandomManager::GetInstance()->CreateRandomSeed();
  ScoreManager::GetInstance()->ClearConditionValue(ClearValueType::GameOver);
  // The boss index is read from the old map as the call is made and handed on to the new one.
  CreateNewSceneDB(run, sceneID, /*endless=*/true, run.sceneDB->lastBossIndex);
  ++run.endlessIndex;
  SaveArchive();
  StartGame(sceneID);
}

// A last blow can kill on both sides. Each of the three ends counts only if it is the first.
void ArchiveManager::OnGameFinishEvent() {
  if (!IsPlaying()) return;
  // In endless mode reaching the end is not a win: the method returns before achievements, unlocks
  // and EndRun.
  if (IsEndless()) return LoopEndless();

  ScoreManager::GetInstance()->OnGameFinish();
  AchieveManager& achievements = *AchieveManager::GetInstance();
  // The levels are reported before UnlockNextHardLevel, which raises the hard level. After it, a
  // win at level 3 could be credited as level 4.
  achievements.SetAchievement(AchieveType::DeathLevel, GetDeathLevel());
  achievements.SetAchievement(AchieveType::HardLevel, GetHardLevel());
  achievements.OnGameFinishEvent();
  UnlockNextHardLevel();
  EndRun(GameOverState::Win, AchieveType::GameFinish);
}

void ArchiveManager::OnKillDeathEvent() {
  if (!IsPlaying()) return;
  if (IsEndless()) {
    // Unlike an ordinary finish, this kill is noted in the score before the endless run loops.
    ScoreManager::GetInstance()->SetConditionValue(AchieveType::KillDeath, 1);
    return LoopEndless();
  }

  ScoreManager::GetInstance()->OnKillDeath();
  AchieveManager& achievements = *AchieveManager::GetInstance();
  achievements.SetAchievement(AchieveType::DeathLevel, GetDeathLevel());
  achievements.OnKillDeathEvent();
  // Only the death level can rise here; the hard level rises in OnGameFinishEvent.
  UnlockNextDeathLevel();
  EndRun(GameOverState::Win, AchieveType::KillDeath);
}

void ArchiveManager::OnGameOverEvent() {
  if (!IsPlaying()) return;
  ScoreManager::GetInstance()->OnGameOver();
  AchieveManager::GetInstance()->OnGameOverEvent();
  EndRun(GameOverState::Fail);
}

// Giving up a run computes its score but tells AchieveManager nothing, unlike OnGameOverEvent.
void ArchiveManager::RemoveCurrentArchive() {
  if (!IsRunInProgress()) return;
  ScoreManager::GetInstance()->StatisticsScore();
  EndRun(GameOverState::Fail);
}

void ArchiveManager::UnlockNextHardLevel() {
  const int level = GetHardLevel();
  // Only a win without modifiers at the highest open level opens the next: with 3 open, a win at 3
  // opens 4 and a win at 2 changes nothing.
  if (currentArchive_->HasModifiers() || level != GetMaxHardLevel()) return;
  if (level >= AchieveDB::LoadDB().maxHardLevel) return;
  // The chosen level moves up along with the highest open one.
  SetHardLevel(level + 1);
  SetMaxHardLevel(level + 1);
}

// Follows the same rule as UnlockNextHardLevel, with the death levels and their own maximum.
void ArchiveManager::UnlockNextDeathLevel() {
  const int level = GetDeathLevel();
  if (currentArchive_->HasModifiers() || level != GetMaxDeathLevel()) return;
  if (level >= AchieveDB::LoadDB().maxDeathLevel) return;
  SetDeathLevel(level + 1);
  SetMaxDeathLevel(level + 1);
}

void ArchiveManager::SetScore(int scorePoint) {
  if (!currentArchive_) return;
  currentArchive_->scorePoint = scorePoint;
  // Only challenge runs are sent, together with the day they belong to. Without an uploader in the
  // scene the score is still kept in the archive.
  if (auto* uploader = Find<ScoreUploader>(); uploader && IsChallengeRun()) {
    uploader->SentScore(scorePoint, currentArchive_->time);
  }
}

// Needs a current run, which the callers check first. Outcome and winType are set before
// DeleteArchiveInfo, because that records and saves them.
void ArchiveManager::EndRun(GameOverState outcome, AchieveType winType) {
  currentArchive_->gameOverState = outcome;
  currentArchive_->winType = winType;
  DeleteArchiveInfo(*currentArchive_);
}

// Turns a finished run into an entry of the history: the map record goes into the archive, the
// outcome into the list of outcomes, and the deck into the shared section. Call it once for each
// run, as every call adds another outcome.
void ArchiveManager::DeleteArchiveInfo(Archive& archive) {
  SaveManager& saves = *SaveManager::GetInstance();
  const std::string heroSection = save_keys::HeroSection(archive.unitID);
  const std::string deckKey = save_keys::Deck(archive.ID);

  archive.sceneDBData.SetSceneDBData(GetSceneObject(archive).sceneDBData);
  archiveDB_.gameOverStates.push_back(archive.gameOverState);
  if (std::string deck = saves.GetString(deckKey, "", heroSection); !deck.empty()) {
    // The deck keeps its key but leaves the hero's section, whose file is deleted below. Forget
    // later removes it from the shared section.
    saves.SetString(deckKey, std::move(deck), kSaveKeySection);
  }
  SaveArchive();

  // Until the outcome is safely stored, the old files are all that there is of the run.
  if (!saves.Flush()) return;
  saves.DeleteFile(heroSection);
  saves.DeleteFile(save_keys::kScoreSection);
  // Scene objects are kept by unit, not by run. The map record was copied into the archive above,
  // so the history does not need this one.
  sceneObjects_.erase(archive.unitID);
}

}  // namespace tavrin
