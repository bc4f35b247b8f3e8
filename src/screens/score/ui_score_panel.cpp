/*
 * Lays out the screen that shows a run's score. Init builds the ledger first, because its width
 * decides how large the figures beside it are and where they stand, and its height places the
 * title and the button. The screen then fades in through the Deeper routine, which keeps the
 * button inactive until the end. Return opens the next screen and destroys this one.
 */
#include "screens/score/ui_score_panel.h"

#include <fmt/format.h>

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "engine/animation/animator.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "run/saves/archive_manager.h"
#include "run/score/score.h"
#include "screens/scenery.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

// More lines than this go into two columns.
constexpr int kRowsInOneColumn = 11;
constexpr float kColumnGap = 100;
constexpr float kTallestList = kRowsInOneColumn * UIScore::kSize.y;
constexpr float kShortestList = 6 * UIScore::kSize.y;
constexpr Vec2 kLedgerMargin{70, 48};
constexpr float kTotalHeight = 100;
// The Death is the wider of the two figures; this is his width, and how much of it lies before his feet.
constexpr float kWitnessRoom = 430;
constexpr float kScytheReach = 285;
constexpr float kLargestWitness = 1;
constexpr float kOpacityPerFrame = 0.0125f;

std::string NameOf(const Score& score) {
  // A score that counts once and does not merge shows its name alone; any other gets its value
  // behind the name, as in Name(3).
  const bool isCounted =
      score.calculateType != CalculateType::Once || score.scoreMergeType != ScoreMergeType::None;
  const std::string& name = Lang::GetValue(score.name);
  return isCounted ? fmt::format("{}({})", name, score.value) : name;
}

// Fills the columns one after the other, about the middle of the list. Answers the room that they take.
Vec2 AddRows(Node& list, const std::vector<Score>& scores, const Node& ledger) {
  const int count = static_cast<int>(scores.size());
  const int columns = count > kRowsInOneColumn ? 2 : 1;
  // Rounds up, so the first column takes the odd line: 13 scores give 2 columns of 7 rows, filled
  // with 7 and 6. With no scores there are 0 rows and the loop does nothing.
  const int rows = (count + columns - 1) / columns;
  const Vec2 step{UIScore::kSize.x + kColumnGap, UIScore::kSize.y};
  const Vec2 extent = step * Vec2{static_cast<float>(columns), static_cast<float>(rows)};
  for (int index = 0; index < count; ++index) {
    const auto [column, row] = std::div(index, rows);
    const Vec2 fromCorner = step * Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
    // Positions count from the middle of the list with y upwards, so the first row gets the
    // highest y. Two columns stand at x -300 and 300.
    list.AddChild("Line")
        .At({fromCorner.x - extent.x / 2, extent.y / 2 - fromCorner.y})
        .Add<UIScore>()
        .Init(scores[index], ledger);
  }
  // The step puts half a gap on either outer side too; that one gap is taken off, so one column
  // reports 500 and two report 1100.
  return {extent.x - kColumnGap, extent.y};
}

}  // namespace

void UIScore::Init(const Score& score, const Node& ledger) {
  Node& row = GetNode().Sized(kSize);
  AddPicture(row, "Rule", Sprite{"menu/rule"}, {kSize.x, 4}).GetNode().Pin(kBottom);
  nameT = &AddText(row, "Name", NameOf(score), theme::kInkBody, {kSize.x - 130, kSize.y});
  nameT->style.align = kLeft;
  nameT->GetNode().Pin(kLeft);
  scorePointT = &AddText(row, "Points", std::to_string(score.scorePoint), theme::kInkHeading, {125, kSize.y});
  scorePointT->style.align = kRight;
  scorePointT->GetNode().Pin(kRight);

  // Both rectangles are read when the trigger calls this, so they fit the scale and place that the
  // ledger gets after its rows are built.
  UITrigger::AddTo(row, [&row, &ledger, desc = score.desc] {
    return &CreateTextInfo({}, Lang::GetValue(desc), row.GlobalRect(), ledger.GlobalRect());
  });
}

