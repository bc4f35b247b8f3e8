#pragma once

#include <string>
#include <string_view>

#include "core/model/fwd.h"
#include "engine/asset_name.h"
#include "engine/component.h"

namespace tavrin {

// The colours of floating numbers.
inline constexpr std::string_view kDamageColor = "9E0200";
inline constexpr std::string_view kBlockedColor = "FFFFFF";
inline constexpr std::string_view kHealingColor = "5A9115";

// What an enemy shows of its next skill.
struct Intent {
  Sprite icon;
  std::string number;
  std::string name;  // A text key, as is `desc`.
  std::string desc;

  bool operator==(const Intent&) const = default;
};

// The widget of one unit, as the battle drives it. It never changes the battle.
class UnitView : public Component {
 public:
  // The widget becomes the hero's, which shows block and energy on the HUD.
  virtual void PlayerInit() = 0;
  // The widget becomes the Death's, which lies beneath the others.
  virtual void DeathInit() = 0;
  // Lays the widget and its pointer area over the unit's body and switches it on; or switches it off.
  virtual void SetShown(bool isShown) = 0;
  virtual void SetBarAlpha(float alpha) = 0;
  // Called at every refresh of the unit's numbers, mostly with what it was last given.
  virtual void SetCanSelect(bool canSelect, bool showHPbar) = 0;
  // Switches the pointer area off for good: the unit has fallen.
  virtual void DisablePointerArea() = 0;
  // Destroys the widget with everything that it owns.
  virtual void Dismiss() = 0;

  virtual void ShowHPBar(float value, float valueMax, bool animation) = 0;
  virtual void ShowDefense() = 0;
  virtual void ShowEnergy() = 0;
  virtual void ShowDamage(const std::string& info, std::string_view color) = 0;

  virtual void UpdateBuffs() = 0;
  // Flash a buff's icon, and its count.
  virtual void BuffTrigger(int buffID) = 0;
  virtual void BuffTimesTrigger(int buffID) = 0;
  virtual void ShowBuffHint(const std::string& info, const Sprite& icon) = 0;

  // Called before the unit's intent fields take the new values, so the widget can see what changed.
  // `isShow` already allows for a hero who cannot see intents. Without an icon, only `isShow` counts.
  virtual void ShowIntent(const Intent& intent, bool isShow) = 0;

  virtual void ShowDialog(const std::string& text, bool isGameOver) = 0;
  virtual void HideDialog() = 0;

  // The copy of a card that stands beside the hero; null removes it.
  virtual void ShowPlayerCard(const ItemPtr& card) = 0;
  virtual bool HasPlayerCard() const = 0;
  virtual void UpdatePlayerCard() = 0;
};

}  // namespace tavrin
