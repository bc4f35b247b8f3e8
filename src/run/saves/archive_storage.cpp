// ArchiveManager: reading and writing the saved records.

#include "battle/units/unit_db.h"
#include "core/settings/save_manager.h"
#include "engine/log.h"
#include "engine/record_json.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "run/saves/save_keys.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "run/shop/shop_db.h"

namespace tavrin {
namespace {

// Far above any level or loop that can be reached, and low enough to multiply by.
constexpr int kMaxCount = 9999;

// Fetches the instance on each call and keeps no pointer to it, so nothing in this file outlives a
// change of manager.
SaveManager& Saves() { return *SaveManager::GetInstance(); }

// False, with the record untouched, if there is none or it cannot be read. Text that cannot be read is
// set aside, or the next write of the record would take the only copy of it.
template <class Record>
bool ReadRecord(std::string_view key, std::string_view section, Record& record) {
  const std::string text = Saves().GetString(key, "", section);
  // An empty text is how a missing key shows here, so a record stored as empty text also counts as
  // absent, and there is nothing to set aside.
  if (text.empty()) return false;
  if (FromJson(text, record)) return true;
  Saves().SetAside(key, section);
  return false;
}

template <class Record>
void WriteRecord(std::string_view key, std::string_view section, const Record& record) {
  Saves().SetString(key, ToJson(record), section);
}

// Maps are filed by hero, while decks and shops are filed by run ID within the hero's section. A
// hero therefore has one map record at a time, and a new run on the same hero replaces it.
bool ReadMap(int unitID, SceneObject& record) {
  return ReadRecord(save_keys::Map(unitID), save_keys::HeroSection(unitID), record);
}

void WriteMap(int unitID, const SceneObject& record) {
  WriteRecord(save_keys::Map(unitID), save_keys::HeroSection(unitID), record);
}

// How a new run begins; None to go straight to the first step.
ResultEvent OpeningOf(const Archive& run) {
  // The type is tested before the modifiers, so a Player run opens with its dialog even if it also
  // has StartWith10Select.
  if (run.archiveType == ArchiveType::Player) return ResultEvent::DeathDialogStart;
  const bool drafts = run.HaveAttributeData(AttributeType::StartWith10Select);
  return drafts ? ResultEvent::StartWithTenSelect : ResultEvent::None;
}

}  // namespace

// The run list comes first because it picks the current run and holds the old achievements that
// Migrate hands on. The map, the deck and the score follow only if there is a current run, and
// that run may already have ended.
void ArchiveManager::LoadArchive() {
  LoadRunList();

  if (AchieveObject progress; ReadRecord(save_keys::kAchieve, save_keys::kAchieveSection, progress)) {
    AchieveManager::GetInstance()->LoadAchieve(progress.achieveDBData);
  } else {
    Migrate();
  }

  if (!currentArchive_) return;
  currentArchive_->sceneDB = SceneManager::GetInstance()->LoadScene();
  currentArchive_->backPackDB = BackPackManager::GetInstance()->LoadBackPack();
  LoadScore();
}

void ArchiveManager::LoadRunList() {
  archiveDB_ = ArchiveDB::LoadDB();
  // The result can be ignored: without a readable record, the defaults from LoadDB stay in place.
  ReadRecord(save_keys::kRunList, kSaveKeySection, archiveDB_);

  // Runs of unknown heroes go before the current run is looked up, so such a run cannot become the
  // current one.
  std::erase_if(archiveDB_.archives,
                [](const ArchivePtr& run) { return !UnitDB::LoadDB().GetUnitByID(run->unitID); });
  for (const ArchivePtr& run : archiveDB_.archives) {
    // Damaged counts are pulled into range rather than costing the player the run: a hardLevel of
    // -3 becomes 0, and one of 20000 becomes 9999.
    for (int* count : {&run->endlessIndex, &run->hardLevel, &run->deathLevel}) {
      *count = std::clamp(*count, 0, kMaxCount);
    }
  }

  currentArchive_ = GetArchiveByArchiveID(archiveDB_.archiveID);
  if (IsRunInProgress() && !CanResume(*currentArchive_)) {
    LogWarning("Run {} has lost its map or its deck, and cannot go on", currentArchive_->ID);
    // Forget takes its argument by reference. The temporary is a pointer of its own, so the
    // argument stays valid even if currentArchive_ is reset during the call.
    Forget(ArchivePtr(currentArchive_));
  }
}

// Reads into locals, so the check leaves the manager's state alone. It uses ReadMap because
// GetSceneObject would make a missing map from the snapshot and hide the loss. LoadBackPack reads
// the deck of currentArchive_, so the argument must be the current run.
bool ArchiveManager::CanResume(const Archive& archive) const {
  SceneObject record;
  BackPackDB deck;
  return ReadMap(archive.unitID, record) && !record.sceneDBData.sceneDatas.empty() &&
         SceneDB::LoadDB().GetSceneByID(record.sceneDBData.currentSceneID) && LoadBackPack(deck) &&
         deck.RebuildCards();
}

// Runs whenever there is no record of achievements: on a first start, after an update from a version that
// kept everything with the run list, and after the loss of that file.
void ArchiveManager::Migrate() {
  MigratePreferences();
  // The exchange leaves an empty set in the run list, and the SaveArchive at the end writes the
  // list without the old achievements.
  AchieveManager::GetInstance()->LoadAchieve(std::exchange(archiveDB_.achieveDBData, {}));

  for (const ArchivePtr& run : archiveDB_.archives) {
    // Only the shops of the run named by playerArchiveID and of Monster runs are carried over.
    if (run->ID != archiveDB_.playerArchiveID && run->archiveType != ArchiveType::Monster) continue;
    const std::string key = save_keys::Shop(run->ID);
    const std::string section = save_keys::HeroSection(run->unitID);
    std::string shop = Saves().GetString(key, "", kSaveKeySection);
    // A shop already in the hero's section wins, so running the migration again cannot put an
    // older shop over a newer one. The text is copied as it stands, without being parsed.
    if (!shop.empty() && !Saves().IsKeyExists(key, section)) Saves().SetString(key, std::move(shop), section);
  }
  SaveArchive();
}

void ArchiveManager::SaveArchive() { WriteRecord(save_keys::kRunList, kSaveKeySection, archiveDB_); }

// The first request for a hero reads the file, and later ones get the cached record. The reference
// points into a std::map, so it stays valid when other heroes are added.
SceneObject& ArchiveManager::GetSceneObject(const Archive& archive) {
  const auto [cached, isNew] = sceneObjects_.try_emplace(archive.unitID);
  SceneObject& record = cached->second;
  // Reached when the file is missing or cannot be read. The rebuilt record is written at once, so
  // the next start finds it.
  if (isNew && !ReadMap(archive.unitID, record)) {
    record.unitID = archive.unitID;
    record.sceneDBData.SetSceneDBData(archive.sceneDBData);
    WriteMap(archive.unitID, record);
  }
  return record;
}

void ArchiveManager::SaveScene(bool isSaveSeed) {
  // A run on its way to another map may already have the new map in its record, and capturing the
  // old one would overwrite it.
  if (!IsPlaying()) return;
  SceneObject& record = GetSceneObject(*currentArchive_);
  record.sceneDBData.Capture(*currentArchive_->sceneDB);
  // Without this, the record keeps the seed and streams of an earlier save beside the newer map,
  // since Capture does not touch them.
  if (isSaveSeed) {
    record.sceneDBData.seed = RandomManager::GetInstance()->GetRootSeed();
    record.sceneDBData.randomSeeds = RandomManager::GetInstance()->GetRandomSeed();
  }
  WriteMap(currentArchive_->unitID, record);
}

void ArchiveManager::CreateNewSceneDB(const Archive& archive, int sceneID, bool endless, int lastBossIndex) {
  SceneDB& map = SceneManager::GetInstance()->CreateNewSceneDB(archive, sceneID);
  // Only the first map of a run has an opening; an endless loop goes straight to its first step.
  // The opening must be set before OfNewMap below, which copies levelIndex and sceneStartEvent
  // into the record.
  if (const ResultEvent opening = OpeningOf(archive); !endless && opening != ResultEvent::None) {
    Scene& start = *map.GetSceneByID(sceneID);
    start.levelIndex = kBeforeFirstStep;
    start.sceneStartEvent = opening;
  }

  // The entry is taken without reading the file, since the whole record is replaced. OfNewMap
  // leaves lastBossIndex and seed at their defaults, so both are filled in afterwards; randomSeeds
  // stays empty.
  SceneObject& record = sceneObjects_[archive.unitID];
  record = {.unitID = archive.unitID, .sceneDBData = SceneDBData::OfNewMap(map)};
  record.sceneDBData.lastBossIndex = lastBossIndex;
  record.sceneDBData.seed = RandomManager::GetInstance()->GetRootSeed();
  WriteMap(archive.unitID, record);
}

void ArchiveManager::LoadScene(SceneDB& sceneDB) {
  if (currentArchive_) LoadSceneByArchive(*currentArchive_, sceneDB, false);
}

void ArchiveManager::LoadSceneByArchive(const Archive& archive, SceneDB& sceneDB, bool isHistory) {
  // Restore writes over a map that is already there, so it needs a fresh copy of the table each
  // time.
  sceneDB = SceneManager::GetRealSceneDB();
  // An ended run must use the snapshot stored with it: the record filed under its hero may by now
  // belong to a newer run.
  const SceneDBData& record =
      archive.IsInProgress() ? GetSceneObject(archive).sceneDBData : archive.sceneDBData;
  record.Restore(sceneDB, isHistory);
}

void ArchiveManager::LoadHistoryScene(int archiveID, SceneDB& sceneDB) {
  if (const ArchivePtr run = GetArchiveByArchiveID(archiveID)) LoadSceneByArchive(*run, sceneDB, true);
}

int ArchiveManager::GetSeed(const Archive& archive) {
  return archive.IsInProgress() ? GetSceneObject(archive).sceneDBData.seed : archive.sceneDBData.seed;
}

int ArchiveManager::GetCurrentSeed() {
  // Without a current run this is the seed of an empty record, -1.
  return currentArchive_ ? GetSeed(*currentArchive_) : SceneDBData().seed;
}

bool ArchiveManager::LoadBackPack(BackPackDB& backPackDB) const {
  if (!currentArchive_) return false;
  const std::string key = save_keys::Deck(currentArchive_->ID);
  // The hero's section is tried first, and the run list's section only if no deck can be read
  // there.
  return ReadRecord(key, save_keys::HeroSection(currentArchive_->unitID), backPackDB) ||
         ReadRecord(key, kSaveKeySection, backPackDB);
}

// Looks in the opposite order to LoadBackPack: where both sections hold a deck for the run, this
// one takes the deck kept beside the run list.
bool ArchiveManager::LoadHistoryBackPack(const Archive& archive, BackPackDB& backPackDB) const {
  const std::string key = save_keys::Deck(archive.ID);
  return ReadRecord(key, kSaveKeySection, backPackDB) ||
         ReadRecord(key, save_keys::HeroSection(archive.unitID), backPackDB);
}

void ArchiveManager::SaveBackPack() {
  // An ended run is refused, or a late save would bring back files that were deleted when it
  // ended.
  if (!IsRunInProgress()) return;
  const Archive& run = *currentArchive_;
  WriteRecord(save_keys::Deck(run.ID), save_keys::HeroSection(run.unitID), *run.backPackDB);
}

// Writes the deck just created under the new run's own keys. SaveBackPack would not do, as it
// writes the deck of currentArchive_, which a new run has yet to become.
void ArchiveManager::CreateNewBackPackDB(const Archive& archive, int backPackID,
                                         std::vector<ItemData> transferItemDatas) {
  const BackPackDB& deck =
      BackPackManager::GetInstance()->CreateNewBackPackDB(archive, backPackID, std::move(transferItemDatas));
  WriteRecord(save_keys::Deck(archive.ID), save_keys::HeroSection(archive.unitID), deck);
}

void ArchiveManager::LoadShop(ShopDB& shopDB) const {
  if (!currentArchive_) return;
  ReadRecord(save_keys::Shop(currentArchive_->ID), save_keys::HeroSection(currentArchive_->unitID), shopDB);
}

void ArchiveManager::SaveShop(const ShopDB& shopDB) {
  if (!IsRunInProgress()) return;
  WriteRecord(save_keys::Shop(currentArchive_->ID), save_keys::HeroSection(currentArchive_->unitID), shopDB);
}

void ArchiveManager::CreateNewShopDB(const Archive& archive) {
  WriteRecord(save_keys::Shop(archive.ID), save_keys::HeroSection(archive.unitID), ShopDB::LoadDB());
}

void ArchiveManager::LoadScore() {
  // Read once here only to set aside what cannot be, before a fresh table is written in its place.
  ScoreDB readable;
  ReadRecord(save_keys::kScore, save_keys::kScoreSection, readable);
  // The manager gets the text itself, so the table parsed above is dropped.
  ScoreManager::GetInstance()->LoadScore(Saves().GetString(save_keys::kScore, "", save_keys::kScoreSection));
}

void ArchiveManager::SaveScore(std::string json) {
  // The text is JSON already; passing it through WriteRecord would encode it a second time.
  Saves().SetString(save_keys::kScore, std::move(json), save_keys::kScoreSection);
}

void ArchiveManager::SaveAchieve(const AchieveDB& achieveDB) {
  WriteRecord(save_keys::kAchieve, save_keys::kAchieveSection, AchieveObject{AchieveDBData::Of(achieveDB)});
}

void ArchiveManager::CreateNewAchieve(const AchieveDB& achieveDB) {
  // Works on a copy, so the caller's table keeps its unlocks and counters and only the saved
  // record is blanked.
  AchieveDB blank = achieveDB;
  for (Achieve& row : blank.achieves) {
    row.unLock = false;
    for (AchieveCondition& condition : row.conditions) condition.value = 0;
  }
  SaveAchieve(blank);
}

}  // namespace tavrin
