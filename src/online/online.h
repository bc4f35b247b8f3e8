#pragma once

namespace tavrin {

class ContentLoader;
class Stage;

// Adds the table of the daily challenge, and its rules.
void AddOnlineContent(ContentLoader& loader);

// Adds the leaderboard's client and the openers of its screens to a stage that is being built. Nothing
// touches the network before the challenge is opened or a challenge run ends.
void AddOnlineManagers(Stage& stage);

}  // namespace tavrin
