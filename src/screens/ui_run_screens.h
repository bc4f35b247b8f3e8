#pragma once

#include <vector>

#include "core/events/result_event.h"
#include "engine/engine.h"
#include "run/run_screens.h"

namespace tavrin {

class UIDialog;
class UIManager;
class UIPathChoose;
class UIShopPanel;

// Opens the screens of a chapter for the run: the path, dialogs, shops and the transfer to the boss. What
// would interrupt a flight of coins or cards waits for its end.
class UIRunScreens : public Manager<UIRunScreens>,
                     public PathScreens,
                     public DialogScreens,
                     public ShopScreens {
 public:
  // Builds the path chooser and the skip button on the hub's layers.
  explicit UIRunScreens(UIManager& hub);

  UIPathChoose& uiPathChoose;
  // It stays, switched off, until the hero leaves the room.
  Ref<UIShopPanel> uiShopPanel;
  std::vector<Ref<UIDialog>> uiDialogs;

  void ShowPath(Scene& scene) override;
  void ShowNextPathChoose() override;
  void ChoosePath(LevelType levelType) override;
  void CreateUITransfer();

  void ShowJumpOver(bool active);
  // Leaves the room without another look at its props.
  void JumpOver();

  void CreateDialogPanel(Dialog& dialog) override;
  void CloseDialogPanel(const Dialog& dialog) override;

  void CreateShopPanel(const ItemList& items) override { OpenShop(items, false); }
  void CreateDeathShopPanel(const ItemList& items) override { OpenShop(items, true); }
  void BuyEnd(const ItemPtr& card) override;
  void UpdateShopCardsCost(int allCount) override;
  void ShowPaymentReturnButton() override;

 protected:
  void OnEnable() override;

 private:
  void OnResultEvent(ResultEvent resultEvent, int value);
  void OnCardListClosed();
  void OpenShop(const ItemList& items, bool isDeathShop);

  Routine WaitForFlights();
  Routine WaitForShowNextPath();
  Routine WaitForChoosePathAfterCardMove();
  Routine CreateDialogPanelDelay(Dialog* dialog);

  UIManager& hub_;
};

// Adds these screens and the flights to a stage that is being built, after the battle screen.
void AddRunScreens(Stage& stage, UIManager& hub);

}  // namespace tavrin
