#pragma once

#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/still_backdrop.h"
#include "engine/platform/clipping.h"
#include "engine/platform/shown_picture.h"
#include "engine/platform/texture_copy.h"
#include "engine/platform/textures.h"
#include "engine/window.h"

namespace tavrin {

// Turns draw lists into pixels with SDL's renderer.
class Renderer {
 public:
  Renderer(SDL_Window* window, Uint32 flags, Textures::Readings readAhead = {});

  // The window's size in pixels, of which a dense display has more than the desktop counts.
  Resolution OutputSize() const;

  // Draws the list and shows it in the window.
  void Present(const DrawList& list);
  // The next frame is drawn whole, as when the window has been covered.
  void ForgetShownPicture() { windowDamage_.Forget(); }
  // The window may have changed how it shows its pictures, as when it is resized, goes full screen or back,
  // or is shown again. The next frame is drawn whole, and the window is tested again first.
  void DoubtShownPicture() {
    shown_.Doubt();
    windowDamage_.Forget();
  }
  // Draws the stage aside from the window, as it looks at rest, and reads it back.
  Bitmap Capture(const Stage& stage, Resolution size);

  void Preload(const Sprite& sprite);
  void ReleaseUnusedTextures() {
    textures_.ReleaseUnused();
    ForgetDrawnTextures();
  }
  // After the textures that were drawn into have been lost. What was kept of earlier pictures was drawn with
  // textures that may have been read again since.
  void ForgetDrawnTextures() {
    still_.Forget();
    frameDamage_.Forget();
    windowDamage_.Forget();
  }

 private:
  // Into the window, or else into the current target.
  void Draw(const DrawList& list, bool intoWindow);
  // Draws again only where the picture has changed since the target showed the last list that `damage` saw.
  void DrawChanges(const DrawList& list, std::size_t first, std::size_t kept, Damage& damage);
  // Finds out whether the window still holds the picture that it last showed, by showing two faint dots in
  // a corner over it.
  void TestShownPicture();
  void Clear();
  void DrawBatches(const DrawList& list, std::size_t begin, std::size_t end);
  // Draws the leading batches into the backdrop's texture.
  void DrawBackdrop(const DrawList& list, std::size_t begin, std::size_t end);
  void LoadTextures(const DrawList& list);
  void ConvertPoints(const DrawList& list);
  // Whole, or else within each of these changed areas, which share no pixel.
  void DrawBatch(const DrawList& list, std::size_t index, std::span<const std::size_t> areas = {});
  // Whether the corners' bounds reach into the rectangle.
  static bool Reaches(std::span<const SDL_Vertex> corners, const PixelBox& clip);
  bool IsEvenQuad(std::span<const int> triangles) const;
  // A texture to draw into, which is made again if it is missing or of another size.
  SDL_Texture* TargetOf(SdlTexture& texture, Resolution& size, const DrawList& list);
  std::size_t FirstVisibleBatch(const DrawList& list) const;
  Textures::Choice SourceOf(const DrawList::Batch& batch) const;
  SDL_BlendMode SdlBlend(BlendMode blend) const;
  // Lets the graphics driver start on what has been drawn so far.
  void HandOff();

  // A software rasteriser draws what it is handed on threads of its own while the game goes on recording
  // the rest of the frame; handed the whole frame at once, its threads would wait for the recording and the
  // recording for them. Handing off costs little, but each part is drawn in a step of its own.
  static constexpr int kBatchesPerHandOff = 100;

  // About once a second.
  static constexpr int kPresentsBetweenReturns = 60;

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCopy copy_;
  // False only on SDL's software renderer, which cannot blend premultiplied colours.
  bool premultiplied_;
  Textures textures_;
  StillBackdrop still_;
  // What the backdrop shows. Empty where the renderer cannot draw into textures.
  SdlTexture backdrop_;
  Resolution backdropSize_;
  // How many leading batches the backdrop stood for in the last picture drawn.
  std::size_t backdropShown_ = 0;
  // A picture that is kept where the window does not keep its own, and for screenshots.
  SdlTexture frame_;
  Resolution frameSize_;
  Damage frameDamage_;
  ShownPicture shown_;
  bool shownAny_ = false;
  int presentsSinceReturn_ = 0;
  int batchesSinceHandOff_ = 0;
  // OpenGL's, where SDL draws with it.
  void (*glFlush_)() = nullptr;
  Damage windowDamage_;
  std::vector<const SpriteInfo*> sprites_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> pieces_;
  // What a batch paints over opaquely, in the window's pixels.
  struct Hider {
    PixelBox box;
    std::size_t batch = 0;
  };
  // An area of this frame that is drawn again, and what reaches into it to hide some of it.
  struct ChangedArea {
    Rect area;
    PixelBox pixels;
    std::vector<Hider> hiders;
  };
  std::vector<Hider> hiders_;
  std::vector<ChangedArea> changed_;
  std::vector<PixelBox> hidden_;
  std::vector<std::size_t> areasReached_;
  std::vector<SDL_Rect> areaPixels_;
};

}  // namespace tavrin
