#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace tavrin {

enum class LogLevel { Debug, Warning, Error };

// Writes one line to standard error.
void WriteLog(LogLevel level, std::string_view line);

// Debug lines are dropped unless this is on. Warnings and errors are always written.
void SetDebugLog(bool enabled);
bool IsDebugLogOn();

// A line that would be dropped is not even made.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsDebugLogOn()) WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tavrin
