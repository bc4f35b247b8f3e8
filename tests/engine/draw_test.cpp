/*
 * Tests drawing at two levels. DrawListTest paints the stage into a DrawList and examines points
 * and batches, including what StillBackdrop keeps and what Damage marks for redrawing. PictureTest
 * renders small sprites into an offscreen window and reads pixels back from screenshots. Between
 * them, tests of ShownPicture and CoverOf check the decisions by which drawing is skipped. Covers
 * become known once a sprite has been read, so several picture tests take a screenshot before they
 * measure what is left out.
 */
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/damage.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/draw/still_backdrop.h"
#include "engine/driver.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/platform.h"
#include "engine/platform/shown_picture.h"
#include "engine/ui/text.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

class DrawListTest : public testing::Test {
 protected:
  DrawList Paint() {
    DrawList list;
    PaintStage(engine.GetStage(), kLayoutSize, list);
    return list;
  }

  Engine engine;
  Driver driver{engine};
  Node& canvas = engine.GetStage().Canvas();
};

TEST_F(DrawListTest, RowsOutOfViewCostNothingAndTheRestAreOneBatch) {
  Node& view = canvas.AddChild("view").Sized({400, 250});
  view.clipsChildren = true;
  for (float row = 0; row < 1000; ++row)
    view.AddChild("row").Pin(kTop, {0, -100 * row}).Sized({400, 90}).Add<Image>();
  const DrawList list = Paint();
  EXPECT_EQ(list.batches.size(), 1);
  // Rows of 90 start every 100, so the 250 high view shows the first two and part of the third,
  // which starts at 200. Each has four points, and the fourth row, at 300, is out of view.
  EXPECT_EQ(list.points.size(), 3 * 4);
}

TEST_F(DrawListTest, TextIsRedrawnAtItsNewSizeAndThenComesToRest) {
  // The fractional position makes the check on whole pixels below mean something.
  Node& label = canvas.AddChild("label").At({0.3f, 0.3f});
  label.Add<Text>("H");
  const DrawList small = Paint();
  EXPECT_EQ(Paint(), small);

  label.scale = {2, 2};
  // One paint after the change of scale is let pass unchecked; from the next one on the output
  // must be stable.
  Paint();
  const DrawList large = Paint();
  EXPECT_EQ(Paint(), large);
  const DrawList::Point& low = large.points.at(0);
  const DrawList::Point& high = large.points.at(2);
  EXPECT_GT(high.position.y - low.position.y, 34);
  // Texture coordinates run downwards while positions run upwards, hence the swapped subtraction.
  // The factor turns a fraction of the texture's height into texels.
  EXPECT_FLOAT_EQ(high.position.y - low.position.y, (low.uv.y - high.uv.y) * 1024) << "a texel to a pixel";
  EXPECT_EQ(low.position.y, std::round(low.position.y));
}

TEST_F(DrawListTest, ParticlesComeAtTheirRateAndDieOut) {
  auto& sparks = canvas.AddChild("sparks").Add<Particles>(ParticleStyle{.burst = 50, .rate = 20});
  driver.Run(0.5f);
  // A burst of 50 plus half a second at 20 a second makes 60. A second later the burst has died
  // out and the last second's 20 remain, and without new ones those are gone within 1.1 seconds.
  EXPECT_NEAR(sparks.Count(), 60, 1);
  driver.Run(1);
  EXPECT_NEAR(sparks.Count(), 20, 1);
  EXPECT_EQ(Paint().points.size(), 4 * sparks.Count());
  sparks.emitting = false;
  driver.Run(1.1f);
  EXPECT_EQ(sparks.Count(), 0);
}

TEST_F(DrawListTest, AShakeWaitsForGameTimeShowsNoEdgeAndLeavesNoTrace) {
  auto& camera = engine.GetStage().World().AddChild("camera").Add<Camera>();
  canvas.AddChild("mark").Sized({10, 10}).Add<Image>();
  const DrawList still = Paint();
  camera.Shake(
      {.shakes = 6, .amount = {5, 5}, .rotation = 0.5f, .distance = 0.06f, .speed = 60, .uiModifier = 1});
  // A second of real time passes at scale 0. If the shake ran on that clock it would be over by
  // now, and the picture after the next step would equal the still one.
  Time::SetScale(0);
  driver.Run(1);
  Time::SetScale(1);
  driver.Step();
  EXPECT_NE(Paint(), still);

  const Rect window{{}, kLayoutSize};
  driver.afterFrame = [&] {
    // The inverse maps the window back to the part of the world seen through the jolt. That part
    // must lie wholly inside the unshaken window, or a bare edge would show.
    const Rect seen = camera.WorldJolt().Inverse()(window);
    EXPECT_EQ(seen.Intersection(window), seen);
  };
  EXPECT_TRUE(driver.WaitUntil([&] { return !camera.IsShaking(); }, 0.4f));
  EXPECT_EQ(Paint(), still);
}

