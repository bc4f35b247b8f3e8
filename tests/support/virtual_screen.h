#pragma once

#include "engine/platform/bitmap.h"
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

  // What the screen shows where the window of that title lies.
  Bitmap WindowPicture(std::string_view title) const {
    ChildProcess search(
        {"xdotool", "search", "--name", fmt::format("^{}$", title), "getwindowgeometry", "--shell"},
        Environment());
    if (search.AwaitExitCode() != 0) throw std::runtime_error("no window: " + search.Output());
    std::map<std::string, int> geometry;
    std::istringstream lines(search.Output());
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (equals != line.npos) geometry[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    const Bitmap screen = Picture();
    Bitmap window(geometry.at("WIDTH"), geometry.at("HEIGHT"));
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x)
        window.At(x, y) = screen.At(geometry.at("X") + x, geometry.at("Y") + y);
    }
    return window;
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
  // Shown again, which loses what it showed.
  void Restore(std::string_view title) const {
    Xdotool(fmt::format("search --name '^{}$' windowmap --sync", title));
  }

 private:
  // The whole screen, from the file that the server keeps it in: a header of big-endian words, a colour map,
  // then rows of four-byte pixels in the processor's order.
  Bitmap Picture() const {
    const std::string bytes = ContentsOf(memory_.Path() / "Xvfb_screen0");
    const auto word = [&bytes](std::size_t index) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(index * 4 + i));
      return value;
    };
    constexpr std::size_t kHeaderSize = 0, kWidth = 4, kHeight = 5, kBitsPerPixel = 11, kBytesPerLine = 12,
                          kColours = 19;
    constexpr std::size_t kColourBytes = 12;
    if (word(kBitsPerPixel) != 32) throw std::runtime_error("a screen of other than four-byte pixels");
    Bitmap picture(static_cast<int>(word(kWidth)), static_cast<int>(word(kHeight)));
    const std::size_t start = word(kHeaderSize) + word(kColours) * kColourBytes;
    for (int y = 0; y < picture.height; ++y) {
      const auto* row =
          reinterpret_cast<const unsigned char*>(bytes.data() + start + y * word(kBytesPerLine));
      for (int x = 0; x < picture.width; ++x) {
        const unsigned char* pixel = row + x * 4;
        picture.At(x, y) = {.b = pixel[0], .g = pixel[1], .r = pixel[2], .a = 255};
      }
    }
    return picture;
  }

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
