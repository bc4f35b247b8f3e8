/*
 * Sets up a scene that holds one battle and no run. Open defines and loads the scene, whose build
 * adds the Skirmish as the battle's host, and then creates the hero. Fight can follow only after
 * that: it places the foes and announces the battle.
 */
#include "dev/skirmish.h"

#include "battle/battle.h"
#include "battle/units/camp_manager.h"
#include "battle_screen/ui_battle_manager.h"
#include "core/events/event_manager.h"
#include "presentation/landscape.h"
#include "presentation/presentation.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr const char* kSceneName = "Skirmish";
// In world units from the hero.
constexpr float kMiddleOfFoes = 9.6f;
constexpr float kFoeSpacing = 3.6f;
constexpr float kWidestLine = 5.8f;

void Build(Stage& stage, const SkirmishSetup& setup) {
  AddPresentationManagers(stage.Managers());
  AddMainCamera(stage.World().AddChild("Camera"));
  if (!setup.landscape.empty()) AddLandscape(stage.World(), {setup.landscape});
  stage.Managers().Add<Skirmish>(setup);
  AddBattleManagers(stage.Managers());
  AddBattleScreen(stage, AddWidgetManagers(stage));
}

}  // namespace

Skirmish& Skirmish::Open(Engine& engine, SkirmishSetup setup) {
  // The scene keeps its own copy of the setup, so it can be built after the caller's has gone.
  engine.DefineScene(kSceneName, {[setup](Stage& stage) { Build(stage, setup); }});
  engine.LoadSceneNow(kSceneName);
  CampManager::GetInstance()->CreatePlayer();
  return *GetInstance();
}

void Skirmish::Fight() {
  // Two foes have one gap of 3.6 and stand at 7.8 and 11.4. Three would be wider than 5.8, so
  // their spacing shrinks to 2.9: 6.7, 9.6 and 12.5. A single foe has no gaps, and the max avoids
  // dividing by zero.
  const float gaps = static_cast<float>(setup_.foes.size()) - 1;
  const float spacing = std::min(kFoeSpacing, kWidestLine / std::max(gaps, 1.f));
  std::vector<UnitData> slots;
  for (const int unitID : setup_.foes) {
    slots.push_back({.unitID = unitID, .unitPos = {kMiddleOfFoes + (slots.size() - gaps / 2) * spacing, 0}});
  }
  Fight(slots);
}

void Skirmish::Fight(const std::vector<UnitData>& slots) {
  CampManager::GetInstance()->InitUnits(slots, 0);
  EventManager::BattleStart(0, LevelType::NormalMonster, 0);
}

std::vector<DeckEntry> Skirmish::GetDeck() const {
  std::vector<DeckEntry> deck;
  for (const int itemID : setup_.deck) deck.push_back({itemID});
  return deck;
}

}  // namespace tavrin
