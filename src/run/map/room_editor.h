#pragma once

#include "engine/component.h"
#include "run/map/scene_db.h"

namespace tavrin {

struct UnitTemplate;

// For authoring tools: stands a room's figures under its node, to be moved about and read back.
class RoomEditor : public Component {
 public:
  // Places the heroes, the Death and the room's units where a battle would have them.
  void CreateAllUnits(const Scene& scene, const Room& room, int playerCamp, int deathCamp);
  // Writes the positions of the figures into the chapter and the room.
  void SaveAllUnits(Scene& scene, Room& room, int playerCamp, int deathCamp) const;
  bool IsSceneHaveUnits() const;
  void ClearAllUnitsInScene();

 private:
  void Place(const UnitTemplate& unit, Vec2 position);
};

}  // namespace tavrin
