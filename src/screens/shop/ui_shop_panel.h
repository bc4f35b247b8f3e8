#pragma once

#include <vector>

#include "core/model/fwd.h"
#include "engine/node.h"

namespace tavrin {

class UIButton;
class UIItem;
class Text;

// The stall of the merchant, or of the Death: the offers with their prices. The rules are ShopManager's.
class UIShopPanel : public Component {
 public:
  // The Death takes cards for his prices, and does not remove any.
  explicit UIShopPanel(bool isDeathShop) : isDeathShop_(isDeathShop) {}

  // In slot order. An empty slot has no widget.
  std::vector<Ref<UIItem>> uiItems;

  void Init(const ItemList& items);
  // Marks the prices that are above what the hero can pay.
  void UpdateCostColor(int allCount);

  void Buy(int index);
  // The bought card flies into the deck and `item`, which may be null, takes its slot.
  void BuyEnd(const ItemPtr& item);
  void RemoveCard();
  void Close();

 protected:
  // The run's information bar stands on the shop while it is open, and goes home when it closes.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void SetPublicInfoPos(const Node& anchor);
  void BuildStall();
  void AddOffer(const ItemPtr& item, Vec2 place, float scale);
  void AddRemoval(Vec2 place, float scale);
  void ShowOffer(UIItem& slot, const ItemPtr& item);
  void AskToBuy(const UIItem& slot);
  void ColorPrice(Text& label, int price) const;
  // In canvas units.
  Rect GrowRoom(int row) const;
  float PricesTop(int row) const;

  bool isDeathShop_;
  int funds_ = std::numeric_limits<int>::max();
  int chooseIndex_ = 0;
  float scale_ = 1;
  int columns_ = 1;
  std::vector<float> rowHeights_;
  Ref<Node> publicOptionT_;
  Ref<Node> shopOptionT_;
  Ref<Node> cardT_;
  Ref<UIButton> removal_;
  Ref<Text> removeCostT_;
};

}  // namespace tavrin
