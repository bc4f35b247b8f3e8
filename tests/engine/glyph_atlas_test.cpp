#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/engine.h"

namespace tavrin {
namespace {

// Frames that each bring a few new glyphs, at sizes and shifts that have not been asked for since the pages
// last started afresh, as text that comes to rest at ever new places does. The page after the last would be
// made for one frame and then stand empty.
TEST(GlyphAtlas, StartsAfreshBeforeAFrameNeedsAPageBeyondTheLast) {
  const Engine engine;
  Typeface face(Service<Assets>().Folder() / "fonts/Alegreya_500Medium.ttf");
  GlyphAtlas atlas;
  const int firstGeneration = atlas.BeginFrame();
  int highestPage = 0;
  for (int frame = 0; atlas.BeginFrame() < firstGeneration + 2; ++frame) {
    ASSERT_LT(frame, 100'000);
    const float em = 12 + 0.25f * static_cast<float>(frame % 192);
    const float shift = 0.25f * static_cast<float>(frame / 192 % 4);
    for (char32_t letter = U'a'; letter <= U'h'; ++letter) {
      highestPage = std::max(highestPage, atlas.Get({&face, face.IndexOf(letter), em, shift}).page);
    }
  }
  EXPECT_EQ(highestPage, 3);
}

}  // namespace
}  // namespace tavrin
