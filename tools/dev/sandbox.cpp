/*
 * Runs the whole game on surroundings handed in by the caller or fixed here: window, saves,
 * network, seeded luck and an unchanging date. The constructor stores the first settings, runs the
 * caller's hook, launches the game and steps it once, so a finished Sandbox is ready to be driven.
 */
#include "dev/sandbox.h"

#include <stdexcept>

#include "core/settings/save_manager.h"

namespace tavrin {
namespace {

constexpr std::chrono::sys_days kToday = std::chrono::year(2031) / 3 / 14;

Surroundings SurroundingsFor(const SandboxOptions& options) {
  return {.window = options.window,
          .saves = options.saves,
          .entropy = std::make_shared<SeededEntropy>(options.seed),
          .calendar = std::make_shared<FixedCalendar>(kToday),
          .network = options.network};
}

void StoreFirstSettings(const SandboxOptions& options) {
  SaveManager& saves = *SaveManager::GetInstance();
  saves.SetString("TAVRIN_Language", options.language, kSettingsSection);
  saves.SetInt("TAVRIN_LanguageChanged", 1, kSettingsSection);
  if (options.tutorial) return;
  // A state of 1 marks a hint as already seen, which keeps its mask from opening.
  for (const int hint : {76, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 286}) {
    saves.SetInt(fmt::format("TAVRIN_HintUI{}_State", hint), 1, kSettingsSection);
  }
}

}  // namespace

const GameData& ShippedData() {
  static const GameData kData = GameData::Load();
  return kData;
}

GameData ShippedDataWith(const ContentFiles& changes) {
  ContentFiles files = changes;
  // merge skips paths that are already present, so the changed files win over the shipped ones.
  files.merge(ReadContentFiles(ShippedData().assets->Folder()));
  return {ShippedData().assets, MakeContentLoader().Load(files)};
}

// The base classes are built first and read the options, so these may be moved only in the last
// initializer.
Sandbox::Sandbox(SandboxOptions options)
    : Application(options.data ? *options.data : ShippedData(), SurroundingsFor(options)),
      Driver(GetEngine()),
      options_(std::move(options)) {
  // Saves that already hold files keep their settings, so the language and tutorial options then
  // change nothing.
  if (options_.saves->files.empty()) StoreFirstSettings(options_);
  if (options_.beforeLaunch) options_.beforeLaunch();
  Launch();
  Step();
}

void Sandbox::Await(std::string_view what, const std::function<bool()>& condition, float deadline) {
  if (!WaitUntil(condition, deadline)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

}  // namespace tavrin