void UIScorePanel::Init(const std::vector<Score>& scores, int totalCount, const std::string& title) {
  Node& screen = GetNode();
  AddBackdrop(screen);
  Node& ledger = AddLedger(scores);
  AddWitnesses(ledger.size.x);
  // The figures need the ledger's width and so are added after it; this brings the ledger back in
  // front of them.
  ledger.SetAsLastSibling();

  const float width = ledger.size.x - 2 * kLedgerMargin.x;
  AddDivider(ledger, width).Pin(kBottom, {0, kLedgerMargin.y + kTotalHeight - 36});
  Node& sum = ledger.AddChild("Sum").Sized({UIScore::kSize.x, 70}).Pin(kBottom, {0, kLedgerMargin.y - 8});
  AddLabel(sum, "Label", TextKey{"ScoreTotal"}, theme::kInkHeading, sum.size).style.align = kLeft;
  totalT = &AddText(sum, "Total", std::to_string(totalCount), theme::kInkSum, sum.size);
  totalT->style.align = kRight;

  const float edge = ledger.size.y / 2;
  titleT = &AddText(screen, "Title", title, theme::kDisplay, {1400, 120});
  titleT->GetNode().At({0, edge + 64});
  Node& wayOn = AddButton(
                    screen, "Return", TextKey{"MenuContinue"}, [this] { Return(); }, ButtonStyle::Primary)
                    .GetNode()
                    .At({0, -edge - 80});
  StartRoutine("Deeper", Deeper(&wayOn));
}

Node& UIScorePanel::AddLedger(const std::vector<Score>& scores) {
  Node& ledger = AddPanel(GetNode(), "Ledger", {}, theme::kScroll).At({0, -8});
  Node& list = ledger.AddChild("Lines").At({0, kTotalHeight / 2});
  Vec2 room = AddRows(list, scores, ledger);
  // 24 scores make 12 rows, 600 high: the list shrinks by 550/600 to fit, and its width goes from
  // 1100 to about 1008.
  if (room.y > kTallestList) {
    list.scale *= kTallestList / room.y;
    room = room * list.scale;
  }
  return ledger.Sized(Vec2{room.x, std::max(room.y, kShortestList) + kTotalHeight} + 2 * kLedgerMargin);
}

// The two who made the wager stand either side of the reckoning.
void UIScorePanel::AddWitnesses(float ledgerWidth) {
  const float margin = (kLayoutSize.x - ledgerWidth) / 2;
  const float scale = std::min(margin / kWitnessRoom, kLargestWitness);
  // At scale 0.8 the feet stand 228 outside the ledger's edge, so the scythe's reach ends at that
  // edge.
  const float x = ledgerWidth / 2 + kScytheReach * scale;
  const auto stand = [this, scale](const RigName& rig, float at) {
    Image& light = AddPicture(GetNode(), "Light", theme::kGlow, {820, 900});
    light.color = theme::kSpecialGlow.WithAlpha(0.3f);
    light.GetNode().At({at, -60});
    AddFigure(GetNode(), "Witness", rig, scale).GetNode().At({at, -250});
  };
  const Archive* run = ArchiveManager::GetInstance()->GetCurrentArchive();
  // Without a current archive, or a unit for its ID, the left side stays empty.
  if (const UnitTemplate* hero = run ? UnitDB::LoadDB().GetUnitByID(run->unitID) : nullptr)
    stand(hero->figure, -x);
  stand(RigName{"death/death"}, x);
}

Routine UIScorePanel::Deeper(Ref<Node> wayOn) {
  Node& screen = GetNode();
  wayOn->SetActive(false);
  // About 80 steps of 0.0125 lead from 0 to 1; they count frames, so a higher frame rate shortens
  // the fade.
  for (screen.alpha = 0; screen.alpha < 1; screen.alpha = MoveTowards(screen.alpha, 1, kOpacityPerFrame)) {
    co_await NextFrame();
  }
  wayOn->SetActive(true);
}

void UIScorePanel::Return() {
  if (ArchiveManager::GetInstance()->IsChallengeRun()) {
    UIScreenManager::GetInstance()->CreateUIChallenge();
  } else {
    BackPackManager::GetInstance()->ShowUnlockCards();
  }
  GetNode().Destroy();
}

}  // namespace tavrin
