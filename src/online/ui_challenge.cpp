/*
 * Runs the daily challenge's screen, from the waiting notice to the start of a run. Start asks the
 * server for the seed; the reply sets the random root, draws the challenge from it, and measures
 * how far the server's clock is from the local one. Init then swaps the notice for the sheet, the
 * board and the start button, and begins the countdown to the server's midnight. Once isLeaving_
 * is set, by a run that was created or by the way back, later seeds and presses are ignored.
 */
#include "online/ui_challenge.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/random/random_manager.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/log.h"
#include "engine/system.h"
#include "engine/ui/text.h"
#include "online/challenge_sheet.h"
#include "online/protocol.h"
#include "online/ranking_board.h"
#include "online/socket_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/menu/ui_main_panel.h"
#include "screens/ui_screen_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::sys_seconds;

constexpr float kMargin = 50;
constexpr float kPanelsTop = -108;
constexpr float kFooterY = 20;
// At a tenth of a second for each day, the full plan takes at least 200 seconds.
constexpr int kDaysPlannedAhead = 2000;
constexpr float kSecondsBetweenSeeds = 0.1f;

// Ours is the first; the others are what another server is likely to write.
constexpr std::string_view kTimePatterns[] = {protocol::kTimePattern, "yyyy-MM-ddTHH:mm:ss",
                                              "yyyy-MM-ddTHH:mm:ssZ", "yyyy/MM/dd HH:mm:ss",
                                              "yyyy-MM-dd",           "yyyy/MM/dd"};

std::optional<sys_seconds> ParseServerTime(std::string_view text) {
  // The order of the patterns does not matter, because ParseDate wants equal length and the same
  // separators. A text with a day alone gives that day's midnight.
  for (const std::string_view pattern : kTimePatterns) {
    if (const auto time = protocol::ParseDate(text, pattern)) return time;
  }
  return std::nullopt;
}

// A panel that is off, and fades in when it is switched on.
template <class Half>
Half& AddHalf(Node& page, std::string name, Vec2 corner, float x) {
  Node& panel = AddPanel(page, std::move(name), Half::kSize).Pin(corner, {x, kPanelsTop});
  panel.SetActive(false);
  panel.Add<FadeIn>();
  return panel.Add<Half>();
}

}  // namespace

void UIChallenge::Awake() {
  AddBackdrop(GetNode());
  Node& page = GetNode().AddChild("Page").Sized(kLayoutSize).Pin(kCenter);
  AddRibbon(page, "ChallengeTitle", 760).Pin(kTop, {0, -8});

  BuildNotice(page);
  sheet_ = &AddHalf<ChallengeSheet>(page, "Sheet", kTopLeft, kMargin);
  board_ = &AddHalf<RankingBoard>(page, "Board", kTopRight, -kMargin);
  BuildFooter(page);
}

void UIChallenge::BuildNotice(Node& page) {
  notice_ = &AddPanel(page, "Waiting", {900, 480});
  AddPicture(*notice_, "Hourglass", Sprite{"icon/gold/sands-of-time"}, {170, 170}).GetNode().At({0, 105});
  noticeT_ = &AddText(*notice_, "Text", Lang::GetValue("ChallengeWaiting"), theme::kHeading, {780, 52});
  noticeT_->GetNode().At({0, -30});
  adviceT_ = &AddText(*notice_, "Advice", Lang::GetValue("ChallengeAbout"), theme::kBody, {720, 120});
  adviceT_->GetNode().At({0, -125});
}

void UIChallenge::BuildFooter(Node& page) {
  AddButton(page, "Close", "ChallengeReturn", [this] { Return(); })
      .GetNode()
      .Pin(kBottomLeft, {kMargin, kFooterY});
  lastTimeT_ = &AddText(page, "Countdown", {}, theme::kStrong, {900, theme::kButtonSize.y});
  lastTimeT_->GetNode().Pin(kBottom, {0, kFooterY});
  startButton_ = &AddButton(page, "Start", "ChallengeStart", [this] { StartGame(); }, ButtonStyle::Primary);
  startButton_->GetNode().Pin(kBottomRight, {-kMargin, kFooterY}).SetActive(false);
}

void UIChallenge::OnEnable() {
  Listen(EventManager::OnSocketMessageSeedReceived(), &UIChallenge::OnSocketMessageSeedReceived);
  Listen(EventManager::OnSocketMessageNameReceived(), &UIChallenge::OnSocketMessageNameReceived);
  Listen(SocketManager::GetInstance()->disconnected, &UIChallenge::OnDisconnected);
}

void UIChallenge::Start() {
  SocketManager::GetInstance()->GetSeed();
  // With no name stored there is nothing to check; StartGame asks for one when it is needed.
  if (!ArchiveManager::GetInstance()->GetGameName().empty()) SocketManager::GetInstance()->ServerCheckName();
}

