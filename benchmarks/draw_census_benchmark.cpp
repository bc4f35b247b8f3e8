// What a battle asks of the renderer each frame: the calls it makes and the pixels it blends,
// counted from the draw lists and the tiles that change, by the sprite that is drawn.

#include <algorithm>
#include <iostream>
#include <map>

#include <benchmark/benchmark.h>

#include "battle/cards/card_manager.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "crowded_battle.h"
#include "engine/assets.h"
#include "engine/draw/damage.h"
#include "engine/draw/painter.h"
#include "engine/draw/still_backdrop.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/clipping.h"
#include "engine/stage.h"

namespace tavrin {
namespace {

// Handed to PaintStage for each frame of the census. One full window is 1920 * 1080 = 2,073,600
// pixels, which Report shows as about 2.07 MP.
constexpr Vec2 kWindow{1920, 1080};

// The area of a triangle's part within a rectangle.
float AreaWithin(std::array<Vec2, 3> triangle, const Rect& rect) {
  // Cuts the polygon against the four sides of the rectangle in turn, then measures what is left.
  // Triangle (0,0), (4,0), (0,4) in a rectangle from (0,0) to (2,4) becomes (0,0), (2,0), (2,2),
  // (0,4), whose area is 6. A triangle wholly outside leaves no corners and gives 0.
  std::vector<Vec2> polygon(triangle.begin(), triangle.end());
  const auto clip = [&polygon](auto inside, auto cross) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i];
      const Vec2 b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      // The crossing is computed only when the edge's ends lie on different sides of the line, so
      // the divisions by b.x - a.x and b.y - a.y in atX and atY never meet zero.
      if (inside(a) != inside(b)) kept.push_back(cross(a, b));
    }
    polygon = std::move(kept);
  };
  const auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([&](Vec2 p) { return p.x >= rect.min.x; }, atX(rect.min.x));
  clip([&](Vec2 p) { return p.x <= rect.max.x; }, atX(rect.max.x));
  clip([&](Vec2 p) { return p.y >= rect.min.y; }, atY(rect.min.y));
  clip([&](Vec2 p) { return p.y <= rect.max.y; }, atY(rect.max.y));
  // The shoelace sum gives twice the signed area. The sign depends on the winding, hence the
  // absolute value at the end.
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// What the clipper needs of a corner: only its place counts here.
struct Corner {
  struct {
    float x, y;
  } position;
  struct {
    std::uint8_t r, g, b, a;
  } color{};
  struct {
    float x, y;
  } tex_coord{};
};

// Rounds the edges and takes the size from the rounded edges, so boxes that share an edge still
// meet without a gap. From 0.4 to 2.6 becomes 0 to 3, width 3, where rounding the width 2.2 by
// itself would give 2.
PixelBox BoxOf(const Rect& rect) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  return {pixel(rect.min.x), pixel(rect.min.y), pixel(rect.max.x) - pixel(rect.min.x),
          pixel(rect.max.y) - pixel(rect.min.y)};
}

// Sums over all counted frames, which Report divides by their number. A pixel drawn by two
// triangles counts twice; blended is the part of pixels that was not drawn solid.
struct Layer {
  double calls = 0;
  double pixels = 0;
  double blended = 0;
};

// Count sorts out which batches of a frame cost anything, Tally adds up one batch under its
// sprite's name, and Report prints the averages. One census must see the lists in the order they
// were drawn, since still_ and damage_ are handed each in turn. Frames that the caller leaves out
// never reach them.
class Census {
 public:
  void Count(const DrawList& list) {
    ++frames_;
    std::size_t first = 0;
    // Looks from the top down for the last opaque batch that fills the window, because nothing
    // beneath it shows. If batches 0 and 2 of five qualify, first becomes 2 and the lower two are
    // never tallied. With none, first stays 0. The test comes before the decrement, so an empty
    // list ends the unsigned loop at once.
    for (std::size_t i = list.batches.size(); i-- > 0;) {
      if (list.batches[i].fillsWindow && IsOpaque(list.batches[i].material)) {
        first = i;
        break;
      }
    }
    const StillBackdrop::Plan plan = still_.Next(list, first);
    const std::vector<Rect>& areas = damage_.Next(list, first);
    const std::vector<Rect>& bounds = damage_.BatchBounds();
    // A redrawn backdrop is charged over the whole picture, not just the changed areas, and
    // without regard to what later batches hide. Its layers get a prefix to keep them apart from
    // the same sprites drawn directly.
    if (plan.redraw) {
      ++backdrops_;
      for (std::size_t i = first; i < plan.batches; ++i) {
        const std::array whole{Rect{{}, list.size}};
        Tally(list, i, whole, "(backdrop) ", /*culled=*/false);
      }
    }
    for (const Rect& area : areas) {
      changed_ += area.Size().x * area.Size().y;
      // Where a backdrop is in use, each changed area is also charged a copy from it. That adds to
      // the pixels touched, but not to the calls or the blended pixels.
      if (plan.batches > first) layers_["(backdrop copy)"].pixels += area.Size().x * area.Size().y;
    }
    std::vector<Rect> reached;
    // plan.batches is an index into the list, not a count from first. With first 2 and
    // plan.batches 5, the backdrop holds 2 to 4 and this loop starts at 5; with plan.batches 0 it
    // starts at 2.
    for (std::size_t i = std::max(first, plan.batches); i < list.batches.size(); ++i) {
      reached.clear();
      for (const Rect& area : areas) {
        if (bounds[i].Overlaps(area)) reached.push_back(area);
      }
      // A batch that reaches no changed area costs no call at all.
      if (!reached.empty()) Tally(list, i, reached, "", /*culled=*/true);
    }
  }

