/*
 * Presents groups of unlocked cards one after another and then loads the main scene. Awake builds
 * the empty stage, Init fetches the groups and shows the first, and each press of the button runs
 * Continue, which either leaves or starts ShowNext to fade the old group out and bring in the
 * next. index_ marks the group on show, and ShowCards needs the nodes that Awake made.
 */
#include "screens/unlock/ui_unlock.h"

#include "core/model/item.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "screens/ui_screen_manager.h"
#include "widgets/cards/ui_item.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kCardScale = 1.2f;
// From one card to the next: of a pair, and of three or more.
constexpr float kBigOffset = 480;
constexpr float kSmallOffset = 400;
constexpr float kWidestRow = 1800;
constexpr Vec2 kSmallRays{1100, 1100};
constexpr Vec2 kBigRays{1900, 1100};
constexpr float kOpacityPerStep = 0.01f;
constexpr float kPauseBetweenGroups = 0.1f;

}  // namespace

void UIUnlock::Awake() {
  Node& screen = GetNode();
  AddBackdrop(screen);
  rays_ = &AddPicture(screen, "Rays", Sprite{"menu/rays"}).GetNode().At({0, 50});
  // Low enough to leave a notice room above it.
  AddRibbon(screen, TextKey{"UnlockTitle"}, 860).At({0, 396});
  center_ = &screen.AddChild("Cards").At({0, 50});
  conditionT = &AddText(screen, "Condition", {}, theme::kLead, {1300, 96});
  conditionT->GetNode().At({0, -284});
  nextButton_ =
      &AddButton(screen, "Next", TextKey{"MenuContinue"}, [this] { Continue(); }, ButtonStyle::Primary);
  nextButton_->GetNode().At({0, -410});
}

void UIUnlock::Init(const ItemList& cards) {
  unlockInfos_ = AchieveManager::GetInstance()->GetUnlockInfos(cards);
  if (!unlockInfos_.empty()) ShowCards(unlockInfos_.front());
}

void UIUnlock::ShowCards(const UnlockInfo& unlockInfo) {
  center_->DestroyChildren();
  uiItems.clear();
  const auto count = static_cast<float>(unlockInfo.cards.size());
  const float step = count < 3 ? kBigOffset : kSmallOffset;
  rays_->size = count > 1 ? kBigRays : kSmallRays;
  center_->alpha = 1;
  // Five cards at 400 would take 2000, so their row shrinks to 0.9; four take 1600 and keep full
  // size.
  center_->scale = Vec2{1, 1} * std::min(1.f, kWidestRow / (count * step));

  // Centres the row on 0: three cards stand at -400, 0 and 400, a pair at -240 and 240.
  float x = (1 - count) * step / 2;
  for (const ItemPtr& card : unlockInfo.cards) {
    // Must come before the widget's Init, which turns a locked card face down.
    card->itemState = ItemState::Unlock;
    UIItem& widget = UIItem::AddTo(*center_, kCardScale);
    widget.GetNode().At({x, 0}).Add<FadeIn>();
    widget.Init(card, 0, UIItemType::UnScale, true);
    uiItems.emplace_back(&widget);
    x += step;
  }
  conditionT->SetText(Lang::GetValue(unlockInfo.achieve.desc));
}

void UIUnlock::Continue() {
  // With an empty list the first press already leaves, since 1 >= 0.
  if (++index_ >= std::ssize(unlockInfos_)) {
    UIScreenManager::GetInstance()->CreateLoadingPanel(kMainSceneName);
    return;
  }
  // The button stays away during the fade, so that a second press cannot move index_ on or start
  // another ShowNext.
  nextButton_->Off();
  nextButton_->GetNode().SetActive(false);
  StartRoutine(ShowNext());
}

Routine UIUnlock::ShowNext() {
  AudioManager::GetInstance()->UnlockCardAudio();
  while (center_->alpha > 0) {
    co_await FixedStep();
    center_->alpha = MoveTowards(center_->alpha, 0, kOpacityPerStep);
  }
  co_await Seconds(kPauseBetweenGroups);
  ShowCards(unlockInfos_[index_]);
  nextButton_->GetNode().SetActive(true);
}

}  // namespace tavrin
