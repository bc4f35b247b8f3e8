#pragma once

#include "engine/stage.h"
#include "engine/window.h"
#include "support/child_process.h"

namespace tavrin {

// An X display that nobody sees, with a mouse that is worked from here. Points are the canvas's, for a
// game that fills the display.
class VirtualScreen {
 public:
  explicit VirtualScreen(Resolution size)
      : size_(size),
        server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.width, size.height),
                 "-fbdir", memory_.Path(), "-br", "-nocursor", "-noreset"}) {
    const auto hasAnswered = [this] {
      std::istringstream lines(server_.Output());
      for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) display_ = "DISPLAY=:" + line;
      }
      return !display_.empty() || !server_.IsRunning();
    };
    if (!Eventually(hasAnswered) || display_.empty())
      throw std::runtime_error("no Xvfb: " + server_.Output());
  }
  ~VirtualScreen() { server_.Stop(SIGTERM); }

  // What sends a program's window here.
  ChildProcess::Environment Environment() const { return {display_, "SDL_VIDEODRIVER=x11"}; }

  // Whether a picture has reached the bottom right corner, which is the last to be filled.
  bool IsLit() const {
    constexpr int kPixelBytes = 4;
    char pixel[kPixelBytes] = {};
    std::ifstream(memory_.Path() / "Xvfb_screen0")
        .seekg(-kPixelBytes, std::ios::end)
        .read(pixel, kPixelBytes);
    return (pixel[0] | pixel[1] | pixel[2]) != 0;
  }

  void Click(Vec2 point) const { Xdotool(fmt::format("{} sleep 0.2 click 1", MoveTo(point))); }
  void Drag(Vec2 from, Vec2 to) const {
    Xdotool(fmt::format("{} sleep 0.3 mousedown 1 sleep 0.2 {} sleep 0.2 {} sleep 0.3 mouseup 1",
                        MoveTo(from), MoveTo(Lerp(from, to, 0.5f)), MoveTo(to)));
  }
  // As a window manager does it; there is none here to ask.
  void Minimise(std::string_view title) const {
    Xdotool(fmt::format("search --name '^{}$' windowunmap --sync", title));
  }

 private:
  std::string MoveTo(Vec2 point) const {
    const Vec2 pixel = Vec2{point.x, kLayoutSize.y - point.y} * (size_.ToVec2().x / kLayoutSize.x);
    return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y);
  }

  void Xdotool(const std::string& commands) const {
    if (std::system(fmt::format("{} xdotool {}", display_, commands).c_str()) != 0) {
      throw std::runtime_error("xdotool failed");
    }
  }

  Resolution size_;
  ScratchFolder memory_;
  ChildProcess server_;
  std::string display_;
};

}  // namespace tavrin
