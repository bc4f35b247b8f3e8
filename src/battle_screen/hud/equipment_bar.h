#pragma once

#include <string>
#include <vector>

#include "core/model/combatant.h"
#include "engine/input/pointer.h"
#include "engine/node.h"

namespace tavrin {

class Echo;
class Image;
class Text;
class UIFightItem;
class UIFightPanel;

// The icon of an equipped card. It shows the whole card while the pointer rests on it.
class UIEquip : public EquipIcon, public HoverHandler {
 public:
  UIEquip(Node& node, UIFightPanel& panel, ItemPtr card);

  const ItemPtr item;
  int index = 0;

  void Trigger() override;
  void UpdateTimes(const std::string& times);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override { HidePreview(); }

 private:
  void HidePreview();

  UIFightPanel& panel_;
  Image& iconI_;
  Echo& echo_;
  Text& timeT_;
  Ref<UIFightItem> itemShow_;
};

// The row of equipped cards along the top of the panel, in the order in which they were equipped.
class EquipmentBar : public Component {
 public:
  explicit EquipmentBar(UIFightPanel& panel);

  const std::vector<Ref<UIEquip>>& Icons() const { return uiEquips_; }
  // Null for a card that is not on the bar.
  UIEquip* IconOf(const ItemPtr& card) const;

  // Makes room on the bar and flies the widget there, where it turns into its icon. Holds the gate.
  void EquipItem(UIFightItem& widget);
  // Takes the card's icon off the bar, and answers where it was.
  Vec2 RemoveUIEquip(const ItemPtr& card);
  void UpdataEquipTimes(const ItemPtr& card, const std::string& times);

  // Gives every equipped card an icon, and no other card.
  void RefreshEquips();
  void Clear();

 private:
  // The icon is hidden until its card arrives.
  UIEquip& CreateUIEquip(const ItemPtr& card);
  void ResetUIEquips();
  Routine FlyToIcon(Ref<UIFightItem> widget, Ref<UIEquip> icon);

  UIFightPanel& panel_;
  Node& equipT_;
  std::vector<Ref<UIEquip>> uiEquips_;
};

}  // namespace tavrin
