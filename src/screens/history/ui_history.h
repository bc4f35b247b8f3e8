#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "run/deck/back_pack.h"
#include "run/saves/archive.h"

namespace tavrin {

class ChapterRow;
class Image;
class RecycledList;
class Text;
class UIButton;

// The runs that have ended, one at a time and newest first: who walked, how far, and with which deck.
class UIHistory : public Component {
 public:
  // There must be a run to show.
  void Init();
  void ShowHistory(int archiveIndex);
  const Archive& GetShowArchive() const { return *showArchives_.at(archiveIndex_); }

  void TurnLeft() { ShowHistory(archiveIndex_ - 1); }
  void TurnRight() { ShowHistory(archiveIndex_ + 1); }
  // Each keeps to the runs of its outcome or, if that is already so, goes back to all of them.
  void ShowVictory() { ToggleFilter(GameOverState::Win); }
  void ShowFailure() { ToggleFilter(GameOverState::Fail); }
  void CopySeed();
  void Return() { GetNode().Destroy(); }

  // The share of a category in a deck of `allCount` cards, as it is shown.
  static std::string GetPercentByAbility(const std::vector<ItemData>& itemDatas,
                                         CardAbilityType cardAbilityType, int allCount);

 private:
  void BuildTotals(Node& body);
  void BuildSummary(Node& body);
  void BuildDeck(Node& body);
  void KeepAboveTotals(Node& tooltip) const;
  void ToggleFilter(GameOverState outcome);
  void ShowSummary(const Archive& run);
  void ShowPercent();
  void ActiveButtons();

  GameOverState gameOverState_ = GameOverState::None;
  ArchiveList showArchives_;
  int archiveIndex_ = 0;
  std::vector<ItemData> deck_;

  Ref<Node> showVictory_;
  Ref<Node> showFailure_;
  Ref<UIButton> leftButton_;
  Ref<UIButton> rightButton_;
  Ref<Text> pageT_;

  Ref<Image> playerI_;
  Ref<Text> heroT_;
  Ref<Text> gameStateT_;
  Ref<Text> scoreT_;
  Ref<Text> deathLevelT_;
  Ref<Text> difficultyStageT_;
  Ref<Node> showAttribute_;
  Ref<Text> positiveT_;
  Ref<Text> negativeT_;
  Ref<UIButton> seedButton_;

  Ref<ChapterRow> chapters_;
  Ref<Text> allCountT_;
  std::array<Ref<Text>, 4> percentTs_;
  Ref<RecycledList> cards_;
};

}  // namespace tavrin
