/*
 * Offers the development tools as subcommands of one program. Each Define function registers its
 * options on a subcommand and returns a closure that does the work later. The options sit behind a
 * shared pointer that the closure holds, so the values that parsing writes are still there when it
 * runs. Main defines every command, parses the arguments, and then runs the one action that was
 * asked for, whose result becomes the exit status.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game_data.h"
#include "core/settings/save_manager.h"
#include "dev/bot/autoplay.h"
#include "dev/check.h"
#include "dev/gallery/gallery.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "online/online_settings.h"
#include "online/protocol.h"

namespace tavrin {
namespace {

// What the chosen command does; it answers the exit status.
using Action = std::function<int()>;

int ExitStatus(bool succeeded) { return succeeded ? EXIT_SUCCESS : EXIT_FAILURE; }

// The content that the data folder's tables are linked from, or the data folder itself once installed.
std::filesystem::path OwnContentFolder() {
  // Resolving the link first makes the parent the folder that the tables really live in. If tables
  // is a link to /work/content/tables, the answer is /work/content; if it is a plain folder, the
  // answer is the data folder itself. A missing folder makes canonical throw, which main turns
  // into a failure.
  return std::filesystem::canonical(Assets::DefaultFolder() / "tables").parent_path();
}

Action DefineCheck(CLI::App& command) {
  const auto folder = std::make_shared<std::filesystem::path>();
  command.add_option("CONTENT_DIR", *folder, "A folder with tables/ and text/")
      ->check(CLI::ExistingDirectory);
  return [folder] {
    // The path stays empty when no argument was given, and that selects the content folder found
    // above.
    return CheckContent(MakeContentLoader(), folder->empty() ? OwnContentFolder() : *folder, Assets(),
                        std::cout);
  };
}

Action DefineGallery(CLI::App& command) {
  const auto options = std::make_shared<GalleryOptions>();
  command.add_option("DIR", options->folder, "Where the pictures go")->required();
  // The delimiter splits 1280x720 into 1280 and 720, and the range check applies to each number,
  // so 0x720 is refused.
  command
      .add_option_function<std::pair<int, int>>(
          "--size", [options](std::pair<int, int> size) { options->size = {size.first, size.second}; },
          "WIDTHxHEIGHT, 1920x1080 unless given")
      ->delimiter('x')
      ->check(CLI::Range(1, 8192));
  command.add_option("--language", options->language, "A language key")->capture_default_str();
  command.add_option("--only", options->only, "The name of one set of pictures");
  return [options] { return ExitStatus(Gallery(*options).Render()); };
}

Action DefineAutoplay(CLI::App& command) {
  const auto options = std::make_shared<AutoplayOptions>();
  // The parser writes through this reference into the shared options, which the returned closure
  // keeps alive.
  RunPlan& plan = options->plan;
  command.add_option("--runs", options->runs, "How many runs")->check(CLI::PositiveNumber);
  command.add_option("--seed", plan.seed, "The seed of the first run");
  command.add_option("--hero", plan.hero, "A hero's unit ID; without it the runs cycle through all");
  command.add_option("--level", plan.level, "Both the difficulty and the death level")
      ->check(CLI::PositiveNumber);
  command.add_flag("--monkey", plan.monkey, "Pick modifiers, and click and drag anywhere between moves");
  command.add_flag("--interrupt", plan.interrupt, "Drop the application now and then, and continue");
  command.add_flag("--tutorial", plan.tutorial, "Play with the tutorial's masks");
  command.add_option("--jobs", options->jobs, "How many runs at a time")->check(CLI::PositiveNumber);
  command.add_flag("--verbose", options->verbose, "Say how every run ended");
  command.add_option("--picture", plan.picture, "Save the screen of a failed run as this PNG file");
  return [options] { return ExitStatus(Autoplay(*options)); };
}

Action DefineUseServer(CLI::App& command) {
  const auto server = std::make_shared<NetAddress>(NetAddress{.port = protocol::kPort});
  command.add_option("HOST", server->host, "A name or an address")->required();
  // The port is already filled in at this point, so the help text can show it as the default.
  command.add_option("--port", server->port)->capture_default_str();
  return [server] {
    // No game is started, since an engine with a save store on the player's preference folder is
    // enough. The store is provided before the address is set, and the result of Flush decides the
    // exit status.
    Engine engine;
    engine.Provide(std::make_shared<SaveStore>(std::make_shared<DiskFolder>(PreferenceFolder("Tavrin"))));
    SetServerAddress(*server);
    return ExitStatus(SaveManager::GetInstance()->Flush());
  };
}

int Main(int argc, char** argv) {
  CLI::App app("Tools for those who work on Tavrin.");
  app.require_subcommand(1);
  const std::map<std::string, Action> actions{
      {"check", DefineCheck(*app.add_subcommand("check", "Check the tables and texts"))},
      {"autoplay", DefineAutoplay(*app.add_subcommand("autoplay", "Let the bot play whole runs"))},
      {"gallery", DefineGallery(*app.add_subcommand("gallery", "Render a picture of each screen"))},
      {"use-server", DefineUseServer(*app.add_subcommand("use-server", "Choose the game's leaderboard"))},
  };
  // On a parse error or a request for help this macro returns from Main at once. Past it exactly
  // one subcommand was given, so front() is valid and its name is a key of the map.
  CLI11_PARSE(app, argc, argv);
  return actions.at(app.get_subcommands().front()->get_name())();
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) try { return tavrin::Main(argc, argv); } catch (const std::exception& error) {
  tavrin::LogError("{}", error.what());
  return EXIT_FAILURE;
}
