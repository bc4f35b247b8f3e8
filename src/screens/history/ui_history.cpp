/*
 * Builds a window that pages through ended runs and fills it from one run at a time. Init makes
 * the widgets in three parts, then loads the list of runs and calls ShowHistory, which the arrows
 * and the filters also go through. ShowHistory settles the index first and then refreshes the
 * summary, chapters, deck, shares and page controls, so that they agree on one run. It writes
 * through the Refs that the Build methods fill, so those must run before it. ToggleFilter swaps
 * the list in view, but only for one that holds runs.
 */
#include "screens/history/ui_history.h"

#include <fmt/format.h>

#include "battle/units/unit_db.h"
#include "core/model/item.h"
#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "engine/window.h"
#include "run/deck/back_pack_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/history/chapter_row.h"
#include "screens/history/ui_card_data.h"
#include "screens/setup/level_selector.h"
#include "screens/ui_screen_manager.h"
#include "widgets/cards/card_face.h"
#include "widgets/recycled_list.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1740, 970};
constexpr Vec2 kSummarySize{450, 740};
constexpr float kLineWidth = 390;
constexpr float kDeckWidth = 1170;
constexpr int kColumns = 3;
constexpr float kTooltipClearance = 8;
// Five figures stand at this pitch. The outer centres are 2 * 228 = 456 from the middle and their
// titles reach 106 further, so the row is 1124 wide and fits within kDeckWidth.
constexpr float kSharePitch = 228;

// Entry i belongs to percentTs_[i], and the order here is the order from left to right. The array
// in the header holds four, so a further category needs a larger one.
constexpr std::array kShareCategories{CardAbilityType::Attack, CardAbilityType::Defense,
                                      CardAbilityType::Skill, CardAbilityType::Equip};

// The kind of win counts only for a run that was won; every other state gets the same text.
TextKey OutcomeOf(const Archive& run) {
  if (run.gameOverState != GameOverState::Win) return TextKey{"UI175"};
  return run.winType == AchieveType::GameFinish ? TextKey{"UI174"} : TextKey{"UI176"};
}

// A hero who has left the game borrows the face of the first.
Sprite GetIconByUnitID(int unitID) {
  const UnitTemplate* hero = UnitDB::LoadDB().GetUnitByID(unitID);
  return hero && hero->portrait ? hero->portrait : Sprite{"portrait/warden"};
}

// A button with a box that is ticked while its filter is on. Answers the tick.
Node& AddFilter(Node& body, std::string name, TextKey caption, Action onClick, float x, bool offered) {
  UIButton& button =
      AddButton(body, std::move(name), std::move(caption), std::move(onClick), ButtonStyle::Row, {260, 80});
  // A filter that is not offered is still built but inactive, so the Refs to both ticks are set in
  // either case.
  button.GetNode().Pin(kBottomRight, {x, -4}).SetActive(offered);
  button.text->GetNode().Fill({50, 5}).At({26, 0});
  return AddTickBox(button.GetNode(), 22);
}

// A number with its name beneath it. Answers the number.
Text& AddFigureOf(Node& parent, std::string name, TextKey title, float x) {
  Node& figure = parent.AddChild(std::move(name)).At({x, 0});
  AddLabel(figure, "Title", std::move(title), theme::kSmallCaption, {kSharePitch - 16, 34})
      .GetNode()
      .At({0, -22});
  Text& value = AddText(figure, "Value", {}, theme::kNumber);
  value.GetNode().At({0, 18});
  return value;
}

}  // namespace

void UIHistory::Init() {
  const WindowParts window = AddWindow(GetNode(), TextKey{"HistoryTitle"}, kWindowSize, [this] { Return(); });
  leftButton_ = &AddArrowButton(window.frame, "Previous", -1, [this](int) { TurnLeft(); });
  leftButton_->GetNode().Pin(kLeft, {-44, 0});
  rightButton_ = &AddArrowButton(window.frame, "Next", 1, [this](int) { TurnRight(); });
  rightButton_->GetNode().Pin(kRight, {44, 0});
  BuildTotals(window.body);
  BuildSummary(window.body);
  BuildDeck(window.body);

  // The list must hold a run before ShowHistory is called: an empty one would give std::clamp the
  // bounds 0 and -1, and GetShowArchive would have nothing to return.
  showArchives_ = ArchiveManager::GetInstance()->GetHistoryArchives();
  ShowHistory(0);
}

