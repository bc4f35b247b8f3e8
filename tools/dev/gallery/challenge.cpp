/*
 * Shoots the daily challenge screens against a leaderboard held in memory. Requests from the game
 * pass through a ScriptedNetwork to HandleRequest, which answers from the board that
 * ShootChallenge fills. The game shares the network with this code, so the door can be changed
 * while a window is open. The pictures follow one walk through the menu, so the steps depend on
 * their order.
 */
#include "dev/gallery/gallery.h"
#include "dev/scripted_network.h"
#include "online/online_settings.h"
#include "server/leaderboard.h"
#include "server/requests.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

constexpr std::chrono::sys_days kDay = std::chrono::year(2031) / 3 / 14;
constexpr int kSeed = 7;

constexpr const char* kRivals[] = {"Marrow",    "灯下黑",        "Old Thistle", "Ysolde of the Long Water",
                                   "quillwort", "Nine of Bells", "麦田守夜人",  "Björn",
                                   "Tuppence",  "Hob",           "Late Again",  "Wren"};

std::shared_ptr<ScriptedNetwork> NetworkTo(const std::shared_ptr<Leaderboard>& board) {
  auto network = std::make_shared<ScriptedNetwork>();
  // The lambda holds its own pointer to the board, which keeps it alive, and it answers as of one
  // fixed moment of kDay, whatever the real clock says.
  network->server = [board](const std::string& request) {
    return HandleRequest(request, *board, kDay + 17h + 21min + 8s).reply;
  };
  return network;
}

void Enter(Leaderboard& board, const std::string& name, const std::string& device, int score) {
  board.Register(name);
  board.Submit(kDay, name, device, score);
}

}  // namespace

void ShootChallenge(Gallery& gallery) {
  const auto board = std::make_shared<Leaderboard>(":memory:", kDay - days(5));
  board->SetSeed(kDay, kSeed, kDay);
  // Each score is seven eighths of the one before, rounded down: 2514, 2199, 1924, 1683, 1472,
  // 1288 and on. Hale's 1402 below thus falls between the fifth rival and the sixth.
  for (int score = 2874; const char* rival : kRivals) Enter(*board, rival, rival, score = score * 7 / 8);

  const auto network = NetworkTo(board);
  network->door = ScriptedNetwork::Door::Stalls;
  Sandbox& game = gallery.NewGame({.network = network});
  Enter(*board, "Hale", GetDeviceID(), 1402);
  const auto shoot = [&](const std::string& name) {
    game.Run(0.5f);
    gallery.Shoot(name);
  };

  game.Click("MainMenu/Challenge");
  shoot("challenge_waiting");
  network->door = ScriptedNetwork::Door::Refuses;
  shoot("challenge_unreachable");

  network->door = ScriptedNetwork::Door::Opens;
  game.Click("DailyChallenge/Close");
  game.Click("MainMenu/Challenge");
  shoot("challenge");

  game.Click("Board/EarlierDay");
  game.Hover("Sheet/Difficulty");
  shoot("challenge_empty_day");

  game.Click("DailyChallenge/Start");
  // The first of kRivals has registered this name already.
  game.Type("Marrow");
  game.Click("NameWindow/Confirm");
  shoot("challenge_name_taken");

  // A mark of direction at the end, which the board would not show.
  game.Type("Marrow\u200E");
  game.Click("NameWindow/Confirm");
  shoot("challenge_name_refused");
}

}  // namespace tavrin
