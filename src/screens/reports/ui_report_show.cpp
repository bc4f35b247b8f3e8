/*
 * Shows a report in a window and turns its pages. Init starts BackgroundLight, which goes on into
 * ChangeDark; each later page fades in through PageChangeColor. Both paths end in OfferNext, which
 * sets canClick again after ShowPage has cleared it, so two fades don't run on the page at once.
 */
#include "screens/reports/ui_report_show.h"

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/ui/control.h"
#include "screens/help/legend.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{900, 930};
constexpr Vec2 kPictureSize{790, 790};
constexpr theme::TextStyle kPageType{theme::kStrong.font, theme::kNumber.size, theme::kPaleGold, 2};

// All of these are opacities; the first is gained or lost at each fixed step.
constexpr float kFadeStep = 0.05f;
constexpr float kDimmed = 0.45f;
constexpr float kDarkEnoughToRead = 0.5f;
// A soft shadow behind the words, so that the picture's lines do not run through them.
constexpr Vec2 kBackingSize{1100, 620};
constexpr Color kBacking{0.05f, 0.02f, 0.06f, 0.85f};

}  // namespace

void UIReportShow::OnEnable() { Listen(EventManager::OnKeyDownEvent(), &UIReportShow::OnKeyDownEvent); }

void UIReportShow::Init(Report report) {
  report_ = std::move(report);
  Build();
  background_->alpha = 0;
  backing_->alpha = 0;
  ShowPage();
  StartRoutine(BackgroundLight());
}

void UIReportShow::Build() {
  Node& body = AddWindow(GetNode(), report_.name, kWindowSize, [this] { GetNode().Destroy(); }).body;
  body.Add<Button>().clicked.Add([this] { OnClick(); });
  background_ = &AddPicture(body, "Picture", report_.icon, kPictureSize).GetNode();
  Image& backing = AddPicture(body, "Backing", Sprite{"ui/glow"}, kBackingSize);
  backing.color = kBacking;
  backing_ = &backing.GetNode();
  pageT_ = &AddText(body, "Text", {}, kPageType, kPictureSize - Vec2{140, 200});
  pageT_->style.lineSpacing = ProseLineSpacing();
  next_ = &AddPicture(body, "Next", theme::kArrow).GetNode().Pin(kBottomRight, {-30, 30});
}

void UIReportShow::ShowPage() {
  canClick = false;
  next_->SetActive(false);
  pageT_->GetNode().alpha = 0;
  // For a report without pages the lookup would throw, so its text stays empty.
  if (!report_.pages.empty()) pageT_->SetText(Lang::GetValue(report_.pages.at(selectIndex)));
}

void UIReportShow::OfferNext() {
  canClick = true;
  next_->SetActive(selectIndex + 1 < std::ssize(report_.pages));
}

Routine UIReportShow::BackgroundLight() {
  // About 20 fixed steps at 0.05 each; ChangeDark starts once the picture is fully lit.
  while (background_->alpha < 1) {
    background_->alpha += kFadeStep;
    co_await FixedStep();
  }
  co_await ChangeDark();
}

Routine UIReportShow::ChangeDark() {
  for (Node& page = pageT_->GetNode(); page.alpha < 1; co_await FixedStep()) {
    if (background_->alpha > kDimmed) background_->alpha -= kFadeStep;
    // The picture sinks from 1 and reaches 0.5 after about ten steps; from then on the words
    // appear while it settles near 0.45.
    if (background_->alpha <= kDarkEnoughToRead) page.alpha += kFadeStep;
    // Later pages don't touch the backing, so it stays at full strength behind them.
    backing_->alpha = page.alpha;
  }
  OfferNext();
}

Routine UIReportShow::PageChangeColor() {
  for (Node& page = pageT_->GetNode(); page.alpha < 1; co_await FixedStep()) page.alpha += kFadeStep;
  OfferNext();
}

void UIReportShow::OnClick() {
  // Ignored while a page is fading in, and on the last page, where selectIndex + 1 equals the
  // number of pages.
  if (!canClick || selectIndex + 1 >= std::ssize(report_.pages)) return;
  ++selectIndex;
  ShowPage();
  StartRoutine(PageChangeColor());
}

void UIReportShow::OnKeyDownEvent(KeyCode key) {
  if (key == KeyCode::Space) OnClick();
}

}  // namespace tavrin
