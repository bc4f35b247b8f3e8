#pragma once

#include <string>
#include <vector>

#include "core/model/run_types.h"
#include "core/model/status.h"
#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

// A cue that every prop hears. Those that know its ID play a clip.
struct ObjectEvent {
  std::string name;
  int ID = -1;
  std::string trigger;
};
TAVRIN_RECORD(ObjectEvent, name, ID, trigger)

// The cues by name, for authoring tools. Props carry their own.
struct ObjectEventDB {
  std::vector<ObjectEvent> objectEvents;

  static const ObjectEventDB& LoadDB();
  std::vector<std::string> GetObjectEventNames() const;
  // 0 for an ID without a row.
  int GetIndexByID(int ID) const;
};
TAVRIN_RECORD(ObjectEventDB, objectEvents)

// Everything that is authored about a prop. Lengths are in world units.
struct PropTemplate {
  std::string interactName;
  int ID = 0;
  RigName rig;
  Vec2 position{-3, 0};  // Added to where the prop is spawned.
  float reach = 6.4f;    // How near the hero comes before he stops; 0 lets him pass.
  Status status;         // Raised when he does.
  Status clickStatus;
  ObjectEvent openEvent;   // Plays "on".
  ObjectEvent closeEvent;  // Plays "off".
  std::vector<ObjectEvent> objectEvents;
  InteractState interactState = InteractState::Enable;
  Sprite clickMark;  // Floats above the prop once it is enabled.
};
TAVRIN_RECORD(PropTemplate, interactName, ID, rig, position, reach, status, clickStatus, openEvent,
              closeEvent, objectEvents, interactState, clickMark)

struct InteractObjectDB {
  std::vector<PropTemplate> interactObjects;

  static const InteractObjectDB& LoadDB();
  const PropTemplate* GetInteractObjectByID(int ID) const;

  // Lookups for authoring tools. An absent ID has index -1.
  static const std::vector<PropTemplate>& Load() { return LoadDB().interactObjects; }
  const PropTemplate* GetInteractObjectByIndex(int index) const;
  int GetIndexByInteractObjectID(int ID) const;
  std::vector<std::string> GetInteractObjectNames() const;
};
TAVRIN_RECORD(InteractObjectDB, interactObjects)

}  // namespace tavrin