  // As the renderer draws it: once for all the areas it reaches, less what later batches hide.
  void Tally(const DrawList& list, std::size_t i, std::span<const Rect> areas, const std::string& prefix,
             bool culled) {
    const DrawList::Batch& batch = list.batches[i];
    Layer& layer = layers_[prefix + NameOf(batch.material)];
    ++layer.calls;
    std::vector<PixelBox> later;
    for (const DrawList::Occluder& occluder : list.occluders) {
      // Only occluders from later batches count, since earlier ones lie beneath this batch.
      if (culled && occluder.batch > i) later.push_back(BoxOf(occluder.pixels));
    }
    const auto indices = list.IndicesOf(i);
    // Additive drawing reads what lies below even when the sprite is opaque, so only alpha
    // blending can count as solid.
    const bool opaque = IsOpaque(batch.material) && batch.material.blend == BlendMode::Alpha;
    std::vector<PixelBox> hidden;
    for (const Rect& area : areas) {
      const Rect clip = batch.material.clip.Intersection(area);
      BoxesReaching(later, BoxOf(area), hidden);
      for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const DrawList::Point& a = list.points[indices[corner]];
        const DrawList::Point& b = list.points[indices[corner + 1]];
        const DrawList::Point& c = list.points[indices[corner + 2]];
        // The plain area comes first, so that the costlier cutting into pieces is done only for
        // triangles that show and have something over their area.
        float covered = AreaWithin({a.position, b.position, c.position}, clip);
        if (covered > 0 && !hidden.empty()) {
          const auto corner = [](const DrawList::Point& point) {
            return Corner{{point.position.x, point.position.y}};
          };
          pieces_.clear();
          pieceIndices_.clear();
          ClipPolygon<Corner>(std::array{corner(a), corner(b), corner(c)}, BoxOf(clip), {}, hidden, pieces_,
                              pieceIndices_);
          // The pieces replace the first estimate rather than add to it, so a triangle with no
          // pieces left counts as 0.
          covered = 0;
          for (std::size_t k = 0; k + 2 < pieceIndices_.size(); k += 3) {
            const Corner& p = pieces_[pieceIndices_[k]];
            const Corner& q = pieces_[pieceIndices_[k + 1]];
            const Corner& r = pieces_[pieceIndices_[k + 2]];
            // Half the cross product of two sides: corners (0,0), (4,0), (0,3) give |4 * 3 - 0 *
            // 0| / 2 = 6.
            covered += std::abs((q.position.x - p.position.x) * (r.position.y - p.position.y) -
                                (r.position.x - p.position.x) * (q.position.y - p.position.y)) /
                       2;
          }
        }
        layer.pixels += covered;
        // Alpha runs between the corners, so a single corner below 255 makes the whole triangle
        // count as blended.
        const bool solid = opaque && a.rgba[3] == 255 && b.rgba[3] == 255 && c.rgba[3] == 255;
        if (!solid) layer.blended += covered;
      }
    }
  }

  void Report(benchmark::State& state) const {
    Layer total;
    // Copied out of the map, which is ordered by name, so that the layers can be sorted by blended
    // pixels, largest first.
    std::vector<std::pair<std::string, Layer>> sorted(layers_.begin(), layers_.end());
    for (const auto& [name, layer] : sorted) {
      total.calls += layer.calls;
      total.pixels += layer.pixels;
      total.blended += layer.blended;
    }
    std::ranges::sort(sorted, std::greater{}, [](const auto& entry) { return entry.second.blended; });
    // Every average divides by this, so at least one frame must have been counted.
    const double frames = frames_;
    std::cerr << "backdrops drawn: " << backdrops_ << " in " << frames_ << " frames\n";
    std::cerr << "per frame: changed " << changed_ / frames / 1e6 << " MP, calls " << total.calls / frames
              << ", touched " << total.pixels / frames / 1e6 << " MP, blended "
              << total.blended / frames / 1e6 << " MP\n";
    // Prints at most 24 layers; the totals above include the rest.
    for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 24); ++i) {
      const auto& [name, layer] = sorted[i];
      std::cerr << "  " << name << ": calls " << layer.calls / frames << ", touched "
                << layer.pixels / frames / 1e6 << " MP, blended " << layer.blended / frames / 1e6 << " MP\n";
    }
    state.counters["changed_MP"] = changed_ / frames / 1e6;
    state.counters["calls"] = total.calls / frames;
    state.counters["touched_MP"] = total.pixels / frames / 1e6;
    state.counters["blended_MP"] = total.blended / frames / 1e6;
  }

 private:
  std::string NameOf(const DrawList::Material& material) {
    if (material.glyphPage >= 0) return "(text)";
    if (!material.sprite) return "(plain colour)";
    // Only the last folder and the bare file name are kept: a/cards/x.png becomes cards/x. Files
    // that agree in both share a layer.
    std::string name =
        material.sprite->file.parent_path().filename().string() + "/" + material.sprite->file.stem().string();
    if (material.blend == BlendMode::Add) name += " (added)";
    return name;
  }

  // Speaks for the material alone; Tally checks the alpha of the corners itself. The first
  // question about a sprite loads its file and also sets the sprite's cover; later ones are
  // answered from opaque_, which is keyed by the sprite's address.
  bool IsOpaque(const DrawList::Material& material) {
    if (material.glyphPage >= 0) return false;
    if (!material.sprite) return true;
    const auto [known, added] = opaque_.try_emplace(material.sprite, false);
    if (added) {
      const Bitmap picture = Bitmap::Load(material.sprite->file);
      known->second = picture.IsOpaque();
      // As a renderer finds when it reads the sprite.
      const std::size_t levels = material.sprite->size.x >= kLayoutSize.x ? 1 : 4;
      material.sprite->cover = std::make_shared<SpriteCover>(CoverOf(picture, material.sprite->size, levels));
    }
    return known->second;
  }

  // Scratch space for Tally, kept here so that its memory is reused from triangle to triangle.
  std::vector<Corner> pieces_;
  std::vector<int> pieceIndices_;
  StillBackdrop still_;
  int backdrops_ = 0;
  Damage damage_;
  std::map<std::string, Layer> layers_;
  std::map<const SpriteInfo*, bool> opaque_;
  double changed_ = 0;
  int frames_ = 0;
};

