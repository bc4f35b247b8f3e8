#pragma once

// What a player can tell of a screen by looking at it.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dev/sandbox.h"
#include "engine/ui/text.h"
#include "widgets/ui_button.h"

namespace tavrin {

// The first text on or below a node, without its colour tags. A node that is not shown fails the test.
inline std::string Reads(Sandbox& game, std::string_view path) {
  const Node* node = game.FindNode(path);
  if (node) return node->GetInChildren<Text>()->PlainText();
  ADD_FAILURE() << path << " is not shown";
  return {};
}

// Whether a button is shown and enabled.
inline bool CanPress(Sandbox& game, std::string_view path) {
  const Node* button = game.FindNode(path);
  return button && button->Get<UIButton>()->IsInteractable();
}

}  // namespace tavrin