TEST_F(DrawListTest, TheBackdropIsKeptWhileItStandsStillAndRedrawnWhenTheCameraOrTheLightMoves) {
  Node& world = engine.GetStage().World();
  Node& camera = world.AddChild("camera");
  camera.Add<Camera>();
  Image& sky = world.AddChild("sky").Sized({30, 30}).Add<Image>();
  world.AddChild("glow").Sized({4, 4}).Add<Image>().blend = BlendMode::Add;
  Node& cursor = canvas.AddChild("cursor").Sized({10, 10});
  cursor.Add<Image>();

  StillBackdrop backdrop;
  using Plan = std::pair<std::size_t, bool>;
  // The cursor moves in every frame, so the canvas keeps changing while the world stands still;
  // such changes must not disturb the kept backdrop.
  const auto next = [&] {
    cursor.position.x += 1;
    driver.Step();
    const auto [batches, redraw] = backdrop.Next(Paint(), 0);
    return Plan(batches, redraw);
  };
  // The frame in which something changed counts as the first of the three. The two batches are sky
  // and glow, which blend differently and so cannot share one.
  const auto settle = [&] {
    EXPECT_EQ(next(), Plan(0, false));
    EXPECT_EQ(next(), Plan(0, false));
    EXPECT_EQ(next(), Plan(2, true)) << "drawn once it has stood for three frames";
    EXPECT_EQ(next(), Plan(2, false)) << "and then kept";
  };
  settle();

  camera.position.x += 0.01f;
  settle();
  sky.color = {0.9f, 0.9f, 1};
  settle();
  // The camera moves before each frame, so the count of still frames starts over each time and the
  // backdrop is not used.
  for (int frame = 0; frame < 5; ++frame) {
    camera.position.x += 0.01f;
    EXPECT_EQ(next().first, 0) << "a moving camera shows the world as it is";
  }
}

TEST_F(DrawListTest, OnlyWhereSomethingHasChangedIsDrawnAgain) {
  canvas.AddChild("backing").Sized(kLayoutSize).Add<Image>();
  Node& mark = canvas.AddChild("mark").Sized({20, 20});
  mark.Add<Image>(Sprite{}, Color{1, 0, 0});
  Damage damage;
  const auto area = [](const std::vector<Rect>& rects) {
    float total = 0;
    for (const Rect& rect : rects) total += rect.Size().x * rect.Size().y;
    return total;
  };
  const float window = kLayoutSize.x * kLayoutSize.y;
  EXPECT_EQ(area(damage.Next(Paint())), window) << "the first picture is drawn whole";
  EXPECT_TRUE(damage.Next(Paint()).empty());

  const Rect before = mark.GlobalRect();
  mark.position.x += 300;
  const std::vector<Rect> changed = damage.Next(Paint());
  for (const Rect& place : {before, mark.GlobalRect()}) {
    EXPECT_TRUE(std::ranges::any_of(changed, [&](const Rect& rect) {
      return rect.Intersection(place) == place;
    })) << "old and new places";
  }
  // The tiles that the mark can reach along a side, wherever it lies.
  const float reach = static_cast<float>((20 / Damage::kTile + 2) * Damage::kTile);
  EXPECT_LE(area(changed), 2 * reach * reach) << "two places, each of the tiles the mark reaches";

  // Scattered and of all sizes: joined so that they fit the count, the bounds of two would reach into others.
  std::vector<Rect> specks;
  // The fixed seed gives the same specks on each run with the same standard library.
  std::mt19937 random(16);
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  for (int i = 0; i < 100; ++i) {
    Node& speck = canvas.AddChild("speck")
                      .At({uniform(-900, 900), uniform(-500, 500)})
                      .Sized({uniform(4, 120), uniform(4, 120)});
    speck.Add<Image>();
    // Specks can reach over the window's edge: a centre at 500 with a half height of 60 ends at
    // 560, beyond the 540 of a 1080 high layout. The part outside cannot be drawn, so it is cut
    // off before coverage is compared.
    specks.push_back(speck.GlobalRect().Intersection({{}, kLayoutSize}));
  }
  const std::vector<Rect> scattered = damage.Next(Paint());
  EXPECT_LE(scattered.size(), Damage::kMostRects);
  for (std::size_t a = 0; a < scattered.size(); ++a) {
    for (std::size_t b = a + 1; b < scattered.size(); ++b) {
      EXPECT_FALSE(ShareAnyPixel(scattered[a], scattered[b]))
          << "each layer is drawn over all of them at once";
    }
  }
  // The rectangles were just shown to share no pixel, so the areas they cut out of a speck can be
  // added without counting any twice. The sum equals the speck's area exactly when it is fully
  // covered.
  for (const Rect& speck : specks) {
    float covered = 0;
    for (const Rect& rect : scattered) {
      if (ShareAnyPixel(rect, speck)) covered += area({rect.Intersection(speck)});
    }
    EXPECT_FLOAT_EQ(covered, area({speck})) << speck.min.x << " " << speck.min.y;
  }
  // Forgetting the previous picture makes the next one count as the first, which is drawn whole.
  damage.Forget();
  EXPECT_EQ(area(damage.Next(Paint())), window);
}

