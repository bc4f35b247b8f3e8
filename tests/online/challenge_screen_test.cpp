/*
 * Drives the daily challenge screen by clicks, typed text and frames, against a scripted network
 * that the real request handler answers from an in-memory leaderboard. The tests then read back
 * shown texts, buttons, stored names, the started run and the requests that went out. The
 * fixture's server stands at 17:00 on kDay; some tests take it away and speak the replies
 * themselves, to send late, malformed or odd ones. Requests and replies travel while frames pass,
 * so the helpers step the game before a test looks at the result.
 */
#include <gmock/gmock.h>

#include "core/random/random_manager.h"
#include "core/text/lang.h"
#include "dev/sandbox.h"
#include "dev/scripted_network.h"
#include "engine/ui/input_field.h"
#include "online/online_settings.h"
#include "online/ui_challenge.h"
#include "online/ui_sub_rank.h"
#include "run/saves/archive_manager.h"
#include "server/leaderboard.h"
#include "server/requests.h"
#include "widgets/ui_button.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::EndsWith;
using testing::HasSubstr;
using Door = ScriptedNetwork::Door;

// Not the day that the sandbox's own calendar shows.
constexpr std::chrono::sys_days kDay = std::chrono::year(2032) / 3 / 2;

// The board begins three days before kDay, so 28 February 2032 is the earliest day it can show.
// The order of the members matters: the server reads the board and the sandbox plays on the
// network, and with the sandbox last it is also the first to be destroyed.
class ChallengeScreen : public testing::Test {
 protected:
  // This is a copy, made once the sandbox has launched, so a test may clear or replace
  // network->server at any later point.
  ChallengeScreen() { network->server = server; }

  void Open() {
    game.Click("MainMenu/Challenge");
    game.Run(0.3f);
  }
  // Delivers a reply whether or not a request asked for it; the frames after it let the screen
  // take it in before the test reads anything.
  void Say(const nlohmann::json& reply) {
    network->Say(reply.dump());
    game.Step(2);
  }
  void Press(std::string_view path) {
    game.Click(path);
    game.Step(3);
  }
  // The field is emptied first because typing adds to its text, and a refused name may still stand
  // there.
  void Sign(const std::string& name) {
    game.Reach("NameWindow/Name").Get<InputField>()->SetText({});
    game.Click("NameWindow/Name");
    game.Type(name);
    Press("NameWindow/Confirm");
  }

  // A missing node reads as "(hidden)", which keeps it apart from a text that is shown but empty.
  std::string TextAt(std::string_view path) {
    const Node* node = game.FindNode(path);
    return node ? node->Get<Text>()->PlainText() : "(hidden)";
  }
  // A filled row reads like "1|p1|99". A row that is shown without an entry reads "||".
  std::string Row(int index) {
    const std::string row = fmt::format("Board/Row{}/", index);
    return TextAt(row + "Rank") + "|" + TextAt(row + "Name") + "|" + TextAt(row + "Points");
  }
  bool CanPress(std::string_view path) { return game.Reach(path).Get<UIButton>()->IsInteractable(); }
  static ArchiveManager& Archives() { return *ArchiveManager::GetInstance(); }

  Leaderboard board{":memory:", kDay - days(3)};
  std::function<std::string(const std::string&)> server = [this](const std::string& request) {
    return HandleRequest(request, board, kDay + 17h).reply;
  };
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  Sandbox game{{.network = network}};
};

// With no network given, the screen must offer a way out instead of a start, and the main menu
// behind it must still react.
TEST(ChallengeOffline, CanOnlyBeLeftAndTheMenuWorksAfterwards) {
  Sandbox game;
  game.Click("MainMenu/Challenge");
  game.Run(1);
  EXPECT_FALSE(game.FindNode("DailyChallenge/Start"));
  EXPECT_THAT(game.FindNode("Waiting/Text")->Get<Text>()->GetText(), HasSubstr("cannot be reached"));
  game.Click("DailyChallenge/Close");
  game.Click("MainMenu/NewGame");
  game.Reach("Setup/Start");
}

