/*
 * Lays out a room's units as child nodes and reads their positions back. CreateAllUnits puts up
 * figures through Place, which ties each to its template with a PlacedUnit; SaveAllUnits,
 * IsSceneHaveUnits and ClearAllUnitsInScene find the figures by that component. Offsets are
 * measured from the scene's playerPos both ways.
 */
#include "run/map/room_editor.h"

#include "battle/units/unit_db.h"
#include "engine/animation/animator.h"
#include "engine/node.h"

namespace tavrin {
namespace {

// Says which unit a figure stands for.
class PlacedUnit : public Component {
 public:
  explicit PlacedUnit(const UnitTemplate& placed) : unit(placed) {}

  // Held by reference, so the template must outlive the figure; CreateAllUnits passes rows of the
  // unit table.
  const UnitTemplate& unit;
};

}  // namespace

void RoomEditor::CreateAllUnits(const Scene& scene, const Room& room, int playerCamp, int deathCamp) {
  const UnitDB& table = UnitDB::LoadDB();
  for (const UnitTemplate& unit : table.units) {
    if (unit.GetBasicCampID() == playerCamp) Place(unit, scene.playerPos);
    if (unit.GetBasicCampID() == deathCamp) Place(unit, scene.playerPos + scene.deathPos);
  }
  for (const UnitData& slot : room.unitDatas) {
    // A slot whose unitID has no row is skipped. With playerPos (2, 0), a unitPos of (3, 1) puts
    // the figure at (5, 1).
    if (const UnitTemplate* unit = table.GetUnitByID(slot.unitID))
      Place(*unit, scene.playerPos + slot.unitPos);
  }
}

void RoomEditor::SaveAllUnits(Scene& scene, Room& room, int playerCamp, int deathCamp) const {
  const std::vector<PlacedUnit*> figures = GetNode().GetAllActive<PlacedUnit>();
  // playerPos is settled in a pass of its own, because the offsets below are taken from it
  // whatever order the figures come in.
  for (const PlacedUnit* figure : figures) {
    if (figure->unit.GetBasicCampID() == playerCamp) scene.playerPos = figure->GetNode().position;
  }

  room.unitDatas.clear();
  for (const PlacedUnit* figure : figures) {
    const int campID = figure->unit.GetBasicCampID();
    const Vec2 fromHero = figure->GetNode().position - scene.playerPos;
    if (campID == deathCamp) {
      scene.deathPos = fromHero;
    } else if (campID != playerCamp) {
      room.unitDatas.push_back({.unitID = figure->unit.ID, .unitPos = fromHero});
    }
  }
}

bool RoomEditor::IsSceneHaveUnits() const { return !GetNode().GetAllActive<PlacedUnit>().empty(); }

void RoomEditor::ClearAllUnitsInScene() {
  for (PlacedUnit* figure : GetNode().GetAllActive<PlacedUnit>()) figure->GetNode().Destroy();
}

void RoomEditor::Place(const UnitTemplate& unit, Vec2 position) {
  Node& node = GetNode().AddChild(unit.unitName.name).At(position);
  node.Add<PlacedUnit>(unit);
  node.Add<Animator>(unit.figure);
}

}  // namespace tavrin
