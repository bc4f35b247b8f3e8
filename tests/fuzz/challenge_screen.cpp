// The input is a list of messages, which a server sends over and over while the player works through the
// daily challenge's screen and sets out.

#include "dev/scripted_network.h"
#include "harness/browse.h"
#include "harness/conversation.h"
#include "harness/harness.h"

namespace tavrin::fuzz {

std::vector<std::string> Seeds() { return {TextOf(SoundReplies())}; }

void Try(std::string_view input) {
  const auto messages = Parse(input);
  if (!messages.is_array()) return;

  const auto network = std::make_shared<ScriptedNetwork>();
  Sandbox game({.network = network});
  game.frameSeconds = kFrameSeconds;
  game.Click("MainMenu/Challenge");
  for (const char* control : {"Board/NextPage", "Board/EarlierDay", "Board/LaterDay", "DailyChallenge/Start",
                              "NameWindow/Name", "NameWindow/Confirm", "NameWindow/Cancel"}) {
    for (const auto& message : messages) network->Say(TextOf(message));
    game.Type("W");
    game.Step(2);
    Browse(game, {control});
  }
  game.Run(4);
}

}  // namespace tavrin::fuzz