void UIChallenge::OnSocketMessageSeedReceived(int root, const std::string& time,
                                              const std::string& startDay) {
  const auto serverTime = ParseServerTime(time);
  const auto start = ParseServerTime(startDay);
  // A time that cannot be read leaves the waiting notice up, with no challenge to start.
  if (!serverTime || !start || isLeaving_) return;

  // The draw is not handed a seed, so the root has to be set before it.
  RandomManager::GetInstance()->SetChallengeRootSeed(root);
  const AchieveDB& levels = AchieveDB::LoadDB();
  challenge_ = DrawChallenge(ChallengeDB::LoadDB(), levels.maxDeathLevel, levels.maxHardLevel);
  if (!challenge_) return LogError("the challenge's pool has no candidate left for seed {}", root);

  serverTime_ = *serverTime;
  // Server time minus local time; adding it to the local clock later gives the server's time. If
  // the server shows 10:00:07 at 10:00:00 here, the offset is 7 seconds.
  offsetTime_ = serverTime_ - Service<Calendar>().UtcNow();
  // Whole days since the start, negated: nine and a half days are cut to 9, so the board may go
  // back to page -9.
  Init(-static_cast<int>(std::chrono::duration_cast<days>(serverTime_ - *start).count()));
}

void UIChallenge::OnSocketMessageNameReceived(const std::string& result) {
  // An empty name makes StartGame open the name window again.
  if (result == protocol::kRefused) ArchiveManager::GetInstance()->SetGameName({});
}

// Once Init has switched the notice off, these texts change unseen, and a challenge already drawn
// stays playable.
void UIChallenge::OnDisconnected() {
  noticeT_->SetText(Lang::GetValue("ChallengeUnreachable"));
  adviceT_->SetText(Lang::GetValue("ChallengeTryLater"));
}

void UIChallenge::Init(int minTimePage) {
  notice_->SetActive(false);
  sheet_->GetNode().SetActive(true);
  sheet_->Show(*challenge_);
  board_->GetNode().SetActive(true);
  // The board's Init uses widgets made in its Awake and sends requests whose replies come through
  // the listeners added in OnEnable, so the board is switched on first.
  board_->Init(serverTime_, minTimePage);
  startButton_->GetNode().SetActive(true);
  // Restarting replaces a countdown left from an earlier seed, whose midnight may be out of date.
  RestartRoutine("UpdateTimer", UpdateTimer());
}

Routine UIChallenge::UpdateTimer() {
  // Fixed once for the day of the challenge shown, so the countdown stops at zero instead of going
  // on to the next day.
  const sys_seconds midnight = std::chrono::floor<days>(serverTime_) + days(1);
  while (true) {
    // The limits keep the text between 00:00:00 and 23:59:59, even if the local clock is changed.
    // A full day would otherwise be shown as 00:00:00, since hours wrap at 24.
    const auto left = std::clamp(midnight - (Service<Calendar>().UtcNow() + offsetTime_), 0s, days(1) - 1s);
    // The time left is read as a moment after the epoch's midnight, so the date formatter prints
    // it as a clock: 5 and a half hours give 05:30:00.
    lastTimeT_->SetText(Lang::GetValue("UI317") + protocol::FormatDate(sys_seconds(left), "HH:mm:ss"));
    co_await Seconds(1);
  }
}

void UIChallenge::StartGame() {
  if (!challenge_ || isLeaving_) return;
  ArchiveManager& archives = *ArchiveManager::GetInstance();
  // Nothing is started here without a name; the player has to press start again once he has one.
  if (archives.GetGameName().empty()) return UIScreenManager::GetInstance()->CreateNameWindow();

  archives.SetAttributeData(challenge_->attributeUIDatas);
  // A run that cannot be made leaves the screen as it was, with its way back.
  isLeaving_ = archives.CreateNewArchive(ArchiveType::Challenge, challenge_->unitID, challenge_->deathLevel,
                                         challenge_->difficultyLevel,
                                         protocol::FormatDate(serverTime_, protocol::kDayPattern));
}

void UIChallenge::Return() {
  // The flag is set and tested in one step, so a second press, or one after a run was created,
  // does nothing.
  if (std::exchange(isLeaving_, true)) return;
  // What follows goes through the singletons and no longer uses this object's members.
  GetNode().Destroy();
  UIScreenManager& screens = *UIScreenManager::GetInstance();
  if (ArchiveManager::GetInstance()->IsMainScene()) {
    screens.uiMainPanel->SetButtonsActive(true);
    screens.uiMainPanel->Init();
  } else {
    screens.CreateLoadingPanel(kMainSceneName);
  }
}

// Plans the coming days by drawing a challenge for each, unlike the one before it, and sending its
// seed to the server. It starts from the challenge on screen, so without one it does nothing, and
// it ends early when a draw finds no candidate.
Routine UIChallenge::RandomNewSeed() {
  RandomManager& random = *RandomManager::GetInstance();
  std::optional<Challenge> latest = challenge_;
  for (int day = 1; latest && day <= kDaysPlannedAhead; ++day) {
    co_await Seconds(kSecondsBetweenSeeds);
    // Today's run may still be started from this screen, and needs today's seed.
    const int todaysSeed = random.GetRootSeed();
    // There is no wait between this copy and the restoring below, so a run started from the screen
    // cannot meet another day's seed.
    const std::vector<RandomSeed> todaysStreams = random.GetRandomSeed();
    latest = DrawChallengeUnlike(ChallengeDB::LoadDB(), *latest);
    if (latest) {
      // The root seed read here is the one left by the draw, so it must be sent before today's is
      // put back. Day 1 is tomorrow by the server's clock.
      SocketManager::GetInstance()->SentSeed(
          protocol::FormatDate(serverTime_ + days(day), protocol::kSeedDayPattern), random.GetRootSeed());
    }
    // Restored after a failed draw too, since that may also have moved the random state.
    random.SetRandomSeed(todaysSeed, todaysStreams);
  }
}

}  // namespace tavrin
