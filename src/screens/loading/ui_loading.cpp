/*
 * Draws the loading screen and loads the next scene behind a bar that burns down. Awake builds the
 * picture, the tip and the bar; Init needs them in place, sets the tip and starts LoadScene. That
 * routine raises shownProgress_ through ClimbTo, and SetLoadingSlider turns the number into the
 * length of the bar and the place of the flame.
 */
#include "screens/loading/ui_loading.h"

#include "core/content/content.h"
#include "core/text/local_text.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/scenery.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr int kHalfway = 50;
constexpr int kDone = 100;
constexpr Vec2 kBarSize{1100, 20};

}  // namespace

const TipDB& TipDB::LoadDB() { return LoadTable<TipDB>(); }

void UILoading::Awake() {
  Node& screen = GetNode();
  AddCoverPicture(screen, Sprite{"scene/loading"});
  Node& shade = AddPicture(screen, "Shade", Sprite{"menu/shade_bottom"}, {0, 340}).GetNode().Pin(kBottom);
  shade.stretch = {1, 0};

  hintT = &AddText(screen, "Tip", {}, theme::kLead, {1500, 96});
  hintT->GetNode().Pin(kBottom, {0, 108});
  // The clearing scene looks this component up on the tip's node, to load the text for the
  // language handed over.
  auto& local = hintT->GetNode().Add<LocalText>();
  local.autoChange = local.changeValue = local.iosChangeFontSize = false;

  Node& bar = screen.AddChild("Bar").Sized(kBarSize).Pin(kBottom, {0, 56});
  bar.takesPointer = false;
  AddPicture(bar, "Light", Sprite{"ui/track_fill"}, kBarSize);
  Image& dark = AddPicture(bar, "Dark", Sprite{"ui/track"}, kBarSize);
  dark.fill = Image::Fill::RightToLeft;
  LoadingSlider = &bar.Add<Slider>();
  LoadingSlider->SetFill(dark);
  flame_ = &AddPicture(bar, "Flame", Sprite{"menu/flame"}).GetNode();
  SetLoadingSlider(0);
}

void UILoading::Init(const std::string& sceneName, const std::string& hint) {
  StartRoutine(LoadScene(sceneName));
  hintT->SetText(hint);
}

void UILoading::SetLoadingSlider(float progress) {
  const float share = progress / kDone;
  // The dark track shows what is left. At 25 the share is 0.25, the slider gets 0.75, and the
  // flame stands at (0.25 - 0.5) * 1100 = -275 from the middle.
  LoadingSlider->SetValue(1 - share);
  flame_->At({(share - 0.5f) * kBarSize.x, 12});
}

// The first half of the bar is only for show, so that there is time to read the tip.
Routine UILoading::LoadScene(std::string sceneName) {
  const std::shared_ptr<StagedLoad> load = Engine::Current().LoadSceneStaged(std::move(sceneName));
  shownProgress_ = 0;
  co_await ClimbTo(kHalfway);
  // The second half follows the load: a progress of 0.5 makes the target 75. ClimbTo returns at
  // once when its target is already reached, so the wait for the frame keeps this loop from
  // spinning.
  while (load->progress < StagedLoad::kReady) {
    co_await ClimbTo(kHalfway + static_cast<int>(load->progress * kHalfway));
    co_await EndOfFrame();
  }
  // The bar runs to its end before the new scene may take over.
  co_await ClimbTo(kDone);
  load->allowActivation = true;
}

// Goes up one point a frame, so a full run of the bar takes at least 100 frames however fast the
// load is. A target at or below the shown value does nothing, and the bar never moves back.
Routine UILoading::ClimbTo(int target) {
  while (shownProgress_ < target) {
    SetLoadingSlider(static_cast<float>(++shownProgress_));
    co_await EndOfFrame();
  }
}

}  // namespace tavrin
