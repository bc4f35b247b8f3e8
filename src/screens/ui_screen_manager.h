#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "run/menu_screens.h"
#include "run/saves/archive.h"

namespace tavrin {

class UIGameChoose;
class UIMainPanel;
class UIManager;
class UIOption;

// Opens the screens that stand before and after a run, and changes the scene. The menu and every chapter
// have one. What a run opens on its way belongs to UIRunScreens, and notices to UINotices.
class UIScreenManager : public Manager<UIScreenManager>,
                        public SceneLoader,
                        public MenuScreens,
                        public EndScreens,
                        public AchieveScreen {
 public:
  // Builds the main menu in its scene, and the settings button in a chapter.
  explicit UIScreenManager(UIManager& uiManager);

  UIManager& hub;
  // Null in a chapter.
  Ref<UIMainPanel> uiMainPanel;
  Ref<UIGameChoose> uiGameChoose;
  Ref<UIOption> uiOption;

  void LoadMain() override;
  void EndUI() { LoadMain(); }
  void ClearMainPanel();

  // Opens the setup of that kind of run, or first asks whether to abandon the run in progress.
  void CreateNewGameOption(ArchiveType archiveType);
  void CreateNewPlayerOption() { CreateNewGameOption(ArchiveType::Player); }
  void CreateNewMonsterOption() { CreateNewGameOption(ArchiveType::Monster); }
  void CreateNewChallengeOption() { CreateNewGameOption(ArchiveType::Challenge); }
  // The same without asking.
  void CreateSetup(ArchiveType archiveType);
  void CreateChoosePlayer() { CreateSetup(ArchiveType::Player); }
  void CreateChooseMonster() { CreateSetup(ArchiveType::Monster); }
  void CreateUIChallenge();
  void CreateAttributeChoose();
  void CreateNameWindow();
  void CreateSeedWindow() { CreateNameWindow(); }
  void ShowSeed(int seed);

  void CreateOptionPanel(bool isMain);
  void CreateHelp();
  // Nothing while no run has ended.
  void CreateHistoryPanel();
  Node& CreateSetEnvironmentView();
  Node& CreateSetHotKeyView();
  void CreateAchievePanel(const std::vector<Achieve>& achieves) override;

  // No score is shown while the scene is being left.
  void OnGameFinish(const std::vector<Score>& scores, int totalPoint) override;
  void OnKillDeath(const std::vector<Score>& scores, int totalPoint) override;
  void OnGameOver(const std::vector<Score>& scores, int totalPoint) override;
  void CreateUnlockPanel(const ItemList& cards) override;
  void OnUnlockUnitEvent() override;

  void CreateLoadingPanel(const std::string& sceneName) override;

  // Shows a line that fades in and out by itself.
  void ShowText(const std::string& str);

 private:
  bool IsLoading() const;
  void CreateScorePanel(const std::vector<Score>& scores, int totalPoint, const std::string& title);
  Routine CreateLoadingPanelDelay(std::string sceneName);
};

}  // namespace tavrin
