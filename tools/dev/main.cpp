#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game_data.h"
#include "dev/check.h"
#include "dev/gallery/gallery.h"
#include "engine/log.h"

namespace tavrin {
namespace {

// What the chosen command does; it answers the exit status.
using Action = std::function<int()>;

int ExitStatus(bool succeeded) { return succeeded ? EXIT_SUCCESS : EXIT_FAILURE; }

// The content that the data folder's tables are linked from, or the data folder itself once installed.
std::filesystem::path OwnContentFolder() {
  return std::filesystem::canonical(Assets::DefaultFolder() / "tables").parent_path();
}

Action DefineCheck(CLI::App& command) {
  const auto folder = std::make_shared<std::filesystem::path>();
  command.add_option("CONTENT_DIR", *folder, "A folder with tables/ and text/")
      ->check(CLI::ExistingDirectory);
  return [folder] {
    return CheckContent(MakeContentLoader(), folder->empty() ? OwnContentFolder() : *folder, Assets(),
                        std::cout);
  };
}

Action DefineGallery(CLI::App& command) {
  const auto options = std::make_shared<GalleryOptions>();
  command.add_option("DIR", options->folder, "Where the pictures go")->required();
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

int Main(int argc, char** argv) {
  CLI::App app("Tools for those who work on Tavrin.");
  app.require_subcommand(1);
  const std::map<std::string, Action> actions{
      {"check", DefineCheck(*app.add_subcommand("check", "Check the tables and texts"))},
      {"gallery", DefineGallery(*app.add_subcommand("gallery", "Render a picture of each screen"))},
  };
  CLI11_PARSE(app, argc, argv);
  return actions.at(app.get_subcommands().front()->get_name())();
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) try { return tavrin::Main(argc, argv); } catch (const std::exception& error) {
  tavrin::LogError("{}", error.what());
  return EXIT_FAILURE;
}
