#pragma once

#include <optional>
#include <string>

#include "battle/units/unit_view.h"
#include "battle_screen/units/floating_texts.h"
#include "engine/input/pointer.h"
#include "engine/node.h"

namespace tavrin {

class BlockBadge;
class BuffRow;
class IntentSign;
class SpeechBubble;
class UIBar;
class UIBattleManager;
class UIFightItem;
class Unit;

// Lies over a unit's body and shows how it stands: health, block, buffs, intent, what it says and what
// happens to it. A held card is aimed by pointing at any part of it.
class UIFightUnit : public UnitView, public HoverHandler {
 public:
  // A widget on a node named "Unit".
  static UIFightUnit& AddTo(Node& parent, UIBattleManager& screen, Unit& shown);
  UIFightUnit(Node& node, UIBattleManager& screen, Unit& shown);

  const Ref<Unit> unit;
  // The pointer's area: the body.
  Node& uiUnitTrigger;

  bool IsHide() const { return !canSelect_; }
  // Aims the held card at the unit, or away from it.
  void SetCursor(bool isActive);
  void ShowInfos();
  void HideInfos();
  // Forgets the floating texts that wait for their turn.
  void StopCreateInfo();

  // Gives every text below the node this font.
  static void SetTextTransform(const Node& node, const Font& font);

  void PlayerInit() override;
  void DeathInit() override;
  void SetShown(bool isShown) override;
  void SetBarAlpha(float alpha) override;
  void SetCanSelect(bool canSelect, bool showHPbar) override;
  void DisablePointerArea() override;
  void Dismiss() override;
  void ShowHPBar(float value, float valueMax, bool animation) override;
  void ShowDefense() override;
  void ShowEnergy() override;
  void ShowDamage(const std::string& info, std::string_view color) override;
  void UpdateBuffs() override;
  void BuffTrigger(int buffID) override;
  void BuffTimesTrigger(int buffID) override;
  void ShowBuffHint(const std::string& info, const Sprite& icon) override;
  void ShowIntent(const Intent& intent, bool isShow) override;
  void ShowDialog(const std::string& text, bool isGameOver) override;
  void HideDialog() override;
  void ShowPlayerCard(const ItemPtr& card) override;
  bool HasPlayerCard() const override { return playerCard_ != nullptr; }
  void UpdatePlayerCard() override;

  void OnPointerEnter(const PointerEvent&) override { SetCursor(true); }
  void OnPointerExit(const PointerEvent&) override { SetCursor(false); }
  void LateUpdate() override;
  void OnDisable() override { HideInfos(); }

 private:
  void FollowBody();
  void Float(FloatingText text, const FloatingTicket& queue, float spacing);
  Routine FloatLater(FloatingText text, float delay);
  void FloatNow(FloatingText text);
  std::optional<float> FloatCeiling() const;

  UIBattleManager& screen_;
  Node& cursor_;
  Ref<UIBar> hpBar_;  // The hero has none.
  Ref<BlockBadge> block_;
  BuffRow& buffs_;
  IntentSign& intent_;
  SpeechBubble& bubble_;
  Ref<Node> infos_;
  // The tooltip gave way to cards that stand on the flight layer, and comes back once they have gone.
  bool yieldedToCards_ = false;
  Ref<UIFightItem> playerCard_;

  Vec2 bodyOffset_;  // From the unit's feet to its middle, in world units.
  FloatingTicket numbers_;
  FloatingTicket hints_;
  bool canSelect_ = true;
  bool isPlayer_ = false;
  bool isDeath_ = false;
};

}  // namespace tavrin
