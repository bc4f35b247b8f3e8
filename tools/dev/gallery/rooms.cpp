#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "battle/units/camp_manager.h"
#include "dev/battle_hands.h"
#include "dev/gallery/gallery.h"
#include "dev/skirmish.h"
#include "run/map/scene_db.h"

namespace tavrin {
namespace {

constexpr int kWarden = 86;
constexpr int kGuard = 2;
// Enough life to stand through any room's first turns.
constexpr int kDeckSize = 150;
constexpr int kTurnsToSummon = 2;

void AwaitMove(Sandbox& game) { game.Await("the player's move", BattleHands::IsPlayersMove, 60); }

// The room at its most crowded: the Death has come, and whoever summons has had time to.
void ShootRoom(Gallery& gallery, const Room& room, const std::string& landscape, const std::string& name) {
  Sandbox& game = gallery.NewGame();
  Skirmish& skirmish = Skirmish::Open(
      game.GetEngine(), {.heroID = kWarden, .deck = std::vector(kDeckSize, kGuard), .landscape = landscape});
  game.Step();
  skirmish.Fight(room.unitDatas);
  AwaitMove(game);
  const bool summons = std::ranges::any_of(room.unitDatas, &UnitData::isForSummonUnit);
  for (int turn = 0; summons && turn < kTurnsToSummon; ++turn) {
    BattleHands(game).EndTurn();
    AwaitMove(game);
  }
  CampManager::GetInstance()->CreateDeath();
  game.Leave();
  game.Run(2);
  gallery.Shoot(name);
}

std::string NameOf(const Room& room, std::string_view place) {
  std::string name = fmt::format("room_{}_{}", place, room.name);
  std::erase_if(name, [](char letter) { return letter == ',' || letter == '\''; });
  std::ranges::replace(name, ' ', '_');
  return name;
}

}  // namespace

// A room that stands at several steps of a chapter is shot once.
void ShootRooms(Gallery& gallery) {
  const SceneDB& map = ShippedData().content.Get<SceneDB>();
  std::set<std::string> shot;
  const auto shoot = [&](const std::vector<Room>& rooms, const Scene& chapter, std::string_view place) {
    for (const Room& room : rooms) {
      const std::string name = NameOf(room, place);
      if (shot.insert(name).second) ShootRoom(gallery, room, chapter.landscape, name);
    }
  };
  for (const Scene& chapter : map.scenes) {
    for (const Level& level : chapter.levels) shoot(level.rooms, chapter, chapter.sceneName);
    shoot(chapter.eliteLevel.rooms, chapter, chapter.sceneName);
  }
  shoot(map.specialRooms, map.scenes.front(), "special");
}

}  // namespace tavrin