// Whether a frame may draw its changes straight into the window over the picture that it last showed.
TEST(ShownPictureTest, OnlyAWindowDrawnInMemoryAndSeenToKeepItsPictureIsDrawnIntoOverIt) {
  // The graphics card names matter as much as the others: one of them mentions LLVM too, so
  // finding that word is not enough to conclude that drawing happens in memory.
  for (const auto& [renderer, inMemory] : std::initializer_list<std::pair<std::string_view, bool>>{
           {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           {"softpipe", true},
           {"swrast", true},
           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
           {"", false}}) {
    EXPECT_EQ(ShownPicture::DrawnInMemory(renderer), inMemory) << renderer;
  }

  ShownPicture card(/*drawnInMemory=*/false);
  EXPECT_FALSE(card.Unsure()) << "a graphics card is never tested";
  card.Tested(true);
  EXPECT_FALSE(card.Kept()) << "nor trusted, whatever a test saw";

  // The state has two independent answers. Before a test, and after a doubt, it is unsure and not
  // kept; a test settles the doubt either way, but only a positive one allows the picture to be
  // kept.
  ShownPicture memory(/*drawnInMemory=*/true);
  EXPECT_TRUE(memory.Unsure());
  EXPECT_FALSE(memory.Kept()) << "untested";
  memory.Tested(true);
  EXPECT_TRUE(memory.Kept());
  memory.Doubt();
  EXPECT_TRUE(memory.Unsure()) << "tested again after the window changed";
  EXPECT_FALSE(memory.Kept()) << "and not trusted until then";
  memory.Tested(false);
  EXPECT_FALSE(memory.Kept()) << "a window that has stopped keeping its picture is drawn through the texture";
  EXPECT_FALSE(memory.Unsure());
}

// Pictures with clear parts, and a texel at a time whether it is clear.
struct CoverCase {
  const char* name;
  int width, height;
  std::function<bool(int, int)> solid;
};

// Texels are either fully opaque or left as the new bitmap has them; partial alpha arises only
// when the levels are halved.
Bitmap Shape(const CoverCase& shape) {
  Bitmap picture(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.solid(x, y)) picture.At(x, y) = {.b = 200, .g = 100, .r = 50, .a = 255};
    }
  }
  return picture;
}

// The least and the most alpha that bilinear filtering reads at a point of the level, in fractions of it from
// its top left.
std::pair<int, int> AlphaRead(const Bitmap& level, Vec2 uv) {
  // Texel centres lie at halves: at a width of 40, 0.5 gives 19.5 and so columns 19 and 20. Near
  // the left edge the result is negative, and floor gives -1 where a plain cast would give 0 and
  // read column 1 by mistake. Clamping then repeats the edge texel.
  const int x = static_cast<int>(std::floor(uv.x * level.width - 0.5f));
  const int y = static_cast<int>(std::floor(uv.y * level.height - 0.5f));
  std::pair<int, int> read{255, 0};
  for (const int column : {x, x + 1}) {
    for (const int row : {y, y + 1}) {
      const int alpha =
          level.At(std::clamp(column, 0, level.width - 1), std::clamp(row, 0, level.height - 1)).a;
      read = {std::min(read.first, alpha), std::max(read.second, alpha)};
    }
  }
  return read;
}

