/*
 * Installs the built game into a scratch folder, moves it and starts it there as a process on a
 * virtual screen. A start either lights the screen, after which SIGTERM must end it with code 0,
 * or fails with one line that names the cause. Both checks go through Start, which takes changes
 * to the environment, and judge the process by its exit code and output.
 */
#include <gmock/gmock.h>

#include "engine/assets.h"
#include "support/real_game.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

// The game as `cmake --install` leaves it, moved elsewhere afterwards. It is the test's own to break.
class InstalledGame : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path build = BuiltProgram("tavrin").parent_path().parent_path();
    ChildProcess install({"cmake", "--install", build, "--prefix", scratch.Path() / "first"});
    ASSERT_EQ(install.AwaitExitCode(), 0) << install.Output();
    // Moved after installing, so that a path written down during the install leads nowhere.
    fs::rename(scratch.Path() / "first", prefix);
    game.program = prefix / "bin/tavrin";
  }

  // What it printed on its way to the menu and out again.
  std::string ExpectToRun(const ChildProcess::Environment& changes = {}) {
    ChildProcess& process = Start(changes);
    // Also ends the wait when the game dies early, so that its output is reported at once.
    EXPECT_TRUE(Eventually([&] { return screen.IsLit() || !process.IsRunning(); }));
    EXPECT_TRUE(process.IsRunning()) << process.Output();
    EXPECT_EQ(process.Stop(SIGTERM), 0) << process.Output();
    return process.Output();
  }

  void ExpectOneLineNaming(const std::string& culprit, const ChildProcess::Environment& changes = {}) {
    ChildProcess& process = Start(changes);
    EXPECT_EQ(process.AwaitExitCode(), EXIT_FAILURE) << culprit;
    EXPECT_THAT(process.Output(), HasSubstr(culprit));
    EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1) << process.Output();
  }

  // The dummy driver goes in front, so that a caller's own SDL_AUDIODRIVER, as in
  // PlaysSilentlyWithoutAnAudioDevice, comes after it.
  ChildProcess& Start(ChildProcess::Environment changes) {
    // This driver, unlike the one that records, says nothing of its own.
    changes.insert(changes.begin(), "SDL_AUDIODRIVER=dummy");
    return game.Start(changes);
  }

  // The order matters: prefix and data are built from the path of scratch, and game needs the
  // screen.
  ScratchFolder scratch;
  fs::path prefix = scratch.Path() / "moved";
  fs::path data = prefix / "share/tavrin";
  VirtualScreen screen{{640, 360}};
  RealGame game{screen};
};

TEST_F(InstalledGame, RunsByItsDesktopEntryWithNothingFromTheBuildFolder) {
  for (const fs::path& file : fs::recursive_directory_iterator(prefix))
    EXPECT_FALSE(is_symlink(file)) << file;
  const std::string entry = ContentsOf(prefix / "share/applications/tavrin.desktop");
  const auto valueOf = [&entry](const std::string& key) {
    // The newline in front keeps Exec from matching inside TryExec. For Icon the match is 6
    // characters long, the key's 4 and 2 more for the newline and the equals sign; the value runs
    // from there to the end of the line.
    const std::size_t start = entry.find("\n" + key + "=") + key.size() + 2;
    return entry.substr(start, entry.find('\n', start) - start);
  };
  EXPECT_THAT(ContentsOf(prefix / "share/pixmaps" / (valueOf("Icon") + ".png")),
              testing::StartsWith("\x89PNG"));

  const Assets assets(data);
  for (const Sprite& sprite : assets.SpritesStartingWith("")) EXPECT_TRUE(exists(assets.Get(sprite).file));
  game.program = prefix / "bin" / valueOf("Exec");
  EXPECT_EQ(ExpectToRun(), "");
}

TEST_F(InstalledGame, PlaysSilentlyWithoutAnAudioDevice) {
  // /dev/null is no directory, so nothing can be created beneath it.
  EXPECT_THAT(ExpectToRun({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null/none"}),
              HasSubstr("without sound"));
}

TEST_F(InstalledGame, PlaysWhereNoSaveFolderCanBeMade) {
  EXPECT_THAT(ExpectToRun({"XDG_DATA_HOME=/dev/null/none"}), HasSubstr("nothing will be saved"));
}

TEST_F(InstalledGame, SaysInOneLineThatThereIsNoDisplay) {
  ExpectOneLineNaming("display", {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
}

TEST_F(InstalledGame, NamesAMissingOrBrokenFileInOneLine) {
  const Assets assets(data);
  const fs::path aside = scratch.Path() / "aside";
  // The paths are looked up while the data is whole. Each file is then taken away, next replaced
  // by its first 60 bytes and at last put back, so that one fault is tested at a time.
  for (const fs::path& file : {assets.Get(Sprite{"scene/title"}).file, assets.Get(Sprite{"menu/logo"}).file,
                               assets.Get(Sprite{"app/icon"}).file, assets.Get(Font{"title"}).front(),
                               assets.Get(Sound{"ambience/menu"}).file, data / "art/index.json",
                               data / "tables/CampDB.json", data / "text/en/menus.xml"}) {
    const std::string name = file.lexically_relative(data);
    fs::rename(file, aside);
    ExpectOneLineNaming(name);
    std::ofstream(file) << ContentsOf(aside).substr(0, 60);
    ExpectOneLineNaming(name);
    fs::rename(aside, file);
  }
  // Comes last, as nothing puts the folder back.
  fs::remove_all(data);
  ExpectOneLineNaming("share/tavrin");
}

}  // namespace
}  // namespace tavrin
