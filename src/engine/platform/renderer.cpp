#include "engine/platform/renderer.h"

#include <array>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/platform/clipping.h"

namespace tavrin {
namespace {

SDL_BlendMode PremultipliedBlend(BlendMode blend) {
  const SDL_BlendFactor kept =
      blend == BlendMode::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    kept, SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 flags) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  return renderer ? renderer
                  : Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "start drawing");
}

// What draws the pictures, as the graphics driver names it; empty where SDL does not draw with OpenGL.
std::string GraphicsRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl") ||
      !SDL_GL_GetCurrentContext()) {
    return {};
  }
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// A software rasteriser's scratch space for a busy frame, and the pictures that a sprite is read into, are
// freed when they have served, but the allocator keeps the memory: a game that had drawn one busy frame
// would go on holding as much. What is free is handed back to the system.
void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

SDL_Rect ToSdl(const Rect& clip, float windowHeight) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = pixel(clip.min.x);
  const int top = pixel(windowHeight - clip.max.y);
  return {left, top, pixel(clip.max.x) - left, pixel(windowHeight - clip.min.y) - top};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, Uint32 flags, Textures::Readings readAhead)
    : renderer_(CreateRenderer(window, flags)),
      copy_(renderer_.get()),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend(BlendMode::Alpha)) == 0),
      textures_(renderer_.get(), premultiplied_, std::move(readAhead)),
      shown_(ShownPicture::DrawnInMemory(GraphicsRenderer(renderer_.get()))) {
  if (SDL_GL_GetCurrentContext()) glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

Resolution Renderer::OutputSize() const {
  Resolution size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

void Renderer::Present(const DrawList& list) {
  if (shown_.Unsure()) TestShownPicture();
  Draw(list, /*intoWindow=*/true);
  SDL_RenderPresent(renderer_.get());
  batchesSinceHandOff_ = 0;
  shownAny_ = true;
  if (++presentsSinceReturn_ == kPresentsBetweenReturns) {
    presentsSinceReturn_ = 0;
    ReturnFreeMemory();
  }
}

// Where the window keeps its picture, the dots are all that is seen of the test, and the next frame covers
// them.
void Renderer::TestShownPicture() {
  SDL_Renderer* renderer = renderer_.get();
  constexpr SDL_Rect kCorner{0, 0, 1, 1};
  bool kept = true;
  for (const Uint8 blue : {1, 2}) {
    if (!shownAny_) Clear();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, blue, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &kCorner);
    SDL_RenderPresent(renderer);
    Bitmap::Pixel seen{};
    if (SDL_RenderReadPixels(renderer, &kCorner, kPixelFormat, &seen, sizeof seen) != 0 || seen.b != blue) {
      kept = false;
    }
  }
  shown_.Tested(kept);
  windowDamage_.Forget();
}

Bitmap Renderer::Capture(const Stage& stage, Resolution size) {
  // Text turns crisp when it finds itself where it was last painted.
  DrawList list;
  PaintStage(stage, size.ToVec2(), list);
  // Once read, a sprite is drawn without what is clear of it, as a window shows it from then on.
  LoadTextures(list);
  PaintStage(stage, size.ToVec2(), list);

  SDL_Renderer* renderer = renderer_.get();
  const SdlTexture target(
      Require(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height),
              "take a picture"));
  if (SDL_SetRenderTarget(renderer, target.get()) != 0) FailInSdl("take a picture");
  Draw(list, /*intoWindow=*/false);
  Bitmap picture(size.width, size.height);
  if (SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, picture.pixels.data(), picture.Pitch()) != 0) {
    FailInSdl("take a picture");
  }
  SDL_SetRenderTarget(renderer, nullptr);
  return picture;
}

void Renderer::Preload(const Sprite& sprite) { textures_.Load(std::array{&Service<Assets>().Get(sprite)}); }

