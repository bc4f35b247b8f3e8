// The input is a whole save folder as one JSON object: files, their keys, and the records unpacked in
// place. The game starts on it, shows what it remembers, and the bot plays on for a while.

#include "dev/novice.h"
#include "engine/save_store.h"
#include "harness/browse.h"
#include "harness/harness.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/setup/setup_db.h"

namespace tavrin::fuzz {
namespace {

using nlohmann::json;

constexpr int kMoves = 40;
constexpr int kFramesBetweenMoves = 4;
constexpr int kSeedSteps = 5;

std::string Unpack(const std::shared_ptr<MemoryFolder>& folder) {
  SaveStore store(folder);
  json files;
  for (const std::string& name : store.List()) {
    const SaveValues values = store.Load(name).value();
    for (const auto& [key, value] : values) {
      // The hints are many, and all alike.
      if (key.starts_with("TAVRIN_Hint")) continue;
      const json plain = std::visit([](const auto& held) { return json(held); }, value);
      const json record = Parse(TextOf(plain));
      files[name][key] = record.is_object() ? record : plain;
    }
  }
  return TextOf(files);
}

SaveValue Pack(const json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number_float()) return value.get<float>();
  return TextOf(value);
}

std::shared_ptr<MemoryFolder> PackFolder(const json& files) {
  static const MemoryFolder kFirstSettings = *Sandbox().Options().saves;
  const auto folder = std::make_shared<MemoryFolder>(kFirstSettings);
  SaveStore store(folder);
  for (const auto& [name, keys] : files.items()) {
    SaveValues values = store.Load(name).value_or(SaveValues());
    for (const auto& [key, value] : keys.items()) values[key] = Pack(value);
    store.Save(name, values);
  }
  return folder;
}

bool IsRunInProgress() {
  return !ArchiveManager::GetInstance() || ArchiveManager::GetInstance()->IsRunInProgress();
}

}  // namespace

// The folder at each checkpoint of a second run, with the first in its history.
std::vector<std::string> Seeds() {
  Sandbox game;
  game.frameSeconds = kFrameSeconds;
  const auto& heroes = RosterDB::LoadDB().GetRoster(ArchiveType::Player)->gameDatas;
  Novice novice(game);
  novice.FinishRun(heroes[0].unitID, 1, GameOverState::Win, {AttributeType::ShopDiscount});

  const auto folder = game.Options().saves;
  std::vector<std::string> seeds = {Unpack(folder)};
  novice.SetOut(heroes[1].unitID);
  novice.PlayUntil("the last seed", [&, seen = folder->files]() mutable {
    if (seen != folder->files) seeds.push_back(Unpack(folder));
    seen = folder->files;
    const Scene* chapter = SceneManager::GetInstance()->GetCurrentScene();
    return !IsRunInProgress() || chapter->levelIndex >= kSeedSteps;
  });
  return seeds;
}

void Try(std::string_view input) {
  const json files = Parse(input);
  if (!files.is_object()) return;

  Sandbox game({.saves = PackFolder(files)});
  game.frameSeconds = kFrameSeconds;
  game.Run(1);
  Browse(game, {"MainMenu/History", "RunHistory/Next", "RunHistory/Close"});
  Browse(game, {"MainMenu/Achievements", "Close", "MainMenu/Settings", "Options/Return"});
  if (!IsRunInProgress()) Browse(game, {"MainMenu/NewGame", "Setup/Start"});

  Wayfarer wayfarer(game, static_cast<std::uint32_t>(input.size()));
  for (int move = 0; move < kMoves; ++move) {
    wayfarer.Act();
    game.Step(kFramesBetweenMoves);
  }
  Look();

  // The score screen and the history read what the run itself does not.
  if (ArchiveManager::GetInstance() && ArchiveManager::GetInstance()->IsPlaying()) {
    ArchiveManager::GetInstance()->RemoveCurrentArchive();
    game.Run(1);
  }
}

}  // namespace tavrin::fuzz