TEST(SpriteCoverTest, WhatIsLeftOutDrawsNothingAtAnyLevelAndAMiddleOrMarginIsLeftOut) {
  const std::vector<CoverCase> cases{
      {"ring", 200, 280, [](int x, int y) { return x < 12 || x >= 188 || y < 12 || y >= 268; }},
      {"dots off centre", 37, 23, [](int x, int y) { return (x == 30 && y == 4) || (x > 20 && y > 12); }},
      {"lower half", 40, 40, [](int, int y) { return y >= 20; }},
      {"wide margins", 300, 120, [](int x, int y) { return x > 90 && x < 211 && y > 40 && y < 81; }},
  };
  constexpr std::size_t kLevels = 4;
  for (const CoverCase& shape : cases) {
    // Each level is made from the one before, so the finest stays at the front, where CoverOf
    // takes its picture.
    std::vector<Bitmap> levels{Shape(shape)};
    while (levels.size() < kLevels) levels.push_back(levels.back().Halved());
    const SpriteCover cover = CoverOf(levels.front(), {100, 100}, kLevels);
    ASSERT_EQ(cover.levels.size(), kLevels) << shape.name;
    const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
    const SpriteCover::Shape& finest = cover.levels.front();
    // The rectangles are fractions of the picture, so this is the share left undrawn. For the
    // lower half it is at most 0.5, for the ring about 0.8, the share of its empty middle.
    EXPECT_GT(1 - area(finest.outer) + area(finest.hole), 0.3f) << shape.name << ": too little is left out";
    EXPECT_GT(area(finest.solid), 0) << shape.name << ": nothing is solid";

    for (std::size_t level = 0; level < kLevels; ++level) {
      const SpriteCover::Shape& drawn = cover.levels[level];
      // An empty rectangle stands for no hole.
      if (drawn.hole != Rect{}) {
        EXPECT_EQ(drawn.outer.Intersection(drawn.hole), drawn.hole) << shape.name << ": a hole sticks out";
      }
      const auto within = [](const Rect& rect, Vec2 p) {
        return p.x >= rect.min.x && p.x <= rect.max.x && p.y >= rect.min.y && p.y <= rect.max.y;
      };
      // The hole's border counts as drawn, unlike its inside, so this test is strict where the one
      // for the outer and solid rectangles includes the border.
      const auto inHole = [&](Vec2 p) {
        return p.x > drawn.hole.min.x && p.x < drawn.hole.max.x && p.y > drawn.hole.min.y &&
               p.y < drawn.hole.max.y;
      };
      constexpr int kSteps = 400;
      for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
          const Vec2 uv{(i + 0.5f) / kSteps, (j + 0.5f) / kSteps};
          // The cover measures upwards from the bottom, while the bitmaps have their first row at
          // the top.
          const Vec2 fromBottom{uv.x, 1 - uv.y};
          const bool drawnThere = within(drawn.outer, fromBottom) && !inHole(fromBottom);
          const bool solidThere = within(drawn.solid, fromBottom);
          // The cover of a level must also hold for every finer one. At level 2 it is checked
          // against levels 0, 1 and 2.
          for (std::size_t shown = 0; shown <= level; ++shown) {
            const auto [least, most] = AlphaRead(levels[shown], uv);
            // Nothing visible may lie outside the drawn part, and the part called solid must read
            // as fully opaque. An assertion stops at the first bad point of the 160,000 instead of
            // reporting each.
            ASSERT_TRUE(drawnThere || most == 0)
                << shape.name << ": level " << shown << " under the cover of level " << level << " at "
                << uv.x << ", " << uv.y;
            ASSERT_TRUE(!solidThere || least == 255)
                << shape.name << ": level " << shown << " not solid where level " << level << " says so at "
                << uv.x << ", " << uv.y;
          }
        }
      }
    }
  }
  const SpriteCover solid = CoverOf(Shape({"solid", 30, 30, [](int, int) { return true; }}), {30, 30}, 2);
  EXPECT_TRUE(std::ranges::all_of(solid.levels, &SpriteCover::Shape::IsWhole))
      << "a solid picture is drawn whole";
}

// Where no window can be opened, SDL draws with its own rasteriser, which neither filters nor blends
// premultiplied colours.
bool DrawnBySdlsOwnRasteriser() {
  // The variable may be unset, and a null pointer must not reach the comparison.
  const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
  return videoDriver && videoDriver == std::string_view("dummy");
}

