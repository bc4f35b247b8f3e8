/*
 * Reads the command line into ServerOptions, starts the server and runs it until it is stopped. A
 * standard exception on the way, such as for a port in use, ends in one line on stderr and a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/server.h"

int main(int argc, char** argv) try {
  tavrin::ServerOptions options;
  CLI::App app("The leaderboard of Tavrin's daily challenge.", "tavrin-leaderboard");
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", options.address, "The address to listen on")->type_name("ADDRESS");
  app.add_option("--port", options.port, "The port to listen on; 0 for any that is free")->type_name("N");
  app.add_option("--db", options.file, "Where seeds, names and scores are kept")->type_name("FILE");
  app.add_flag("--accept-seeds", options.policy.acceptSeeds, "Let any client set the seeds of coming days");
  CLI11_PARSE(app, argc, argv);

  tavrin::RaiseOpenFileLimit();
  tavrin::Server server(options);
  server.StopOnSignals();
  fmt::print("Listening on {} port {}\n", options.address, server.Port());
  // Output to a pipe or file is buffered, so the line could otherwise stay unseen while the server
  // runs.
  std::fflush(stdout);
  server.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "tavrin-leaderboard: {}\n", error.what());
  return EXIT_FAILURE;
}
