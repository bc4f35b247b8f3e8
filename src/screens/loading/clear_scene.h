#pragma once

#include <string>

#include "core/text/language_db.h"
#include "engine/node.h"
#include "screens/loading/ui_loading.h"

namespace tavrin {

class Stage;

inline constexpr char kClearSceneName[] = "ClearScene";

// The scene that lies between any two others, so that the first is let go before the second is loaded.
class ClearSceneData : public Component {
 public:
  explicit ClearSceneData(UILoading& panel) : loadingPanel(&panel) {}

  // Leaves the scene for the clearing scene, which shows the tip and goes on to the next.
  static void LoadLevel(std::string nextSceneName, std::string hint, const SupportLanguage& supportLanguage);

  Ref<UILoading> loadingPanel;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

void BuildClearScene(Stage& stage);

}  // namespace tavrin
