#pragma once

#include "engine/node.h"

namespace tavrin {

// The white flash behind which the hero is carried to the chapter's boss. It destroys its node at the end.
class UITransfer : public Component {
 public:
  void StartTransfer();

 private:
  Routine Transfer();
  Routine FadeTo(float alpha);
};

}  // namespace tavrin