// Draws a few tiny sprites for real, into a window a tenth of the layout's size.
class PictureTest : public DrawListTest {
 protected:
  // The folder is a member and so exists as a path before this body runs. The files are written
  // before Assets is given the folder, and the engine's assets and window are replaced before a
  // test adds its images.
  PictureTest() {
    fs::create_directories(folder / "art");
    // Red on the left and green on the right; the upper half is clear.
    SavePicture("flag", [](int x, int y) {
      return y < 20   ? Bitmap::Pixel{}
             : x < 20 ? Bitmap::Pixel{.r = 255, .a = 255}
                      : Bitmap::Pixel{.g = 255, .a = 255};
    });
    // One column in eight is red and the rest black, all of it opaque, so its average is an eighth
    // of red.
    SavePicture("stripes",
                [](int x, int) { return Bitmap::Pixel{.r = std::uint8_t(x % 8 ? 0 : 255), .a = 255}; });
    // Four bytes are enough for the file to exist and be found, but not to be decoded.
    std::ofstream(folder / "art/torn.png") << "\x89PNG";
    // The entry "sliced" shares its file with "flag" and differs in its border of 250.
    std::ofstream(folder / "art/index.json") << R"({
      "flag": {"file": "flag.png", "size": [400, 400]},
      "sliced": {"file": "flag.png", "size": [400, 400], "slice": [250, 0, 0, 0]},
      "stripes": {"file": "stripes.png", "size": [400, 400]},
      "torn": {"file": "torn.png", "size": [8, 8]}})";
    engine.Provide(std::make_shared<Assets>(folder));
    engine.Provide<Window>(OpenOffscreenWindow({192, 108}));
  }
  ~PictureTest() override { fs::remove_all(folder); }

  void SavePicture(const std::string& name, const std::function<Bitmap::Pixel(int, int)>& pixelAt) {
    Bitmap picture(40, 40);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) picture.At(x, y) = pixelAt(x, y);
    }
    picture.Save(folder / "art" / (name + ".png"));
  }

  static Image& AddImage(Node& parent, Vec2 size, Color color, const std::string& sprite = {}) {
    return parent.AddChild("image").Sized(size).Add<Image>(Sprite{sprite}, color);
  }

  // The colour at an offset from the canvas's centre.
  Color Seen(Vec2 offset) {
    // Each call takes a new screenshot, so a test that looks at several points also draws several
    // times.
    driver.Screenshot(folder / "shot.png");
    // Offsets point upwards and bitmap rows run downwards, hence the -1; the window is a tenth of
    // the layout. An offset of (0, 100) becomes (960, 440) and then the pixel (96, 44).
    const Vec2 at = (kLayoutSize / 2 + offset * Vec2{1, -1}) / 10;
    // Pixels are stored as blue, green, red, alpha and put together again as a red-first number;
    // alpha is dropped.
    const auto [b, g, r, a] =
        Bitmap::Load(folder / "shot.png").At(static_cast<int>(at.x), static_cast<int>(at.y));
    return Color::Hex(r << 16 | g << 8 | b);
  }

  const fs::path folder = fs::temp_directory_path() / ("tavrin-picture-test-" + std::to_string(getpid()));
};

MATCHER_P(Near, color, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b;
  // The differences of the three channels are added, so together they may be off by about 7 steps
  // of 255. That leaves room for rounding one half to 127 or 128.
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03f;
}

TEST_F(PictureTest, TheWorldIsSortedAndTheCanvasFadesClipsAndAddsAboveIt) {
  Node& world = engine.GetStage().World();
  world.AddChild("camera").Add<Camera>();
  // The red image is added before the blue one and shows above it because of its order.
  AddImage(world, {4, 4}, kRed).GetNode().sortingOrder = 1;
  AddImage(world, {30, 30}, kBlue);
  Node& group = canvas.AddChild("group").At({0, 100}).Sized({100, 100});
  group.clipsChildren = true;
  group.alpha = 0.5f;
  // The veil is larger than the group, which lies 100 above the centre; that the point 100 below
  // stays red shows that it is clipped.
  Image& veil = AddImage(group, kLayoutSize * 2, kGreen);

  EXPECT_THAT(Seen({300, 0}), Near(kBlue));
  EXPECT_THAT(Seen({0, -100}), Near(kRed));
  // Half of green over red gives half of each. Added instead of blended, the same half leaves red
  // at its full 1.
  EXPECT_THAT(Seen({0, 100}), Near(Color{0.5f, 0.5f, 0}));
  veil.blend = BlendMode::Add;
  EXPECT_THAT(Seen({0, 100}), Near(Color{1, 0.5f, 0}));
}

