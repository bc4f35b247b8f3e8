#pragma once

#include <string>
#include <vector>

#include "core/model/fwd.h"

// What the run asks of the screens before and after it. Components of later layers implement these and
// are found through the scene; where one is missing, nothing is shown.
namespace tavrin {

struct Achieve;
struct Score;

// The scene of the main menu. Every other playable scene is named by a row of the chapter table.
inline constexpr char kMainSceneName[] = "Main";

class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  // Changes the scene through the loading screen, unless a change is under way.
  virtual void CreateLoadingPanel(const std::string& sceneName) = 0;
};

class MenuScreens {
 public:
  virtual ~MenuScreens() = default;
  // Called on the first frame of the menu scene, once the history is loaded.
  virtual void LoadMain() = 0;
};

// The end of a run: its score, and what it unlocked.
class EndScreens {
 public:
  virtual ~EndScreens() = default;
  virtual void OnGameFinish(const std::vector<Score>& scores, int totalPoint) = 0;
  virtual void OnKillDeath(const std::vector<Score>& scores, int totalPoint) = 0;
  virtual void OnGameOver(const std::vector<Score>& scores, int totalPoint) = 0;
  virtual void CreateUnlockPanel(const ItemList& cards) = 0;
  // A new hero can be chosen from now on.
  virtual void OnUnlockUnitEvent() = 0;
};

class AchieveScreen {
 public:
  virtual ~AchieveScreen() = default;
  virtual void CreateAchievePanel(const std::vector<Achieve>& achieves) = 0;
};

class PerkScreen {
 public:
  virtual ~PerkScreen() = default;
  // A level has changed.
  virtual void InitPerkPanel() = 0;
};

}  // namespace tavrin
