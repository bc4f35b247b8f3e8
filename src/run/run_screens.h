#pragma once

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "core/model/run_types.h"

// What the run asks of the screens inside a chapter. Components of later layers implement these and are
// found through the scene; where one is missing, nothing is shown.
namespace tavrin {

struct Dialog;
struct Scene;

// The chapter's strip of steps and the choice of the next room.
class PathScreens {
 public:
  virtual ~PathScreens() = default;
  // Draws the strip. The chapter is SceneManager::GetCurrentScene().
  virtual void ShowPath(Scene& scene) = 0;
  // Offers the current step once nothing is in flight. Answered by the event PathChoose.
  virtual void ShowNextPathChoose() = 0;
  // Raises PathChoose for a choice that was made before a reload, and leaves the budgets alone.
  virtual void ChoosePath(LevelType levelType) = 0;
};

class DialogScreens {
 public:
  virtual ~DialogScreens() = default;
  // Opens the dialog once nothing is in flight, and marks it Talked. It outlives the scene.
  virtual void CreateDialogPanel(Dialog& dialog) = 0;
  virtual void CloseDialogPanel(const Dialog& dialog) = 0;
};

// The coin counter, cards flying to and from the deck, and choices of cards.
class DeckScreens {
 public:
  virtual ~DeckScreens() = default;
  virtual void ShowCoin(int coin, int changeCoin) = 0;
  // Never called with an empty list.
  virtual void ShowRewardCards(const ItemList& cards) = 0;
  // Never called with an empty list. Ends with BackPackManager::CheckDeath.
  virtual void ShowRemoveCards(const ItemList& cards) = 0;
  // Opens the reward chooser or a card grid. Answered by the event CardSelectedOption.
  virtual void OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption cardOption) = 0;
  // Counts a flight that is about to start in (1) or out (-1), so that other screens wait for it.
  virtual void ChangeMoveCount(int change) = 0;
};

class ShopScreens {
 public:
  virtual ~ShopScreens() = default;
  virtual void CreateShopPanel(const ItemList& items) = 0;
  virtual void CreateDeathShopPanel(const ItemList& items) = 0;
  // The purchase is complete, and this offer takes its slot; null when the stock has run out.
  virtual void BuyEnd(const ItemPtr& card) = 0;
  // Marks the prices that are above what the hero can pay.
  virtual void UpdateShopCardsCost(int allCount) = 0;
  // Lets the player back out of the card grid that has just opened for a payment.
  virtual void ShowPaymentReturnButton() = 0;
};

}  // namespace tavrin