// Where it can, the renderer keeps the last picture and draws again only what has changed, and it keeps
// what has not changed at the back as a backdrop, so that even a moving part of the picture is drawn over
// it in one step.
void Renderer::Draw(const DrawList& list, bool intoWindow) {
  SDL_Renderer* renderer = renderer_.get();
  LoadTextures(list);
  ConvertPoints(list);
  const std::size_t first = FirstVisibleBatch(list);
  if (!SDL_RenderTargetSupported(renderer)) {
    Clear();
    return DrawBatches(list, first, list.batches.size());
  }

  const StillBackdrop::Plan plan = still_.Next(list, first);
  if (plan.redraw) DrawBackdrop(list, first, plan.batches);
  // A layer drawn into the backdrop's texture may round its edges to other pixels than one drawn straight
  // into the window, so a picture kept from before the backdrop began, ended or was drawn anew would show
  // seams where its parts are drawn again. It is drawn whole instead.
  if (plan.redraw || plan.batches != backdropShown_) {
    windowDamage_.Forget();
    frameDamage_.Forget();
  }
  backdropShown_ = plan.batches;
  if (intoWindow && shown_.Kept()) {
    // The window holds the frame, and a texture for it would only take room until the window is doubted.
    frame_.reset();
    return DrawChanges(list, first, plan.batches, windowDamage_);
  }

  // Copying a whole picture costs about as much as drawing a layer of it.
  const SDL_Texture* const lastFrame = frame_.get();
  SDL_Texture* const frame = TargetOf(frame_, frameSize_, list);
  if (frame != lastFrame) frameDamage_.Forget();
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, frame) != 0) FailInSdl("draw a frame");
  DrawChanges(list, first, plan.batches, frameDamage_);
  SDL_SetRenderTarget(renderer, target);
  const SDL_Rect whole{0, 0, frameSize_.width, frameSize_.height};
  if (!copy_.Copy(frame, std::span(&whole, 1))) {
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  }
}

void Renderer::Clear() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void Renderer::DrawBatches(const DrawList& list, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) DrawBatch(list, i);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

