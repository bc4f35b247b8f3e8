/*
 * Sends log lines to standard error through one spdlog logger, built on first use.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tavrin {
namespace {

spdlog::logger& Logger() {
  // spdlog starts a logger at the info level, so debug lines are off until SetDebugLog turns them
  // on.
  static spdlog::logger logger = [] {
    spdlog::logger made("tavrin", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // Gives lines such as "tavrin: warning: text".
    made.set_pattern("%n: %l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  switch (level) {
    case LogLevel::Debug: return Logger().debug(line);
    case LogLevel::Warning: return Logger().warn(line);
    case LogLevel::Error: return Logger().error(line);
  }
}

void SetDebugLog(bool enabled) { Logger().set_level(enabled ? spdlog::level::debug : spdlog::level::warn); }

bool IsDebugLogOn() { return Logger().should_log(spdlog::level::debug); }

}  // namespace tavrin
