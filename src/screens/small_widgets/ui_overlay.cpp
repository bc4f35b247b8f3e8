/*
 * Floats a message upward, then destroys its own node. Init fills the text and starts Move, which
 * needs no further calls.
 */
#include "screens/small_widgets/ui_overlay.h"

#include "engine/clock.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kSeconds = 1;
constexpr Vec2 kRisePerStep{0, 1};

}  // namespace

UIOverlay& UIOverlay::AddTo(Node& parent) {
  return AddText(parent, "Overlay", {}, theme::kHeading).GetNode().Add<UIOverlay>();
}

void UIOverlay::Init(const std::string& msg) {
  // AddTo put this component on the text's own node, so Get finds it here.
  GetNode().Get<Text>()->SetText(msg);
  StartRoutine(Move());
}

Routine UIOverlay::Move() {
  for (const double end = Time::Now() + kSeconds; Time::Now() < end; co_await FixedStep()) {
    GetNode().SetGlobalPosition(GetNode().GlobalPosition() + kRisePerStep);
  }
  GetNode().Destroy();
}

}  // namespace tavrin