// Draws `frames` frames of the game, played on by `step`, and counts those for which `counted`, asked
// before each frame is drawn, says so.
template <typename Step, typename Counted>
void TakeCensus(benchmark::State& state, Sandbox& game, int frames, Step step, Counted counted) {
  Census census;
  DrawList list;
  for (auto _ : state) {
    int drawn = 0;
    // Counts each drawn frame towards the limit, including those the census leaves out. The hook
    // refers to local variables, so it must be cleared before they go out of scope.
    game.afterFrame = [&] {
      ++drawn;
      const bool counts = counted();
      PaintStage(CurrentStage(), kWindow, list);
      if (counts) census.Count(list);
    };
    while (drawn < frames) step();
    game.afterFrame = nullptr;
  }
  census.Report(state);
}

// The crowded battle played as the one in a real window is, counted frame by frame at 1920 x 1080 once
// at least twenty cards are in flight.
void BattleInMotionCensus(benchmark::State& state) {
  Sandbox game;
  OpenCrowdedBattle(game);
  BattleHands hands(game);
  const UIBattleManager& battle = *UIBattleManager::GetInstance();
  TakeCensus(
      state, game, 480, [&] { PlayOn(game, hands); },
      [&] {
        // Asking whether a frame counts also keeps the battle busy: once no card moves, a pile is
        // sent across.
        if (!battle.HaveCardMove()) SendAcross();
        return battle.uiFightPanel.layout.flightT.GetAllActive<UIFightItem>().size() >= kCardsInFlight;
      });
}
BENCHMARK(BattleInMotionCensus)->Iterations(1)->Unit(benchmark::kSecond);

// The same battle left to itself once it has settled, as a player who is thinking sees it: what still
// changes from frame to frame.
void BattleAtRestCensus(benchmark::State& state) {
  constexpr float kSettling = 3;
  Sandbox game;
  OpenCrowdedBattle(game);
  // Runs before TakeCensus sets its hook, so the settling frames are neither painted nor counted.
  game.Run(kSettling);
  TakeCensus(state, game, 240, [&] { game.Step(); }, [] { return true; });
}
BENCHMARK(BattleAtRestCensus)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavrin
