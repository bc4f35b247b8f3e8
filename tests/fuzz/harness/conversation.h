/*
 * Gives the fuzzers well-formed messages to start from: what clients ask of the leaderboard, and
 * what it answers. Both lists are parsed anew at each call, so a caller may change its copy.
 * Numbers travel as strings in them.
 */
#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

// A sound visit to the leaderboard, from both sides.
namespace tavrin::fuzz {

// The messages spell this day out as 20320302 and 2032-03-02, so they have to be changed along
// with it. The seed that is sent belongs to the day after.
inline constexpr std::chrono::sys_days kToday = std::chrono::year(2032) / 3 / 2;

inline nlohmann::json SoundRequests() {
  return nlohmann::json::parse(R"([
    {"type": "get_seed"},
    {"type": "send_name", "name": "Wren"},
    {"type": "servercheck_name", "name": "Wren"},
    {"type": "send_score", "date": "20320302", "name": "Wren", "devid": "a", "score": "120"},
    {"type": "send_name", "name": "小满"},
    {"type": "send_score", "date": "20320302", "name": "小满", "devid": "b", "score": "300"},
    {"type": "send_score", "date": "20320302", "name": "Wren", "devid": "a", "score": "450"},
    {"type": "get_my_score", "date": "20320302", "devid": "a"},
    {"type": "get_ld", "date": "20320302", "page": "0"},
    {"type": "send_seed", "date": "2032-03-03", "seed": "77"},
    {"type": "pong"}])");
}

inline nlohmann::json SoundReplies() {
  return nlohmann::json::parse(R"([
    {"type": "get_seed", "seed": "77", "time": "2032-03-02 17:00:00", "start": "2032-02-20 00:00:00"},
    {"type": "servercheck_name", "status": "-1"},
    {"type": "get_my_score", "score": "450", "rank": "1", "count": "22"},
    {"type": "get_ld", "ld": [{"name": "Wren", "score": "450"}, {"name": "小满", "score": "300"}]},
    {"type": "send_name", "status": "1"}])");
}

}  // namespace tavrin::fuzz
