/*
 * Builds the widgets of one day's leaderboard and turns them by day and by page. A turn sends
 * requests through the SocketManager, and the rows and the player's line are filled later, when
 * the replies come back as events. The reply about the player's score also brings the number of
 * entries, which sets the last page. Awake must have made the widgets before Init is called,
 * because Init goes straight on to use them.
 */
#include "online/ranking_board.h"

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "online/protocol.h"
#include "online/socket_manager.h"
#include "online/ui_sub_rank.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

using protocol::kPageSize;

constexpr float kArrowInset = 50;
constexpr float kDayRowY = -96;
constexpr float kPageRowY = 44;
constexpr float kStripeAlpha = 0.06f;

}  // namespace

void RankingBoard::Awake() {
  Node& board = GetNode();
  AddLabel(board, "Heading", "ChallengeBoard", theme::kHeading, {520, 48}).GetNode().Pin(kTop, {0, -36});

  rankTimeT_ = &AddText(board, "Day", {}, theme::kNumber, {440, theme::kTouchSize});
  rankTimeT_->GetNode().Pin(kTop, {0, kDayRowY});
  const auto turnDay = [this](int step) { ChangeTime(step); };
  timeL_ = &AddArrowButton(board, "EarlierDay", -1, turnDay);
  timeL_->GetNode().Pin(kTopLeft, {kArrowInset, kDayRowY});
  timeR_ = &AddArrowButton(board, "LaterDay", 1, turnDay);
  timeR_->GetNode().Pin(kTopRight, {-kArrowInset, kDayRowY});

  const Vec2 rows{UISubRank::kSize.x, UISubRank::kSize.y * kPageSize};
  Node& well = AddPanel(board, "Rows", rows + Vec2{16, 20}, theme::kWell).Pin(kTop, {0, -190});
  CreateRanking(well);
  emptyNote_ = &AddLabel(well, "Empty", "ChallengeNoScores", theme::kNote, {520, 120}).GetNode();
  emptyNote_->SetActive(false);

  myScoreT_ = &AddText(board, "MyScore", {}, theme::kStrong, {460, theme::kTouchSize});
  myScoreT_->GetNode().Pin(kBottom, {0, kPageRowY});
  myScoreT_->style.wrap = false;
  const auto turnPage = [this](int step) { ChangeRanking(step); };
  rankL_ = &AddArrowButton(board, "PreviousPage", -1, turnPage);
  rankL_->GetNode().Pin(kBottomLeft, {kArrowInset, kPageRowY});
  rankR_ = &AddArrowButton(board, "NextPage", 1, turnPage);
  rankR_->GetNode().Pin(kBottomRight, {-kArrowInset, kPageRowY});
}

void RankingBoard::OnEnable() {
  Listen(EventManager::OnSocketMessageLeaderboardReceived(), &RankingBoard::ShowRanking);
  Listen(EventManager::OnSocketMessageMyScoreReceived(), &RankingBoard::OnSocketMessageMyScoreReceived);
}

void RankingBoard::CreateRanking(Node& rankRect) {
  for (int i = 0; i < kPageSize; ++i) {
    Node& row = rankRect.AddChild(fmt::format("Row{}", i)).Sized(UISubRank::kSize);
    // Rows are spread evenly about the centre: with ten of them, row 0 lies 4.5 row heights above
    // it and row 9 the same distance below.
    row.Pin(kCenter, {0, UISubRank::kSize.y * ((kPageSize - 1) / 2.f - i)});
    if (i % 2 == 0) row.Add<Image>(Sprite(), theme::kGold).color.a = kStripeAlpha;
    subRanks_.emplace_back(&row.Add<UISubRank>());
  }
}

void RankingBoard::Init(std::chrono::sys_seconds serverTime, int minTimePage) {
  serverTime_ = serverTime;
  minTimePage_ = minTimePage;
  timePage_ = 0;
  // A step of zero turns nothing, but sets the arrows and the date and asks for today's data.
  ChangeTime(0);
}

void RankingBoard::ChangeTime(int change) {
  rankPage_ = 0;
  timePage_ += change;
  // With minTimePage_ at -3, the earlier arrow works on days 0 to -2 and stops at -3; the later
  // one stops at today.
  timeL_->SetInteractable(minTimePage_ < timePage_);
  timeR_->SetInteractable(timePage_ < 0);
  rankTimeT_->SetText(ShownDay("dd.MM.yyyy"));
  // The reply to this request is what brings maxRankPage_ up to date for the new day.
  SocketManager::GetInstance()->GetMyScore(ShownDay(protocol::kDayPattern));
  ChangeRanking(0);
}

void RankingBoard::ChangeRanking(int change) {
  rankPage_ += change;
  rankL_->SetInteractable(rankPage_ > 0);
  rankR_->SetInteractable(rankPage_ < maxRankPage_);
  SocketManager::GetInstance()->GetLeaderBoard(ShownDay(protocol::kDayPattern), rankPage_);
}

void RankingBoard::ShowRanking(const std::vector<std::string>& nameList, const std::vector<int>& scoreList) {
  // Taking the shorter length keeps both indexes in range if the lists ever differ.
  const auto entries = std::min(std::ssize(nameList), std::ssize(scoreList));
  for (int i = 0; i < kPageSize; ++i) {
    if (i < entries) {
      // Places are counted from 1 across pages: the first row of page 2 is 2 * 10 + 0 + 1 = 21.
      subRanks_[i]->Init(std::to_string(rankPage_ * kPageSize + i + 1), nameList[i],
                         std::to_string(scoreList[i]));
    } else {
      // Rows beyond the last entry are blanked, or they would go on showing the page before.
      subRanks_[i]->Init({}, {}, {});
    }
  }
  emptyNote_->SetActive(entries == 0);
}

void RankingBoard::OnSocketMessageMyScoreReceived(int score, int rank, int count) {
  // A negative score means that the player has none, and turns both the score and the rank into a
  // dash.
  const auto shown = [score](int value) { return score < 0 ? "-" : std::to_string(value); };
  myScoreT_->SetText(Lang::GetValue("UI296") + shown(score) + "    " + Lang::GetValue("UI315") + shown(rank));
  // Pages count from 0: 10 entries give 0, 11 give 1. A day without entries gives -1, which keeps
  // the next arrow off.
  maxRankPage_ = count > 0 ? (count - 1) / kPageSize : -1;
  // The page stays, but the arrows have to be set again from the new last page; this also requests
  // the page once more.
  ChangeRanking(0);
}

std::string RankingBoard::ShownDay(std::string_view pattern) const {
  return protocol::FormatDate(serverTime_ + std::chrono::days(timePage_), pattern);
}

}  // namespace tavrin
