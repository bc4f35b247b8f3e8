/*
 * Turns the run's calls and result events into screens on the hub. Leaving a room comes together
 * in the ChoosePath event: JumpOver and the wait after a card move both raise it, and its handler
 * removes the shop and the skip button. Routines hold back the next path and the dialogs until
 * hub_.moveCount has fallen to zero. While uiDialogs has entries, the path chooser stands aside.
 */
#include "screens/ui_run_screens.h"

#include "core/events/event_manager.h"
#include "run/map/scene_manager.h"
#include "run/shop/shop_manager.h"
#include "screens/dialog/ui_dialog.h"
#include "screens/flights/ui_flights.h"
#include "screens/path/ui_path_choose.h"
#include "screens/path/ui_transfer.h"
#include "screens/shop/ui_shop_panel.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kFlightPollSeconds = 0.1f;

}  // namespace

// uiPathChoose is declared before hub_ and so is built first, which is why it takes the parameter
// and not the member.
UIRunScreens::UIRunScreens(UIManager& hub) : uiPathChoose(UIPathChoose::AddTo(hub)), hub_(hub) {
  Node& skip =
      AddButton(hub.hudLayer, "WalkOn", "PathWalkOn", [this] { JumpOver(); }, ButtonStyle::Primary, {380, 96})
          .GetNode();
  skip.Pin(kBottomRight, {-60, 110}).SetActive(false);
  skip.Add<FadeIn>();
  hub.jumpOver = &skip;
}

void UIRunScreens::OnEnable() {
  Listen(EventManager::OnResultEvent(), &UIRunScreens::OnResultEvent);
  Listen(hub_.cardListClosed, &UIRunScreens::OnCardListClosed);
}

void UIRunScreens::OnResultEvent(ResultEvent resultEvent, int /*value*/) {
  switch (resultEvent) {
    case ResultEvent::TranferPlayerToBoss: CreateUITransfer(); break;
    case ResultEvent::ChoosePath:
      // The Ref is emptied as the shop goes, so the next OpenShop builds a new one for its own
      // items.
      if (uiShopPanel) std::exchange(uiShopPanel, nullptr)->GetNode().Destroy();
      // Left standing, the button would skip the next step as well.
      ShowJumpOver(false);
      break;
    case ResultEvent::ShowJumpOver: ShowJumpOver(true); break;
    case ResultEvent::ChoosePathAfterCardMove: StartRoutine(WaitForChoosePathAfterCardMove()); break;
    default: break;
  }
}

Routine UIRunScreens::WaitForFlights() {
  while (hub_.moveCount > 0) co_await Seconds(kFlightPollSeconds);
}

Routine UIRunScreens::WaitForChoosePathAfterCardMove() {
  co_await WaitForFlights();
  EventManager::ResultEvent(ResultEvent::ChoosePath, 0);
}

void UIRunScreens::ShowPath(Scene& scene) { uiPathChoose.Init(scene); }

void UIRunScreens::ShowNextPathChoose() { StartRoutine(WaitForShowNextPath()); }

Routine UIRunScreens::WaitForShowNextPath() {
  co_await WaitForFlights();
  uiPathChoose.ShowNextPathChoose();
}

void UIRunScreens::ChoosePath(LevelType levelType) { uiPathChoose.Choose(nullptr, levelType); }

void UIRunScreens::CreateUITransfer() {
  ShowJumpOver(false);
  Node& fade = hub_.hudLayer.AddChild("Transfer").Fill();
  fade.SetAsFirstSibling();
  fade.Add<UITransfer>().StartTransfer();
}

void UIRunScreens::ShowJumpOver(bool active) { hub_.jumpOver->SetActive(active); }

void UIRunScreens::JumpOver() {
  SceneManager::GetInstance()->SetAllInteractState(InteractState::Disable);
  EventManager::ResultEvent(ResultEvent::ChoosePath, 0);
}

// Only the address goes into the routine, so the dialog has to live on until the flights have
// landed and SetDialog has run.
void UIRunScreens::CreateDialogPanel(Dialog& dialog) { StartRoutine(CreateDialogPanelDelay(&dialog)); }

Routine UIRunScreens::CreateDialogPanelDelay(Dialog* dialog) {
  while (hub_.moveCount > 0) co_await NextFrame();
  auto& panel = hub_.Open<UIDialog>("Dialog", false);
  // A dialog stands alone: the rooms on offer would peek out beside it on a wide screen.
  if (uiDialogs.empty()) uiPathChoose.StepAside(true);
  // Added after the test above, so that the chooser steps aside for the first dialog alone. With
  // two dialogs up, closing one leaves it aside; closing the second brings it back.
  uiDialogs.emplace_back(&panel);
  panel.SetDialog(*dialog);
}

void UIRunScreens::CloseDialogPanel(const Dialog& dialog) {
  if (uiDialogs.empty()) return;
  // Besides the panel that is sought, this drops entries that are null or already doomed, so that
  // panels closed in some other way do not keep the list from emptying.
  std::erase_if(uiDialogs, [&dialog](UIDialog* panel) {
    if (panel && panel->GetDialog() == &dialog) panel->GetNode().Destroy();
    return !panel || panel->GetNode().IsDoomed();
  });
  if (uiDialogs.empty()) uiPathChoose.StepAside(false);
}

void UIRunScreens::OpenShop(const ItemList& items, bool isDeathShop) {
  // `items` and `isDeathShop` count only when a shop is built; one that still stands is switched
  // on again as it was.
  if (uiShopPanel) {
    uiShopPanel->GetNode().SetActive(true);
  } else {
    uiShopPanel = &hub_.Open<UIShopPanel>("Shop", false, isDeathShop);
    uiShopPanel->Init(items);
  }
  ShowJumpOver(false);
}

void UIRunScreens::BuyEnd(const ItemPtr& card) {
  if (uiShopPanel) uiShopPanel->BuyEnd(card);
}

void UIRunScreens::UpdateShopCardsCost(int allCount) {
  if (uiShopPanel) uiShopPanel->UpdateCostColor(allCount);
}

void UIRunScreens::ShowPaymentReturnButton() {
  if (hub_.uiItemPanel) hub_.uiItemPanel->SetReturnButton(true);
}

void UIRunScreens::OnCardListClosed() {
  if (!uiShopPanel) return;
  uiShopPanel->GetNode().SetActive(true);
  ShopManager& shop = *ShopManager::GetInstance();
  // Only a choice made from the death shop has a state to go back to; other shop states stay as
  // they are.
  if (shop.GetShopState() == ShopState::DeathChoosing) shop.SetShopState(ShopState::Death);
}

void AddRunScreens(Stage& stage, UIManager& hub) {
  stage.Managers().Add<UIFlights>(hub);
  // The flights go on every stage, these screens only where the hub is not the main one.
  if (!hub.isMain) stage.Managers().Add<UIRunScreens>(hub);
}

}  // namespace tavrin