TEST_F(PictureTest, AKeptBackdropShowsWhatItStandsFor) {
  Node& world = engine.GetStage().World();
  Node& camera = world.AddChild("camera");
  camera.Add<Camera>();
  AddImage(world, {30, 30}, kBlue);
  Image& light = AddImage(world, {2, 2}, kRed);
  light.blend = BlendMode::Add;
  AddImage(canvas, {100, 100}, kGreen).GetNode().position = {500, 200};
  const Color lit{1, 0, 1};
  // The rounds take in the frames before the backdrop is kept, the one in which it is drawn and
  // those that reuse it, so a difference between these would show. The light adds red to blue,
  // which gives lit.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_THAT(Seen({}), Near(lit)) << frame;
    EXPECT_THAT(Seen({-300, 0}), Near(kBlue)) << frame;
    EXPECT_THAT(Seen({500, 200}), Near(kGreen)) << frame;
    EXPECT_THAT(Seen({500, -200}), Near(kBlue)) << frame << ": the right way up";
  }
  // Moving the camera 3 units shifts the world by 300 pixels: the light leaves the centre for the
  // point 300 to its left. A kept backdrop that was not given up would still show it in the
  // centre.
  camera.position.x = 3;
  EXPECT_THAT(Seen({}), Near(kBlue));
  EXPECT_THAT(Seen({-300, 0}), Near(lit));
}

TEST_F(PictureTest, ChangesInSeveralPlacesAreDrawnOverWithAllThatLiesAboveThem) {
  AddImage(canvas, kLayoutSize, kBlack);
  Image& left = AddImage(canvas, {100, 100}, kRed);
  left.GetNode().position = {-600, 0};
  Image& right = AddImage(canvas, {100, 100}, kRed);
  right.GetNode().position = {600, 200};
  // The half blue veil covers everything, so a redrawn place needs all its layers again, from the
  // black up.
  AddImage(canvas, kLayoutSize, kBlue.WithAlpha(0.5f));
  EXPECT_THAT(Seen({-600, 0}), Near(Color{0.5f, 0, 0.5f}));
  for (const Color color : {kGreen, kRed}) {
    left.color = right.color = color;
    const Color veiled{color.r / 2, color.g / 2, 0.5f};
    EXPECT_THAT(Seen({-600, 0}), Near(veiled));
    EXPECT_THAT(Seen({600, 200}), Near(veiled));
    // Were the veil drawn again over a picture that already has it, blue would rise from 0.5 to
    // 0.75 here.
    EXPECT_THAT(Seen({0, -300}), Near(Color{0, 0, 0.5f})) << "untouched between them";
  }
}

// A full-window screen over a landscape that stands still, as a shop over the road: whatever changes on the
// screen, the landscape must be there again when the screen closes.
TEST_F(PictureTest, ALandscapeKeptBehindACoveringScreenShowsWhenTheScreenCloses) {
  Node& world = engine.GetStage().World();
  world.AddChild("camera").Add<Camera>();
  AddImage(world, {30, 30}, kBlue);
  AddImage(world, {2, 2}, kRed).blend = BlendMode::Add;
  Node& cover = AddImage(canvas, kLayoutSize, kGreen).GetNode();
  Node& mark = AddImage(canvas, {50, 50}, kGreen).GetNode();
  for (int frame = 0; frame < 5; ++frame) {
    // The mark has the cover's colour, so it changes the picture's contents without changing the
    // colours seen. After five rounds it stands at 500, clear of both points read at the end.
    mark.position.x += 100;
    EXPECT_THAT(Seen({-300, 0}), Near(kGreen)) << frame;
  }
  cover.SetActive(false);
  EXPECT_THAT(Seen({-300, 0}), Near(kBlue));
  EXPECT_THAT(Seen({}), Near(Color{1, 0, 1}));
}

TEST_F(PictureTest, AnImageIsMirroredFilledSlicedAndKeptInShape) {
  Image& image = AddImage(canvas, {800, 400}, {}, "flag");
  const auto expectRow = [this](std::array<Color, 4> colors) {
    // The four points lie in the middle of each quarter, 100 below the centre, where the flag is
    // solid.
    for (int i = 0; i < 4; ++i)
      EXPECT_THAT(Seen({-300.f + 200 * i, -100}), Near(colors[i])) << "quarter " << i;
  };
  expectRow({kRed, kRed, kGreen, kGreen});
  EXPECT_THAT(Seen({100, 100}), Near(kBlack));
  image.flipX = true;
  image.fillAmount = 0.75f;
  // Mirrored, green is on the left. Three quarters of the width are filled from the left, so the
  // last point shows the background.
  expectRow({kGreen, kGreen, kRed, kBlack});
  image.fill = Image::Fill::Clockwise;
  image.fillAmount = 0.5f;
  // A clockwise fill starts at the top, so half of it is the right half.
  expectRow({kBlack, kBlack, kRed, kRed});
  image.fillAmount = 1;
  image.preserveAspect = true;
  // The sprite is square and keeps its shape, so it takes the middle 400 of the 800 and leaves the
  // outer quarters empty.
  expectRow({kBlack, kGreen, kRed, kBlack});
  image.preserveAspect = image.flipX = false;
  image.sprite = {"sliced"};
  // The left border of 250 keeps its size and shows red for its first 200 units. The second point
  // lies 300 in, beyond the border, where the stretched middle is green; without slicing it would
  // be red.
  expectRow({kRed, kGreen, kGreen, kGreen});
}

