/*
 * Draws a unit's visible buffs as a row of icons, each with a count and a tooltip. UpdateBuffs()
 * hands the buffs in order to the icons that exist, adds or destroys icons at the end and then
 * spaces the row. Triggers find their icons by the buff's ID.
 */
#include "battle_screen/units/buff_row.h"

#include "battle_screen/battle_theme.h"
#include "battle_screen/hud/echo.h"
#include "battle_screen/ui_battle_manager.h"
#include "core/model/buff.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

constexpr Vec2 kIconSize{BuffRow::kHeight, BuffRow::kHeight};
constexpr float kBuffOffset = 4;

}  // namespace

UIBuff::UIBuff(Node& node)
    : iconI_(AddPicture(node, "Icon", {}, kIconSize)),
      echo_(node.AddChild("Echo").Fill().Add<Echo>()),
      durationT_(AddText(node, "Times", {}, theme::kStackNumber)) {
  durationT_.GetNode().At({18, -18});
  UITrigger::AddTo(node, [this]() -> Node* {
    // No tooltip opens while the player holds a card.
    if (UIBattleManager::GetInstance()->GetSelectedUICard()) return nullptr;
    return &CreateBuffInfo(*buff, GetNode().GlobalRect());
  });
}

void UIBuff::Init(const BuffPtr& shown) {
  // An open tooltip tells of the buff as it was.
  GetNode().Get<UITrigger>()->OnPointerExit({});
  buff = shown;
  iconI_.sprite = buff->icon;
  // The sign is dropped, so -3 reads as 3; the colour comes from the buff's type, not from the
  // sign.
  durationT_.SetText(buff->isDisplayNumber ? std::to_string(std::abs(buff->times)) : "");
  durationT_.color = buff->type == BuffType::Buff ? theme::kGood : theme::kBad;
}

void UIBuff::Trigger() { echo_.Flash(buff->icon); }

void UIBuff::TimesTrigger() { Throb(*this, durationT_.GetNode(), 5); }

void BuffRow::UpdateBuffs(const BuffList& buffs) {
  std::size_t shown = 0;
  for (const BuffPtr& buff : buffs) {
    if (!buff->isDisplay) continue;
    if (shown == uiBuffs_.size()) {
      Node& node = GetNode().AddChild("Buff").Sized(kIconSize);
      // Counts overhang to the right, so each icon lies beneath the one before it.
      node.SetAsFirstSibling();
      uiBuffs_.emplace_back(&node.Add<UIBuff>(node));
    }
    uiBuffs_[shown++]->Init(buff);
  }
  // Icons left over from a longer list go from the back, which leaves the first `shown` in step
  // with the visible buffs.
  for (; uiBuffs_.size() > shown; uiBuffs_.pop_back()) uiBuffs_.back()->GetNode().Destroy();
  SetBuffsPosition();
}

void BuffRow::RemoveBuff(const BuffPtr& buff) {
  // The buffs are gathered in a list of their own, because UpdateBuffs() overwrites the icons'
  // buffs as it goes.
  BuffList others;
  for (const UIBuff* icon : uiBuffs_) {
    if (icon->buff != buff) others.push_back(icon->buff);
  }
  UpdateBuffs(others);
}

void BuffRow::SetBuffsPosition() {
  const int count = static_cast<int>(uiBuffs_.size());
  const float room = GetNode().size.x - kIconSize.x;
  // Icons stand 56 apart until the row is full. In a row 236 wide there is room for 184: four
  // icons keep 56, five close up to 184 / 4 = 46 and overlap. The max() keeps a single icon from
  // dividing by zero.
  const float step = std::min(kIconSize.x + kBuffOffset, room / std::max(count - 1, 1));
  // Centred on the node: three icons at a step of 56 stand at -56, 0 and 56.
  for (int i = 0; i < count; ++i) uiBuffs_[i]->GetNode().position = {step * (i - (count - 1) / 2.f), 0};
}

void BuffRow::BuffTrigger(int buffID) {
  for (UIBuff* icon : uiBuffs_) {
    if (icon->buff->ID == buffID) icon->Trigger();
  }
}

void BuffRow::BuffTimesTrigger(int buffID) {
  for (UIBuff* icon : uiBuffs_) {
    if (icon->buff->ID == buffID) icon->TimesTrigger();
  }
}

}  // namespace tavrin
