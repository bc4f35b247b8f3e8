#include <gtest/gtest.h>

#include "dev/sandbox.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/platform.h"
#include "support/virtual_screen.h"

namespace tavrin {
namespace {

constexpr Resolution kScreen{1280, 720};
constexpr std::string_view kTitle = "Tavrin";

// Where the window keeps its picture, a frame draws only what has changed over it, and must leave the window
// as a frame drawn whole would: a stale part would be left wherever that went wrong.
class KeptWindowTest : public testing::Test {
 protected:
  // The pixels in which the window differs from the same stage drawn in it whole, as it is when the window
  // is shown again. The stage must be at rest.
  int StalePixels() {
    const Bitmap drawnOver = screen.WindowPicture(kTitle);
    screen.Minimise(kTitle);
    game.Step();
    screen.Restore(kTitle);
    game.Step(2);
    const Bitmap whole = screen.WindowPicture(kTitle);
    if (whole.width != drawnOver.width || whole.height != drawnOver.height) return whole.width * whole.height;
    return static_cast<int>(
        std::ranges::count_if(std::views::iota(std::size_t{0}, whole.pixels.size()),
                              [&](std::size_t i) { return whole.pixels[i] != drawnOver.pixels[i]; }));
  }

  VirtualScreen screen{kScreen};
  // Windows of this process open on the screen.
  ExportedEnvironment sent_{screen.Environment()};
  std::shared_ptr<Window> window = OpenDesktopWindow({.title = std::string(kTitle), .size = kScreen});
  Sandbox game{{.window = window}};
};

// A button lit and put out again is drawn over a picture kept from before, while the backdrop behind it
// begins to be kept. Just after a resize the window is not compared: the first picture shown again may be
// the first drawn through the backdrop.
TEST_F(KeptWindowTest, TheWindowShowsWhatItWouldDrawnWholeAfterChangesAndAfterAResize) {
  const auto lightAndPutOut = [this] {
    game.Hover("MainMenu/Settings");
    game.Run(0.5f);
    game.Leave();
    game.Run(0.5f);
  };
  game.Run(3);
  EXPECT_EQ(StalePixels(), 0) << "at rest";
  lightAndPutOut();
  EXPECT_EQ(StalePixels(), 0) << "after a button was lit";

  for (const Resolution size : {Resolution{960, 540}, Resolution{1024, 576}}) {
    window->SetResolution(size, /*fullScreen=*/false);
    game.Run(0.5f);
    ASSERT_EQ(window->Size(), size);
    lightAndPutOut();
    EXPECT_EQ(StalePixels(), 0) << "after a button was lit at " << size.width << " x " << size.height;
  }
}

}  // namespace
}  // namespace tavrin