TEST_F(PictureTest, EdgesHaveNoDarkFringeAndShrunkPicturesLoseNoDetail) {
  if (DrawnBySdlsOwnRasteriser()) GTEST_SKIP() << "SDL's software renderer does not filter";
  AddImage(canvas, kLayoutSize, kRed);
  AddImage(canvas, {4000, 4000}, {}, "flag");
  // The flag's 40 texels span 4000 units, so each is 100 wide. The point 5 above the border
  // between clear and red lies where filtering mixes both. Mixed with premultiplied colours it
  // stays pure red on red; otherwise the clear texel's black would darken it.
  EXPECT_THAT(Seen({-500, 5}), Near(kRed));
  AddImage(canvas, {50, 50}, {}, "stripes");
  // The 40 columns shrink to 5 pixels, 8 columns to each. Reading just a few neighbouring texels
  // would miss the red column or give it too much weight.
  EXPECT_THAT(Seen({}), Near(Color{1.f / 8, 0, 0}));
}

TEST_F(PictureTest, WhatIsClearOfASpriteIsLeftOutOnceItIsReadAndThePictureStaysTheSame) {
  AddImage(canvas, kLayoutSize, kBlue);
  Image& flag = AddImage(canvas, {820, 610}, {}, "flag");
  flag.GetNode().rotation = 10;
  const SpriteInfo& info = Service<Assets>().Get(flag.sprite);
  const auto area = [this] {
    const DrawList list = Paint();
    float pixels = 0;
    // The flag was added last, so the last batch is the one it is drawn in.
    const auto indices = list.IndicesOf(list.batches.size() - 1);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      const Vec2 a = list.points[indices[corner]].position, b = list.points[indices[corner + 1]].position,
                 c = list.points[indices[corner + 2]].position;
      pixels += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    }
    return pixels;
  };
  // This has to be measured before the screenshot, which reads the sprite and makes its cover
  // known.
  const float whole = area();
  driver.Screenshot(folder / "covered.png");
  if (DrawnBySdlsOwnRasteriser()) {
    EXPECT_FALSE(info.cover) << "a sprite cut into pieces would show seams where nothing filters";
    return;
  }
  ASSERT_TRUE(info.cover) << "known once read";
  EXPECT_LT(area(), whole * 0.7f) << "most of the clear half is left out";

  // Without its cover the sprite is drawn whole again, which gives the picture to compare with,
  // pixel for pixel.
  info.cover.reset();
  driver.Screenshot(folder / "whole.png");
  EXPECT_EQ(Bitmap::Load(folder / "covered.png").pixels, Bitmap::Load(folder / "whole.png").pixels);
}

TEST_F(PictureTest, WhatASolidImageDrawnLaterHidesIsLeftOutWhileBothAreDrawnAtFullStrength) {
  if (DrawnBySdlsOwnRasteriser()) GTEST_SKIP() << "SDL's own rasteriser draws every sprite whole";
  AddImage(canvas, kLayoutSize, kBlue);
  Node& card = canvas.AddChild("card").Sized({800, 800});
  card.rotation = 20;
  Image& shadow = AddImage(card, {800, 800}, {}, "flag");
  Node& front = card.AddChild("front").Sized({400, 400});
  Image& frame = AddImage(front, {400, 400}, {}, "stripes");
  shadow.hiddenBehind = &frame;
  const auto shadowArea = [this] {
    const DrawList list = Paint();
    float pixels = 0;
    // Batch 0 is the blue background and batch 1 the shadow.
    const auto indices = list.IndicesOf(1);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      const Vec2 a = list.points[indices[corner]].position, b = list.points[indices[corner + 1]].position,
                 c = list.points[indices[corner + 2]].position;
      pixels += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    }
    return pixels;
  };
  // The screenshot comes before the first measurement, because what can be left out is known once
  // the sprites have been read.
  driver.Screenshot(folder / "hidden.png");
  const float whole = shadowArea();
  shadow.hiddenBehind = nullptr;
  // The frame reaches into the shadow's clear upper part, of which nothing is drawn anyway.
  EXPECT_GT(shadowArea(), whole + 400 * 400 * 0.5f) << "the frame's middle is left out of the shadow";
  driver.Screenshot(folder / "drawn.png");
  EXPECT_EQ(Bitmap::Load(folder / "hidden.png").pixels, Bitmap::Load(folder / "drawn.png").pixels);

  shadow.hiddenBehind = &frame;
  // Each change is undone before the next, so that each is tested alone. The clipping one has
  // nothing to undo it and must stay last.
  for (const auto& [weaken, restore] : std::vector<std::pair<std::function<void()>, std::function<void()>>>{
           {[&] { front.alpha = 0.5f; }, [&] { front.alpha = 1; }},
           {[&] { card.alpha = 0.5f; }, [&] { card.alpha = 1; }},
           {[&] { frame.color.a = 0.5f; }, [&] { frame.color.a = 1; }},
           {[&] { front.rotation = 5; }, [&] { front.rotation = 0; }},
           {[&] { front.clipsChildren = true; }, [] {}},
       }) {
    weaken();
    shadow.hiddenBehind = nullptr;
    // The area to compare with is taken after the change and with the link removed; setting the
    // link again must then save nothing.
    const float drawn = shadowArea();
    shadow.hiddenBehind = &frame;
    EXPECT_EQ(shadowArea(), drawn) << "nothing is left out of a shadow that may show through";
    restore();
  }
}

