#pragma once

#include <string_view>

namespace tavrin {

// Whether the window still holds the picture that it last showed, so that a frame may draw only what has
// changed straight into it. After a swap a graphics driver is free to hand back a buffer that holds an older
// picture or none, and may start doing so when the window goes full screen or is shown anew; only a
// rasteriser that draws in main memory is known to copy its picture out and keep it. Even there the window
// is tested, and tested again whenever how it is shown may have changed.
class ShownPicture {
 public:
  // Whether a renderer of this name draws in main memory.
  static bool DrawnInMemory(std::string_view renderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast"}) {
      if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
  }

  explicit ShownPicture(bool drawnInMemory) : drawnInMemory_(drawnInMemory) {}

  // Whether it is worth testing the window before the next frame.
  bool Unsure() const { return drawnInMemory_ && unsure_; }
  void Tested(bool kept) {
    kept_ = kept;
    unsure_ = false;
  }
  // The window may have changed how it shows its pictures.
  void Doubt() { unsure_ = true; }
  bool Kept() const { return drawnInMemory_ && !unsure_ && kept_; }

 private:
  bool drawnInMemory_;
  bool unsure_ = true;
  bool kept_ = false;
};

}  // namespace tavrin