void UIHistory::BuildTotals(Node& body) {
  // The totals are read once, as the window opens. They cover the archives as a whole and do not
  // follow the filters.
  const ArchiveManager& archives = *ArchiveManager::GetInstance();
  const auto add = [&body](std::string name, const TextKey& key, int count, float x, float width) {
    Text& total = AddText(body, std::move(name), Lang::GetValue(key) + std::to_string(count), theme::kCaption,
                          {width, 72});
    total.style.align = kLeft;
    total.GetNode().Pin(kBottomLeft, {x, 0});
  };
  add("Wins", TextKey{"UI13"}, archives.GetGameOverStateCount(GameOverState::Win), 16, 190);
  add("Losses", TextKey{"UI14"}, archives.GetGameOverStateCount(GameOverState::Fail), 216, 190);
  add("Streak", TextKey{"UI15"}, archives.GetContinuousCount(), 416, 300);
  pageT_ = &AddText(body, "Page", {}, theme::kNumber, {200, 72});
  pageT_->GetNode().Pin(kBottom);

  // Both filters are offered or neither is: it takes at least one won run and one lost run.
  const bool hasBoth = !archives.GetArchivesByState(GameOverState::Win).empty() &&
                       !archives.GetArchivesByState(GameOverState::Fail).empty();
  showVictory_ =
      &AddFilter(body, "Victory", TextKey{"HistoryWins"}, [this] { ShowVictory(); }, -296, hasBoth);
  showFailure_ =
      &AddFilter(body, "Failure", TextKey{"HistoryLosses"}, [this] { ShowFailure(); }, -24, hasBoth);
}

void UIHistory::BuildSummary(Node& body) {
  Node& card = AddPanel(body, "Summary", kSummarySize, theme::kPlate).Pin(kTopLeft, {0, -6});
  const auto addLine = [&card](std::string name, const theme::TextStyle& style, float y) -> Text& {
    Text& line = AddText(card, std::move(name), {}, style, {kLineWidth, style.size * 1.4f});
    line.GetNode().At({0, y});
    return line;
  };
  Image& light = AddPicture(card, "Light", theme::kGlow, {400, 320});
  light.color = theme::kGold.WithAlpha(0.3f);
  light.GetNode().At({0, 236});
  playerI_ = &AddPicture(card, "Portrait", {}, {216, 216});
  playerI_->GetNode().At({0, 236});
  heroT_ = &addLine("Hero", theme::kCaption, 100);
  gameStateT_ = &addLine("Outcome", theme::kHeading, 50);
  AddDivider(card, kLineWidth).At({0, 8});
  scoreT_ = &addLine("Score", theme::kNumber, -36);
  difficultyStageT_ = &addLine("Difficulty", theme::kBody, -92);
  deathLevelT_ = &addLine("DeathLevel", theme::kBody, -134);

  Node& modifiers = AddPanel(card, "Modifiers", {kLineWidth, theme::kTouchSize}, theme::kWell).At({0, -214});
  showAttribute_ = &modifiers;
  AddLabel(modifiers, "Title", TextKey{"SetupModifiers"}, theme::kBody, {180, 50}).GetNode().At({-84, 0});
  positiveT_ = &AddText(modifiers, "Positive", {}, theme::kNumber.In(theme::kGood));
  positiveT_->GetNode().At({60, 0});
  negativeT_ = &AddText(modifiers, "Negative", {}, theme::kNumber.In(theme::kBad));
  negativeT_->GetNode().At({136, 0});
  // The lambda asks for the run when it is called, not here, where the list is still empty. The
  // tooltip therefore follows the page that is shown. It may have no node to give, and then
  // answers null.
  UITrigger::AddTo(modifiers, [this, &modifiers] {
    Node* info = CreateModifierInfo(GetShowArchive(), modifiers.GlobalRect());
    if (info) KeepAboveTotals(*info);
    return info;
  });

  seedButton_ =
      &AddButton(card, "Seed", {}, [this] { CopySeed(); }, ButtonStyle::Row, {kLineWidth, theme::kTouchSize});
  Node& seed = seedButton_->GetNode().At({0, -304});
  // The caption is inset by 50 on each side and moved 24 to the left, which leaves 74 free on the
  // right. The glyph fills that exactly: 48 wide, 26 from the edge.
  seedButton_->text->GetNode().Fill({50, 5}).At({-24, 0});
  AddPicture(seed, "Glyph", Sprite{"icon/gold/papers"}, {48, 48}).GetNode().Pin(kRight, {-26, 0});
}