TEST_F(PictureTest, WhatAnOpaqueImageDrawnLaterCoversIsLeftOutOfWhatCameBeforeAndThePictureStaysTheSame) {
  if (DrawnBySdlsOwnRasteriser()) GTEST_SKIP() << "SDL's own rasteriser draws every sprite whole";
  AddImage(canvas, kLayoutSize, kBlue);
  AddImage(canvas, {820, 610}, {}, "flag");
  Image& over = AddImage(canvas, {400, 400}, {}, "stripes");
  over.GetNode().At({105, -55});
  const auto occluderOf = [this](std::size_t batch) -> std::optional<Rect> {
    const DrawList list = Paint();
    for (const DrawList::Occluder& occluder : list.occluders) {
      if (occluder.batch == batch) return occluder.pixels;
    }
    return std::nullopt;
  };
  driver.Screenshot(folder / "covered.png");
  // Batch 2 is the striped image, after the background and the flag. Its centre is (960 + 105, 540
  // - 55), or (1065, 485), measured from the bottom left, and 200 on each side gives this
  // rectangle.
  EXPECT_EQ(occluderOf(2), (Rect{{865, 285}, {1265, 685}}));
  for (const auto& [weaken, restore] : std::vector<std::pair<std::function<void()>, std::function<void()>>>{
           {[&] { over.GetNode().rotation = 10; }, [&] { over.GetNode().rotation = 0; }},
           {[&] { over.color.a = 0.99f; }, [&] { over.color.a = 1; }},
           {[&] { over.blend = BlendMode::Add; }, [&] { over.blend = BlendMode::Alpha; }},
       }) {
    weaken();
    EXPECT_EQ(occluderOf(2), std::nullopt) << "what is drawn before may show through";
    restore();
  }

  const SpriteInfo& stripes = Service<Assets>().Get(over.sprite);
  ASSERT_TRUE(stripes.cover);
  // Without a cover nothing is known to be solid, so the image hides nothing and what lies under
  // it is drawn in full.
  stripes.cover.reset();
  EXPECT_EQ(occluderOf(2), std::nullopt);
  driver.Screenshot(folder / "whole.png");
  EXPECT_EQ(Bitmap::Load(folder / "covered.png").pixels, Bitmap::Load(folder / "whole.png").pixels);
}

TEST_F(PictureTest, ReleasedPicturesComeBackAndABrokenOneIsNamed) {
  Image& image = AddImage(canvas, {400, 400}, {}, "flag");
  // The colour is not needed; the call makes sure that the flag is read before its file is
  // replaced.
  Seen({});
  // With other contents on disk, the colour seen tells whether the picture came from memory or was
  // read again.
  fs::copy_file(folder / "art/stripes.png", folder / "art/flag.png", fs::copy_options::overwrite_existing);
  engine.ReleaseUnusedAssets();
  EXPECT_THAT(Seen({105, -100}), Near(kGreen)) << "kept, since it was drawn";
  // One release spares what was drawn since the release before it. With no frame between them, the
  // second finds the flag unused and lets it go.
  engine.ReleaseUnusedAssets();
  engine.ReleaseUnusedAssets();
  EXPECT_EQ(Seen({105, -100}).g, 0) << "read again";

  // One of these has a file that cannot be decoded and the other no entry in the index; both
  // errors must contain the sprite's name.
  for (const std::string name : {"torn", "unheard_of"}) {
    image.sprite = {name};
    EXPECT_THAT([&] { Seen({}); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
  }
}

}  // namespace
}  // namespace tavrin
