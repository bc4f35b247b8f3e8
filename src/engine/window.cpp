/*
 * Implements the window without a display: it stores the resolution, offers a fixed list of sizes
 * and refuses screenshots.
 */
#include "engine/window.h"

#include <stdexcept>

#include "engine/stage.h"

namespace tavrin {

void Window::SetResolution(Resolution size, bool fullScreen) {
  size_ = size;
  fullScreen_ = fullScreen;
}

std::vector<Resolution> Window::SupportedResolutions() const {
  return {{1280, 720}, {1600, 900}, {1920, 1080}};
}

Vec2 Window::CanvasSize() const {
  const Resolution size = Size();
  if (size.width <= 0 || size.height <= 0) return kLayoutSize;
  // At most one axis exceeds the layout: if that were 1600 by 900, a 1600 by 1200 window would
  // give 1600 by 1200.
  return {std::max(kLayoutSize.x, kLayoutSize.y * size.width / size.height),
          std::max(kLayoutSize.y, kLayoutSize.x * size.height / size.width)};
}

void Window::SetCursor(const Sprite&, Vec2) {}

void Window::SaveScreenshot(const Stage&, const std::filesystem::path& file) {
  throw std::runtime_error("cannot save " + file.string() + ": this window draws nothing");
}

}  // namespace tavrin