// Layer by layer over all the areas that have changed, from the backdrop where there is one, so that each
// texture is taken up once a frame: a software rasteriser keeps a copy of its whole state for each change,
// which would otherwise be made for every area again.
void Renderer::DrawChanges(const DrawList& list, std::size_t first, std::size_t kept, Damage& damage) {
  SDL_Renderer* renderer = renderer_.get();
  const std::vector<Rect>& areas = damage.Next(list, first);
  if (areas.empty()) return;
  if (kept > first) {
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
  } else {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  }
  // Each copy lands on its own area exactly; a scissor for each would only cost.
  SDL_RenderSetClipRect(renderer, nullptr);
  areaPixels_.clear();
  for (const Rect& area : areas) areaPixels_.push_back(ToSdl(area, list.size.y));
  if (kept > first) {
    if (!copy_.Copy(backdrop_.get(), areaPixels_)) {
      for (const SDL_Rect& pixels : areaPixels_) SDL_RenderCopy(renderer, backdrop_.get(), &pixels, &pixels);
    }
  } else {
    SDL_RenderFillRects(renderer, areaPixels_.data(), static_cast<int>(areaPixels_.size()));
  }
  // Where the copies are drawn, the rasteriser's threads make them while the batches over them are recorded.
  HandOff();
  // What a batch drawn later paints over opaquely need not be drawn: each area learns once what reaches into
  // it, and each batch leaves out what is drawn after it.
  hiders_.clear();
  for (const DrawList::Occluder& occluder : list.occluders) {
    const SDL_Rect box = ToSdl(occluder.pixels, list.size.y);
    hiders_.push_back({{box.x, box.y, box.w, box.h}, occluder.batch});
  }
  changed_.resize(areas.size());
  for (std::size_t k = 0; k < areas.size(); ++k) {
    ChangedArea& changed = changed_[k];
    changed.area = areas[k];
    const SDL_Rect& pixels = areaPixels_[k];
    changed.pixels = {pixels.x, pixels.y, pixels.w, pixels.h};
    Reaching(
        std::span<const Hider>(hiders_), changed.pixels,
        [](const Hider& hider) -> const PixelBox& { return hider.box; }, changed.hiders);
  }
  const std::vector<Rect>& bounds = damage.BatchBounds();
  std::vector<std::size_t>& reached = areasReached_;
  for (std::size_t i = std::max(first, kept); i < list.batches.size(); ++i) {
    reached.clear();
    for (std::size_t k = 0; k < areas.size(); ++k) {
      if (bounds[i].Overlaps(areas[k])) reached.push_back(k);
    }
    if (!reached.empty()) DrawBatch(list, i, reached);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* Renderer::TargetOf(SdlTexture& texture, Resolution& size, const DrawList& list) {
  const Resolution wanted{static_cast<int>(list.size.x), static_cast<int>(list.size.y)};
  if (!texture || wanted != size) {
    texture.reset(Require(SDL_CreateTexture(renderer_.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                            wanted.width, wanted.height),
                          "make a texture to draw into"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    copy_.Prepare(texture.get());
    size = wanted;
  }
  return texture.get();
}

void Renderer::DrawBackdrop(const DrawList& list, std::size_t begin, std::size_t end) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* const backdrop = TargetOf(backdrop_, backdropSize_, list);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, backdrop) != 0) FailInSdl("draw a backdrop");
  Clear();
  DrawBatches(list, begin, end);
  SDL_SetRenderTarget(renderer, target);
}

// Whatever lies behind a solid backdrop is not drawn.
std::size_t Renderer::FirstVisibleBatch(const DrawList& list) const {
  for (std::size_t i = list.batches.size(); i-- > 0;) {
    const DrawList::Batch& batch = list.batches[i];
    if (batch.fillsWindow && SourceOf(batch).opaque) return i;
  }
  return 0;
}

Textures::Choice Renderer::SourceOf(const DrawList::Batch& batch) const {
  if (batch.material.sprite) return textures_.Get(*batch.material.sprite, batch.density);
  if (batch.material.glyphPage >= 0) return {textures_.GlyphPage(batch.material.glyphPage)};
  return {.opaque = true};
}

void Renderer::LoadTextures(const DrawList& list) {
  sprites_.clear();
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.material.sprite) sprites_.push_back(batch.material.sprite);
  }
  textures_.Load(sprites_);
  if (textures_.KeepTidy()) ForgetDrawnTextures();
  textures_.TakeNewGlyphs(Service<GlyphAtlas>());
}

void Renderer::ConvertPoints(const DrawList& list) {
  vertices_.clear();
  for (const DrawList::Point& point : list.points) {
    const auto [r, g, b, a] = point.rgba;
    const int weight = premultiplied_ ? a : 255;
    const auto weighed = [weight](int channel) { return static_cast<Uint8>((channel * weight + 127) / 255); };
    vertices_.push_back({{point.position.x, list.size.y - point.position.y},
                         {weighed(r), weighed(g), weighed(b), a},
                         {Clamp01(point.uv.x), Clamp01(point.uv.y)}});
  }
}

