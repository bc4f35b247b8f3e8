#include "screens/loading/clear_scene.h"

#include "core/text/local_text.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace tavrin {
namespace {

// All that the clearing scene knows of the scene before it. A service, to outlive that scene.
struct HandOver {
  std::string nextSceneName;
  std::string hint;
  SupportLanguage supportLanguage;
};

}  // namespace

void ClearSceneData::LoadLevel(std::string nextSceneName, std::string hint,
                               const SupportLanguage& supportLanguage) {
  Service<HandOver>() = {std::move(nextSceneName), std::move(hint), supportLanguage};
  Engine::Current().LoadScene(kClearSceneName);
}

void ClearSceneData::Awake() { Engine::Current().ReleaseUnusedAssets(); }

// Only now has the scene before gone unused for a whole round.
void ClearSceneData::OnDestroy() { Engine::Current().ReleaseUnusedAssets(); }

void ClearSceneData::Start() {
  const auto& handed = Service<HandOver>();
  loadingPanel->Init(handed.nextSceneName, handed.hint);
  loadingPanel->hintT->GetNode().Get<LocalText>()->LoadText(&handed.supportLanguage);
}

void BuildClearScene(Stage& stage) {
  stage.Managers().Add<ClearSceneData>(stage.Canvas().AddChild("Loading").Fill().Add<UILoading>());
}

}  // namespace tavrin