TEST(ChallengeStart, AHeroThatCannotStartARunLeavesTheScreenUsable) {
  std::string table = ReadContentFiles(ShippedData().assets->Folder()).at("tables/ChallengeDB.json");
  // Swaps the whole list of heroes for one entry, so the draw can give no unit but 20. The cut
  // runs from one key to the next and relies on "gameDatas" standing first in the table; the comma
  // at the end of the new text keeps the JSON valid.
  const std::size_t heroes = table.find(R"("gameDatas")");
  table.replace(heroes, table.find(R"("allAttributeUIDatas")") - heroes,
                R"("gameDatas": [{"unitID": 20}], )");
  const GameData data = ShippedDataWith({{"tables/ChallengeDB.json", table}});
  Leaderboard board{":memory:", kDay};
  board.Register("Named");
  const auto network = std::make_shared<ScriptedNetwork>();
  network->server = [&board](const std::string& request) {
    return HandleRequest(request, board, kDay).reply;
  };
  // The sandbox gets a pointer to the data and a server that refers to the board, so both are
  // declared before it. The name is registered and stored before launch, which is why no name
  // window may appear below.
  Sandbox game(
      {.data = &data, .network = network, .beforeLaunch = [] { Preferences().SetGameName("Named"); }});

  game.Click("MainMenu/Challenge");
  game.Run(0.3f);
  ASSERT_EQ(Find<UIChallenge>()->GetChallenge().value().unitID, 20);
  // The second press shows that the first failed start did not leave the button or the screen
  // blocked.
  for (int press = 0; press < 2; ++press) {
    game.Click("DailyChallenge/Start");
    game.Run(0.3f);
  }
  EXPECT_EQ(ArchiveManager::GetInstance()->GetCurrentArchive(), nullptr);
  EXPECT_FALSE(game.FindNode("NameWindow"));
  game.Click("DailyChallenge/Close");
  game.Click("MainMenu/NewGame");
  game.Reach("Setup/Start");
}

TEST_F(ChallengeScreen, PagesThroughRanksAndDays) {
  // The scores run from 99 for p1 down to 75 for p25. Only p12 is submitted under this device's
  // ID, so the player's own line must show 100 - 12 = 88 at rank 12.
  for (int i = 1; i <= 25; ++i) {
    const std::string name = fmt::format("p{}", i);
    board.Register(name);
    board.Submit(kDay, name, i == 12 ? GetDeviceID() : name, 100 - i);
  }
  Open();
  EXPECT_EQ(TextAt("Board/MyScore"), "Your score: 88    Rank: 12");
  EXPECT_EQ(Row(0), "1|p1|99");
  EXPECT_FALSE(CanPress("Board/PreviousPage") || CanPress("Board/LaterDay"));

  // With ten rows to a page, the third page holds ranks 21 to 25: row 4 is the last filled one and
  // row 5 is empty.
  Press("Board/NextPage");
  Press("Board/NextPage");
  EXPECT_EQ(Row(4), "25|p25|75");
  EXPECT_EQ(Row(5), "||");
  EXPECT_FALSE(CanPress("Board/NextPage"));

  // Three presses lead over 1 March and 29 February, 2032 being a leap year, to the board's first
  // day. The fourth must change nothing. The change of day also leaves the third page, since an
  // empty day has no page on either side.
  for (int i = 0; i < 4; ++i) Press("Board/EarlierDay");
  EXPECT_EQ(TextAt("Board/Day"), "28.02.2032");
  EXPECT_EQ(TextAt("Board/MyScore"), "Your score: -    Rank: -");
  EXPECT_EQ(Row(0), "||");
  EXPECT_FALSE(CanPress("Board/PreviousPage") || CanPress("Board/NextPage"));
}

// The board does not know the stored name "Forgotten", so pressing Start has to ask for a new one
// instead of starting the run.
TEST_F(ChallengeScreen, ANewNameStartsTodaysRunWhicheverDayIsShown) {
  board.Register("Taken");
  Archives().SetGameName("Forgotten");
  Open();
  // Today's challenge is kept before the board turns to 1 March, to show below that browsing has
  // no effect on which run starts.
  const Challenge shown = Find<UIChallenge>()->GetChallenge().value();
  Press("Board/EarlierDay");
  Press("DailyChallenge/Start");
  EXPECT_FALSE(CanPress("NameWindow/Confirm"));

  Sign("Taken");
  EXPECT_THAT(TextAt("NameWindow/Warning"), HasSubstr("taken"));
  // The refused name is not stored, and the unknown old one is gone as well.
  EXPECT_EQ(Preferences().GetGameName(), "");
  Sign("Free");
  // The condition is polled while scenes change, so the instance is tested before Archives()
  // dereferences it.
  game.Await("the chapter", [] { return ArchiveManager::GetInstance() && !Archives().IsMainScene(); });

  const Archive& run = *Archives().GetCurrentArchive();
  EXPECT_EQ(Preferences().GetGameName(), "Free");
  EXPECT_EQ(
      std::tie(run.archiveType, run.time, run.unitID, run.deathLevel, run.hardLevel),
      std::tuple(ArchiveType::Challenge, "20320302", shown.unitID, shown.deathLevel, shown.difficultyLevel));
  for (const AttributeUIData& modifier : shown.attributeUIDatas) {
    EXPECT_TRUE(run.HaveAttributeData(modifier.attributeType));
  }
  // The run must play on the server's seed for kDay, not on that of the day being shown.
  EXPECT_EQ(Archives().GetCurrentSeed(), board.Seed(kDay));
}

