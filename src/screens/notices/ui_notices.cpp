/*
 * Shows passing messages and moves the bar along the top. ShowText builds a notice and HidePrompt
 * takes a ready picture; both leave the fading and the destroying to HideText. SetInfo reuses a
 * single line that CloseInfo hides again, and MoveTopInfo slides the bar through SlideBar. The
 * nodes belong to the hub's layers, so the routines work on nodes that others can reach too.
 */
#include "screens/notices/ui_notices.h"

#include <algorithm>

#include "core/text/local_text.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kNoticeSeconds = 1;
constexpr float kInfoSeconds = 3;
// Canvas units to a fixed step.
constexpr float kBarSpeed = 5;
// Between the quiet line and the bar along the top.
constexpr float kInfoMargin = 40;
// Between a notice and the bar, or the top edge where the bar is not seen.
constexpr float kNoticeMargin = 16;

// The bar is off in the menu, and screens of their own cover it.
bool IsBarSeen(const UIManager& hub) {
  // One active child of the screen layer is enough to count the bar as covered.
  if (!hub.publicInfoT.IsActive()) return false;
  return std::ranges::none_of(hub.screenLayer.Children(),
                              [](const Node& screen) { return screen.IsActive(); });
}

}  // namespace

void UINotices::ShowText(const std::string& str) {
  const float bar = IsBarSeen(hub_) ? theme::kTopBarHeight : 0;
  Node& notice =
      AddPicture(hub_.showCardsT, "Notice", theme::kPlateLit).GetNode().Pin(kTop, {0, -bar - kNoticeMargin});
  const Text& text = AddText(notice, "Text", str, theme::kHeading);
  // HideText fades in from the alpha it finds, so the notice has to start at 0. The plate is as
  // wide as its text, with 96 units to spare.
  notice.Sized({text.PreferredWidth() + 96, 60}).alpha = 0;
  StartRoutine(HideText(&notice));
}

void UINotices::HidePrompt(LocalImage& prompt) { StartRoutine(HideText(&prompt.GetNode())); }

// Holds a Ref and tests it after each wait, because the node may be destroyed in the meantime. A
// picture that is already opaque skips the fade in.
Routine UINotices::HideText(Ref<Node> notice) {
  while (notice && notice->alpha < 1) {
    co_await FixedStep();
    if (notice) notice->alpha = MoveTowards(notice->alpha, 1, Time::Delta());
  }
  co_await Seconds(kNoticeSeconds);
  while (notice && notice->alpha > 0) {
    co_await FixedStep();
    if (notice) notice->alpha = MoveTowards(notice->alpha, 0, Time::Delta());
  }
  if (notice) notice->Destroy();
}

void UINotices::SetInfo(const std::string& value) {
  // Made at the first call, then kept and only hidden, so later calls just change the text.
  if (!infoT_) {
    infoT_ = &AddText(hub_.showCardsT, "Info", {}, theme::kSmallCaption);
    infoT_->GetNode().Pin(kTop, {0, -theme::kTopBarHeight - kInfoMargin});
  }
  infoT_->SetText(value);
  infoT_->GetNode().SetActive(true);
  StartRoutine(CloseInfo());
}

Routine UINotices::CloseInfo() {
  co_await Seconds(kInfoSeconds);
  infoT_->GetNode().SetActive(false);
}

void UINotices::ShowPublicInfo() {
  Node& screen = hub_.CreatePopPanel("PublicInfo", true);
  AddDimmer(screen);
  // The button does no more than destroy the screen; the pause is given that same screen below.
  AddButton(screen, "Resume", TextKey{"MenuContinue"}, [&screen] { screen.Destroy(); }, ButtonStyle::Primary);
  hub_.Pause(screen);
}

void UINotices::SetPublicInfoPos(Vec2 pos) { hub_.publicInfoT.SetGlobalPosition(pos); }

void UINotices::MoveTopInfo(bool moveUp) {
  const Node& bar = hub_.publicInfoT;
  // The target is measured from where the bar stands now. A finished move up followed by a move
  // down therefore ends where it began.
  RestartRoutine("MoveTopInfo", SlideBar(bar.position + Vec2{0, moveUp ? bar.Size().y : -bar.Size().y}));
}

Routine UINotices::SlideBar(Vec2 target) {
  Node& bar = hub_.publicInfoT;
  // The comparison is exact, so the loop relies on the last step landing on the target and not
  // passing it. At 5 units a step, a way of 100 takes 20 steps.
  while (bar.position != target) {
    co_await FixedStep();
    bar.position = MoveTowards(bar.position, target, kBarSpeed);
  }
}

}  // namespace tavrin
