#pragma once

#include "engine/node.h"
#include "run/saves/archive.h"

namespace tavrin {

// Asks whether to give up the run in progress for a new one.
class UISelect : public Component {
 public:
  explicit UISelect(ArchiveType wanted) : archiveType(wanted) {}

  // The kind of run to set up afterwards.
  ArchiveType archiveType;

  void StartNewGame();
  void DestroyPanel() { GetNode().Destroy(); }

  void Awake() override;
};

}  // namespace tavrin