TEST_F(ChallengeScreen, TheNameWindowSaysWhyItWillNotSendANameInsteadOfAsking) {
  Open();
  Press("DailyChallenge/Start");
  // Forgets the traffic of opening the screen, so that the check after the loop sees just what the
  // refused names caused.
  network->sent.clear();
  // U+3000 is the ideographic space, so blanks other than the ASCII one count too, at the front as
  // well as at the back. The last three names hold a left-to-right mark, a right-to-left override
  // and a soft hyphen, which could make two different names look the same.
  const std::pair<std::string, const char*> cases[] = {{"", "NameEmpty"},
                                                       {"Marrow ", "NameBlankAtEnd"},
                                                       {"\u3000Marrow", "NameBlankAtEnd"},
                                                       {"Marrow\u200E", "NameInvisible"},
                                                       {"Mar\u202Erow", "NameInvisible"},
                                                       {"Mar\u00ADrow", "NameInvisible"}};
  for (const auto& [name, warning] : cases) {
    game.Reach("NameWindow/Name").Get<InputField>()->SetText({});
    game.Click("NameWindow/Name");
    game.Type(name);
    // Return is a second way to submit, and it has to pass through the same checks as the button.
    game.Tap(KeyCode::Return);
    game.Step(3);
    EXPECT_EQ(TextAt("NameWindow/Warning"), Lang::GetValue(warning)) << name;
  }
  EXPECT_THAT(network->sent, testing::Each(testing::Not(HasSubstr("send_name"))));
  // After six refusals the same window still accepts a good name.
  Sign("Marrow");
  EXPECT_EQ(Preferences().GetGameName(), "Marrow");
}

TEST_F(ChallengeScreen, TheNameWindowCanBeLeftAndALateReplyIsNotTakenForAnotherName) {
  Open();
  // From here on requests go out but stay unanswered, which keeps the first name pending while the
  // window is closed and opened again.
  network->server = nullptr;
  Press("DailyChallenge/Start");
  Sign("First");
  EXPECT_FALSE(CanPress("NameWindow/Confirm"));
  Press("NameWindow/Cancel");
  EXPECT_FALSE(game.FindNode("NameWindow"));

  Press("DailyChallenge/Start");
  Sign("Second");
  // Replies carry no name, so they can be matched to requests only by their order. This success
  // belongs to "First", which was cancelled, and the refusal after it to "Second". Taking the
  // first reply for the pending name would store "Second" although the server refused it.
  Say({{"type", "send_name"}, {"status", "1"}});
  Say({{"type", "send_name"}, {"status", "-1"}});
  EXPECT_EQ(Preferences().GetGameName(), "");
  EXPECT_THAT(TextAt("NameWindow/Warning"), HasSubstr("taken"));
}

TEST_F(ChallengeScreen, AFailedConnectionGivesTheInputBackAndDropsTheRequest) {
  Open();
  // The open connection is broken and a new one is refused, so the name has no way out.
  network->door = Door::Refuses;
  network->Break();
  Press("DailyChallenge/Start");
  Sign("First");
  EXPECT_THAT(TextAt("NameWindow/Warning"), HasSubstr("cannot be reached"));

  network->door = Door::Opens;
  Sign("Second");
  EXPECT_EQ(Preferences().GetGameName(), "Second");
  // A name that failed to go out is dropped. If it were queued, the next connection would register
  // "First" along with "Second".
  EXPECT_FALSE(board.IsRegistered("First"));
}

// Without a server the screen waits, so the replies made here are the first seeds it hears.
TEST_F(ChallengeScreen, ASeedWithBadTimesChangesNothingAndASecondAddsNothing) {
  network->server = nullptr;
  Open();
  const int rootSeed = RandomManager::GetInstance()->GetRootSeed();
  const auto seed = [&](const char* time, const char* start) {
    Say({{"type", "get_seed"}, {"seed", 77}, {"time", time}, {"start", start}});
  };
  // The first reply has an unreadable time. The second has a good time but a start on 30 February.
  // Both parts must be valid before the seed is used, so the root seed stays and Start stays
  // hidden.
  seed("soon", "2032-03-01");
  seed("2032-03-02 10:00:00", "2032-02-30 00:00:00");
  EXPECT_EQ(RandomManager::GetInstance()->GetRootSeed(), rootSeed);
  EXPECT_FALSE(game.FindNode("DailyChallenge/Start"));

  seed("2032-03-01 10:00:00", "2032-03-01");
  const Node& screen = *game.FindNode("DailyChallenge");
  // The number of texts after the first good reply is the measure: a second reply that built the
  // rows or modifiers again would raise it.
  const std::size_t texts = screen.GetAllActive<Text>().size();
  // Here the time is written with a T and is 22:00, two hours before midnight, which gives the
  // 02:00:00 expected below.
  seed("2032-03-02T22:00:00", "2032-03-01");
  EXPECT_EQ(screen.GetAllActive<UISubRank>().size(), 10u);
  EXPECT_EQ(screen.GetAllActive<Text>().size(), texts);
  // A timer left over from the first reply would write its own day's end, long past.
  for (int frame = 0; frame < 70; ++frame) {
    game.Step();
    ASSERT_THAT(TextAt("Countdown"), EndsWith("02:00:00"));
  }
}

