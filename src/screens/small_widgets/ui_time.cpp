/*
 * Shows a countdown on a plate. Init only stores the start; the count runs in TimeDown.
 */
#include "screens/small_widgets/ui_time.h"

#include <fmt/format.h>

#include "widgets/theme/builders.h"

namespace tavrin {

UITime& UITime::AddTo(Node& parent) {
  Node& plate = AddPicture(parent, "Countdown", theme::kPlate, {230, 96}).GetNode();
  AddPicture(plate, "Glyph", Sprite{"icon/gold/hourglass"}, {60, 60}).GetNode().Pin(kLeft, {22, 0});
  auto& clock = plate.Add<UITime>();
  clock.timeT = &AddText(plate, "Time", {}, theme::kBigNumber, {124, 72});
  clock.timeT->GetNode().Pin(kRight, {-20, 0});
  return clock;
}

Routine UITime::TimeDown() {
  while (duration >= 0) {
    // Lowered before it is shown, so a start of 2 gives 1S, 0S and -1S, a second each.
    timeT->SetText(fmt::format("{}S", --duration));
    co_await Seconds(1);
  }
  co_await FixedStep();
}

}  // namespace tavrin