// A tall list of modifiers would hang down over the totals and the page; it rises to stand on them.
void UIHistory::KeepAboveTotals(Node& tooltip) const {
  const Rect rect = tooltip.GlobalRect();
  // Heights grow upwards, so min.y is a lower edge and max.y an upper one. With the page's top at
  // 80 the floor is 88, and a tooltip whose lower edge is at 40 rises by 48. One that already
  // clears the floor stays where it is.
  const float floor = pageT_->GetNode().GlobalRect().max.y + kTooltipClearance;
  if (rect.min.y < floor) tooltip.SetGlobalPosition(tooltip.GlobalPosition() + Vec2{0, floor - rect.min.y});
}

void UIHistory::BuildDeck(Node& body) {
  Node& road = AddPanel(body, "Chapters", {kDeckWidth, 156}, theme::kPlate).Pin(kTopRight, {0, -6});
  chapters_ = &road.AddChild("Row").Pin(kCenter, {0, -14}).Add<ChapterRow>();

  // This node marks the middle of the deck's column, and the figures are placed to either side of
  // it.
  Node& shares = body.AddChild("Shares").Pin(kTopRight, {-kDeckWidth / 2, -216});
  allCountT_ = &AddFigureOf(shares, "All", TextKey{"HistoryCards"}, -2 * kSharePitch);
  for (std::size_t i = 0; i < kShareCategories.size(); ++i) {
    // Offsets run -228, 0, 228 and 456, following the total at -456. The float 1.f matters: in
    // unsigned arithmetic the first, 0 - 1, would wrap round to a huge number.
    percentTs_[i] = &AddFigureOf(shares, std::string(EnumName(kShareCategories[i])),
                                 CategoryNameKey(kShareCategories[i]), (i - 1.f) * kSharePitch);
  }

  Node& well = AddPanel(body, "Deck", {kDeckWidth, 476}, theme::kWell).Pin(kTopRight, {0, -270});
  cards_ = &AddRecycledList(well, "Cards", well.size - Vec2{8, 16}, UICardData::kCellSize, kColumns);
  cards_->padding = 8;
  // Each line keeps the address of the well as the bounds for its preview, so the well must
  // outlive the cells. It does, being the node that the list is built in.
  cards_->build = [&well](Node& cell) { UICardData::MakeOf(cell, well); };
  // The slot indexes deck_ as it is at the time of the call, so the count given to the list must
  // match the deck's size.
  cards_->bind = [this](Node& cell, int slot) {
    cell.Get<UICardData>()->Init(deck_[slot].item, deck_[slot].count);
  };
}

void UIHistory::ShowHistory(int archiveIndex) {
  // An index past either end stays on the nearest run: with five runs, a request for 5 shows index
  // 4. The size is cast before 1 is taken off, to keep the sum signed.
  archiveIndex_ = std::clamp(archiveIndex, 0, static_cast<int>(showArchives_.size()) - 1);
  const Archive& run = GetShowArchive();
  ShowSummary(run);
  chapters_->Show(showArchives_[archiveIndex_]);
  // The deck is replaced before SetCount and ShowPercent, since both the cells and the shares are
  // read from it.
  deck_ = BackPackManager::GetHistoryItemDatas(*run.backPackDB);
  cards_->SetCount(static_cast<int>(deck_.size()));
  ShowPercent();
  ActiveButtons();
}