TEST_F(ChallengeScreen, CountsDownToTheServersMidnightAndStopsThere) {
  auto& calendar = dynamic_cast<FixedCalendar&>(Service<Calendar>());
  // The player's own zone is moved by five hours to show that the countdown keeps to the server's
  // day: 17:00 to midnight is seven hours.
  calendar.zoneOffset = -5h;
  Open();
  EXPECT_EQ(TextAt("Countdown"), "Next challenge in 07:00:00");
  // 7:00:00 less 6:58:55 leaves 00:01:05. Two more minutes go past midnight, where the countdown
  // must stop at zero and not turn negative.
  for (const auto& [passed, left] : {std::pair(6h + 58min + 55s, "00:01:05"), {2min, "00:00:00"}}) {
    // The test moves the calendar itself; the frames after it just let the screen refresh its
    // text.
    calendar.now += passed;
    game.Run(1.1f);
    EXPECT_THAT(TextAt("Countdown"), EndsWith(left));
  }
}

TEST_F(ChallengeScreen, StrangersNamesArePlainTextCutAtWholeCharacters) {
  Open();
  std::string endless;
  for (int i = 0; i < 5000; ++i) endless += "灯";
  const auto entry = [](const std::string& name) { return nlohmann::json{{"name", name}, {"score", 1}}; };
  Say({{"type", "get_ld"},
       {"ld", {entry("<color=red>x</color>"), entry("a\nb\x1B\u0085\u202Ec"), entry(endless)}}});

  // The tags stay visible as typed, so a player cannot style the board through a name.
  EXPECT_EQ(Row(0), "1|<color=red>x</color>|1");
  // The newline, the escape character, U+0085 and the right-to-left override are dropped, leaving
  // "abc".
  EXPECT_EQ(Row(1), "2|abc|1");
  Text& cut = *game.FindNode("Row2/Name")->Get<Text>();
  // The pattern has to match the whole text, so a cut inside the three bytes of a character would
  // fail it.
  EXPECT_THAT(cut.GetText(), testing::MatchesRegex("(灯)+\\.\\.\\."));
  EXPECT_LE(cut.PreferredWidth(), cut.GetNode().size.x);
  // One more character must make the text too wide, which proves that the cut kept as many as fit.
  cut.SetText("灯" + cut.GetText());
  EXPECT_GT(cut.PreferredWidth(), cut.GetNode().size.x);
}

TEST_F(ChallengeScreen, TheSeedToolPlansDaysThatDifferAndLeavesTodayAlone) {
  Open();
  UIChallenge& screen = *Find<UIChallenge>();
  // Opening the screen has sent requests of its own, and the wait below counts to exactly ten.
  network->sent.clear();
  screen.StartRoutine(screen.RandomNewSeed());
  game.Await("ten seeds", [&] { return network->sent.size() == 10; });
  // Planning tries out seeds, yet the root seed must end up as today's again, or a run started
  // afterwards would not be today's.
  EXPECT_EQ(RandomManager::GetInstance()->GetRootSeed(), board.Seed(kDay));
  EXPECT_THAT(network->sent.front(), HasSubstr(R"("send_seed","date":"2032-03-03")"));

  // Today is the first day compared, so tomorrow must differ from it too. After that each planned
  // day is held against the one before it, not against all the others.
  Challenge before = screen.GetChallenge().value();
  for (const std::string& message : network->sent) {
    // Draws the day again from the seed that was sent, which is how a player's game would arrive
    // at it.
    RandomManager::GetInstance()->SetChallengeRootSeed(
        std::stoi(nlohmann::json::parse(message).value("seed", "")));
    const Challenge day = DrawChallenge(ChallengeDB::LoadDB(), 8, 8).value();
    EXPECT_NE(day.unitID, before.unitID);
    for (const AttributeUIData& modifier : day.attributeUIDatas) {
      EXPECT_EQ(std::ranges::count(before.attributeUIDatas, modifier.attributeType,
                                   &AttributeUIData::attributeType),
                0);
    }
    before = day;
  }
}

}  // namespace
}  // namespace tavrin
