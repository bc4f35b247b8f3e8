/*
 * Shows a unit's intent as an icon with a number to its left, bobbing on a child node so that the
 * component's own node stays still. Show() lays the two out and flashes only when the intent
 * differs from the last; Update() moves the sign, and Bounds() gives the area of the whole bob.
 */
#include "battle_screen/units/intent_sign.h"

#include "battle/units/unit.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/hud/echo.h"
#include "battle_screen/ui_battle_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

constexpr Vec2 kIconSize{92, 92};
constexpr float kBobHeight = 6;
constexpr float kBobSeconds = 2.4f;

}  // namespace

IntentSign& IntentSign::AddTo(Node& parent, Unit& unit) {
  Node& node = parent.AddChild("Intent").Sized(kIconSize);
  node.SetActive(false);
  return node.Add<IntentSign>(node, unit);
}

IntentSign::IntentSign(Node& node, Unit& unit)
    : sign_(node.AddChild("Sign")),
      skillIcon_(AddPicture(sign_, "Icon", {}, kIconSize)),
      echo_(skillIcon_.GetNode().AddChild("Echo").Fill().Add<Echo>()),
      skilldescT_(AddText(sign_, "Number", {}, theme::kIntentNumber)) {
  skillIcon_.GetNode().SetActive(false);
  // The tooltip is built long after this call, so the unit is held by a Ref and tested before use.
  UITrigger::AddTo(node, [&node, owner = Ref<Unit>(&unit)]() -> Node* {
    if (!owner || UIBattleManager::GetInstance()->GetSelectedUICard()) return nullptr;
    return &CreateIntentInfo(*owner, node.GlobalRect());
  });
}

void IntentSign::Show(const Intent& intent) {
  // Without this a repeated call would flash again and restart the bob.
  if (intent == intent_) return;
  intent_ = intent;
  skillIcon_.sprite = intent.icon;
  skilldescT_.SetText(intent.number);

  // Number and icon are centred together.
  const float numberWidth = intent.number.empty() ? 0 : skilldescT_.PreferredWidth();
  // With a number 40 wide the pair spans 132, from -66 to 66: the number is centred at -46 and the
  // icon at 20.
  skillIcon_.GetNode().At({numberWidth / 2, 0}).SetActive(true);
  skilldescT_.GetNode().At({-kIconSize.x / 2, -4});
  GetNode().size.x = kIconSize.x + numberWidth;

  echo_.Flash(intent.icon);
  bobTime_ = 0;
}

// The result does not depend on the moment of the call. With the sign 2 above its middle, the area
// is stretched 8 down and 4 up, which again covers 6 either way.
Rect IntentSign::Bounds() const {
  const Rect number = skilldescT_.GetNode().GlobalRect();
  const Rect now = skillIcon_.GetNode().GlobalRect().Including(number.min).Including(number.max);
  // Where the sign stands at the bottom and at the top of its bob.
  const Vec2 down = GetNode().ToGlobal().Direction({0, -kBobHeight - sign_.position.y});
  const Vec2 up = GetNode().ToGlobal().Direction({0, kBobHeight - sign_.position.y});
  return now.Including(now.min + down).Including(now.max + up);
}

void IntentSign::Update() {
  // The bob waits for the flash to end. As Show() sets the time to 0, a new intent flashes at the
  // middle height.
  if (!echo_.IsFlashing()) bobTime_ += Time::Delta();
  sign_.position.y = kBobHeight * std::sin(2 * std::numbers::pi_v<float> * bobTime_ / kBobSeconds);
}

}  // namespace tavrin
