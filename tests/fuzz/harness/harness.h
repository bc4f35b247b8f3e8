#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrin::fuzz {

// Each fuzzer defines these two. The seeds go into a corpus folder that is still empty.
std::vector<std::string> Seeds();
void Try(std::string_view input);

// A broken promise is a finding, just as a crash is.
void Require(bool holds, const char* promise);

// Discarded if the text is not JSON, or is nested too deeply to be walked.
nlohmann::json Parse(std::string_view text);
// A string as it stands, which lets an input hold what is not JSON; any other value as JSON.
std::string TextOf(const nlohmann::json& value);

}  // namespace tavrin::fuzz