void UIHistory::ShowSummary(const Archive& run) {
  const UnitTemplate* hero = UnitDB::LoadDB().GetUnitByID(run.unitID);
  playerI_->sprite = GetIconByUnitID(run.unitID);
  // An unknown hero has an empty name here, while the portrait falls back to a default one.
  heroT_->SetText(hero ? Lang::GetValue(hero->unitName) : std::string());
  gameStateT_->SetText(Lang::GetValue(OutcomeOf(run)));
  // The colour splits on the same test as OutcomeOf, so both kinds of win are shown in the good
  // colour.
  gameStateT_->color = run.gameOverState == GameOverState::Win ? theme::kGood : theme::kBad;
  scoreT_->SetText(fmt::format("{}{}{}", Lang::GetValue("UI280"), TextManager::IsIdeographic() ? "" : " ",
                               run.scorePoint));
  deathLevelT_->SetText(Lang::GetValue("UI163") + LevelKind::Death().Name(run.deathLevel));
  difficultyStageT_->SetText(Lang::GetValue("UI164") + LevelKind::Hard().Name(run.hardLevel));

  showAttribute_->SetActive(run.HasModifiers());
  positiveT_->SetText(fmt::format("+{}", run.GetAttributeDataCount(true)));
  negativeT_->SetText(fmt::format("−{}", run.GetAttributeDataCount(false)));
  seedButton_->text->SetText(Lang::GetValue("UI166") +
                             std::to_string(ArchiveManager::GetInstance()->GetSeed(run)));
}

void UIHistory::ShowPercent() {
  int allCount = 0;
  // Copies are counted, not entries: two entries with 3 and 2 copies make 5 cards.
  for (const ItemData& entry : deck_) allCount += entry.count;
  allCountT_->SetText(std::to_string(allCount));
  for (std::size_t i = 0; i < kShareCategories.size(); ++i) {
    percentTs_[i]->SetText(GetPercentByAbility(deck_, kShareCategories[i], allCount));
  }
}

std::string UIHistory::GetPercentByAbility(const std::vector<ItemData>& itemDatas,
                                           CardAbilityType cardAbilityType, int allCount) {
  // An empty deck is answered here, before the division by its count.
  if (allCount == 0) return "0.00%";
  int count = 0;
  for (const ItemData& entry : itemDatas) {
    if (entry.item->cardAbilityType == cardAbilityType) count += entry.count;
  }
  // Each share is rounded to a whole number by itself, halves upwards: 3 of 8 is 37.5 and shows as
  // 38%. The shares on show need not add up to 100.
  return fmt::format("{}%", std::lround(100.0 * count / allCount));
}

void UIHistory::ActiveButtons() {
  leftButton_->SetInteractable(archiveIndex_ > 0);
  // With three runs, index 0 disables the left arrow, enables the right one and reads "1 / 3".
  rightButton_->SetInteractable(archiveIndex_ + 1 < std::ssize(showArchives_));
  pageT_->SetText(fmt::format("{} / {}", archiveIndex_ + 1, showArchives_.size()));
}

void UIHistory::ToggleFilter(GameOverState outcome) {
  const ArchiveManager& archives = *ArchiveManager::GetInstance();
  // Pressing the filter that is on goes back to all runs; pressing the other one switches straight
  // to it.
  const bool showsAll = gameOverState_ == outcome;
  ArchiveList runs = showsAll ? archives.GetHistoryArchives() : archives.GetArchivesByState(outcome);
  // Leaving before anything is assigned keeps the list, the ticks and the page as they were.
  if (runs.empty()) return;
  showArchives_ = std::move(runs);
  gameOverState_ = showsAll ? GameOverState::None : outcome;
  showVictory_->SetActive(gameOverState_ == GameOverState::Win);
  showFailure_->SetActive(gameOverState_ == GameOverState::Fail);
  // Paging starts again at the first run, as the old index may lie beyond the end of the new list.
  ShowHistory(0);
}

void UIHistory::CopySeed() {
  // Only the digits are copied, without the caption that stands before them on the button.
  Service<Window>().SetClipboard(std::to_string(ArchiveManager::GetInstance()->GetSeed(GetShowArchive())));
  UIScreenManager::GetInstance()->ShowText(Lang::GetValue("UI168"));
}

}  // namespace tavrin
