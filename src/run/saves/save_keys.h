#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// Where the records of runs are stored. The run list and the decks of finished runs are in
// kSaveKeySection; everything else about a run in progress is in its hero's section and the score's.
namespace tavrin::save_keys {

inline constexpr std::string_view kRunList = "TAVRIN_ArchiveDB";

inline constexpr std::string_view kScoreSection = "Score";
inline constexpr std::string_view kScore = "TAVRIN_Score";

inline constexpr std::string_view kAchieveSection = "Achieve";
inline constexpr std::string_view kAchieve = "TAVRIN_AchieveDBData";

inline std::string HeroSection(int unitID) { return fmt::format("Game{}", unitID); }
inline std::string Map(int unitID) { return fmt::format("TAVRIN_SceneDBData{}", unitID); }
inline std::string Deck(int archiveID) { return fmt::format("TAVRIN_Archive{}_BackPackDB", archiveID); }
inline std::string Shop(int archiveID) { return fmt::format("TAVRIN_Archive{}_ShopDB", archiveID); }

}  // namespace tavrin::save_keys
