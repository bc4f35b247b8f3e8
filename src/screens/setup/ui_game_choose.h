#pragma once

#include <vector>

#include "engine/node.h"
#include "screens/setup/setup_db.h"

namespace tavrin {

class HeroSheet;
class LevelSelector;
class UIButton;

// Sets up a run: a hero from the roster of its kind, the two levels, and any modifiers.
class UIGameChoose : public Component {
 public:
  explicit UIGameChoose(ArchiveType kind);

  const ArchiveType archiveType;
  int selectIndex = 0;

  // Reads the stored levels, and draws the seed that the run will have.
  void Init();
  void ChangePlayerTurn(int change);
  void ShowSeed(int seed);
  // Says on their button how many modifiers have been chosen.
  void ShowModifiers();
  void ChooseAttribute();
  // The seed's button opens it. The window asks for the name that the player goes by on the leaderboard,
  // and brings no seed back: the run keeps the one drawn here.
  void CreateSeedWindow();
  void StartGame();
  void Return() { GetNode().Destroy(); }

  const HeroData& SelectedHero() const { return roster_.gameDatas.at(selectIndex); }

  void Awake() override;

 private:
  void AddStage(Node& stage);
  void AddPortraits(Node& row);
  void AddTerms(Node& column);
  void ShowSelectInfo();
  void ShowFigure(const HeroData& hero);

  const HeroRoster& roster_;
  Ref<Node> figure_;
  std::vector<Ref<Node>> portraits_;
  Ref<Node> portraitGlow_;
  Ref<HeroSheet> sheet_;
  Ref<LevelSelector> hardLevel_;
  Ref<LevelSelector> deathLevel_;
  Ref<UIButton> playerLeft_;
  Ref<UIButton> playerRight_;
  Ref<UIButton> modifiersButton_;
  Ref<UIButton> startButton_;
  Ref<UIButton> seedButton_;
};

}  // namespace tavrin