SDL_BlendMode Renderer::SdlBlend(BlendMode blend) const {
  if (premultiplied_) return PremultipliedBlend(blend);
  return blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool Renderer::Reaches(std::span<const SDL_Vertex> corners, const PixelBox& clip) {
  const auto [left, top, right, bottom] = BoundsOf(corners);
  return right > static_cast<float>(clip.x) && left < static_cast<float>(clip.x + clip.w) &&
         bottom > static_cast<float>(clip.y) && top < static_cast<float>(clip.y + clip.h);
}

// Two triangles (a, b, c) and (a, c, d), as a sprite is drawn, that make a parallelogram over which colour
// and texture position change evenly: cut whole, it gives the same pixels in fewer pieces.
bool Renderer::IsEvenQuad(std::span<const int> triangles) const {
  if (triangles[3] != triangles[0] || triangles[4] != triangles[2]) return false;
  const SDL_Vertex& a = vertices_[triangles[0]];
  const SDL_Vertex& b = vertices_[triangles[1]];
  const SDL_Vertex& c = vertices_[triangles[2]];
  const SDL_Vertex& d = vertices_[triangles[5]];
  return a.position.x + c.position.x == b.position.x + d.position.x &&
         a.position.y + c.position.y == b.position.y + d.position.y &&
         a.tex_coord.x + c.tex_coord.x == b.tex_coord.x + d.tex_coord.x &&
         a.tex_coord.y + c.tex_coord.y == b.tex_coord.y + d.tex_coord.y &&
         a.color.r + c.color.r == b.color.r + d.color.r && a.color.g + c.color.g == b.color.g + d.color.g &&
         a.color.b + c.color.b == b.color.b + d.color.b && a.color.a + c.color.a == b.color.a + d.color.a;
}

void Renderer::HandOff() {
  batchesSinceHandOff_ = 0;
  SDL_RenderFlush(renderer_.get());
  if (glFlush_) glFlush_();
}

void Renderer::DrawBatch(const DrawList& list, std::size_t index, std::span<const std::size_t> areas) {
  const DrawList::Batch& batch = list.batches[index];
  const DrawList::Material& material = batch.material;
  const std::span<const int> indices = list.IndicesOf(index);
  if (indices.empty()) return;
  // SDL checks every vertex that it is handed, so it gets those of this batch alone, and within an area only
  // the triangles that reach it.
  const auto [first, last] = std::ranges::minmax(indices);
  const auto vertices = std::span(vertices_).subspan(first, last - first + 1);

  const Textures::Choice source = SourceOf(batch);
  // Not blending is what makes a sky cheap where there is no graphics card.
  const bool covers =
      source.opaque && material.blend == BlendMode::Alpha &&
      std::ranges::all_of(vertices, [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
  const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : SdlBlend(material.blend);
  if (source.texture) {
    SDL_SetTextureBlendMode(source.texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  }

  const SDL_Rect clip = ToSdl(material.clip, list.size.y);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(renderer_.get(), material.clip.Size() == list.size ? nullptr : &clip);
  if (areas.empty()) {
    indices_.clear();
    for (const int index : indices) indices_.push_back(index - first);
    SDL_RenderGeometry(renderer_.get(), source.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  } else {
    // Cut to the areas rather than drawn once for each with a scissor of its own: a software rasteriser
    // copies its whole state into the frame whenever the scissor changes, and the pieces of one batch go out
    // in one call.
    pieces_.clear();
    indices_.clear();
    const int width = static_cast<int>(list.size.x);
    const int height = static_cast<int>(list.size.y);
    for (const std::size_t k : areas) {
      const ChangedArea& changed = changed_[k];
      if (!material.clip.Overlaps(changed.area)) continue;
      const PixelBox& within = changed.pixels;
      const ClipEdges cut{.left = within.x > 0,
                          .top = within.y > 0,
                          .right = within.x + within.w < width,
                          .bottom = within.y + within.h < height};
      hidden_.clear();
      for (const Hider& hider : changed.hiders) {
        if (hider.batch > index) hidden_.push_back(hider.box);
      }
      for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const bool quad = corner + 5 < indices.size() && IsEvenQuad(indices.subspan(corner, 6));
        const auto triangle = indices.subspan(corner, 3);
        const std::array corners{vertices_[triangle[0]], vertices_[triangle[1]], vertices_[triangle[2]],
                                 vertices_[quad ? indices[corner + 5] : triangle[2]]};
        const auto polygon = std::span(corners).first(quad ? 4 : 3);
        if (quad) corner += 3;
        if (!Reaches(polygon, within)) continue;
        ClipPolygon<SDL_Vertex>(polygon, within, cut, hidden_, pieces_, indices_);
      }
    }
    if (!indices_.empty()) {
      SDL_RenderGeometry(renderer_.get(), source.texture, pieces_.data(), static_cast<int>(pieces_.size()),
                         indices_.data(), static_cast<int>(indices_.size()));
    }
  }
  if (++batchesSinceHandOff_ == kBatchesPerHandOff) HandOff();
}

}  // namespace tavrin
