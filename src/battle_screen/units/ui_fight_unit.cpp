/*
 * Keeps a widget over a unit's body on the canvas and shows its health, block, buffs, intent,
 * speech and rising texts. AddTo() builds it for an ordinary foe; PlayerInit() and DeathInit()
 * then rearrange it for the hero and the Death. LateUpdate() follows the body and settles tooltip
 * and target frame from the held card. Numbers and hints pass through Float(), which spaces them
 * out, and FloatNow(), which picks their start.
 */
#include "battle_screen/units/ui_fight_unit.h"

#include <charconv>

#include "battle/units/camp_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/block_badge.h"
#include "battle_screen/hud/hero_hud.h"
#include "battle_screen/hud/pile_counters.h"
#include "battle_screen/hud/turn_controls.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/ui_fight_panel.h"
#include "battle_screen/units/buff_row.h"
#include "battle_screen/units/intent_sign.h"
#include "battle_screen/units/speech_bubble.h"
#include "battle_screen/units/ui_bar.h"
#include "core/model/item.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Below the feet.
constexpr float kBarDrop = 30;
constexpr float kBuffDrop = 76;
constexpr float kHeroBuffDrop = 86;
constexpr float kIntentRise = 54;
constexpr float kBuffRowOverhang = 36;
constexpr float kEntranceSeconds = 0.6f;
constexpr float kSecondsBetweenNumbers = 0.15f;
constexpr float kSecondsBetweenHints = 0.2f;

// Puts the node's middle at an offset from a point of its parent.
Node& Place(Node& node, Vec2 anchor, Vec2 offset) {
  node.anchor = anchor;
  return node.At(offset);
}

// Gives a number only if the whole text is one: "12" gives 12, while "12!", an empty text or a
// value too large for an int gives nothing.
std::optional<int> ParseWhole(std::string_view text, int base = 10) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

void FeedScore(AchieveType type, int amount) {
  if (auto* score = ScoreManager::GetInstance()) score->SetConditionValue(type, amount);
}

// What it points to is never read. Only its use count matters: one for the widget and one for each
// text that waits or rises.
FloatingTicket NewQueue() { return std::make_shared<char>(); }

}  // namespace

// Health, buffs and block are filled in here, without animation, so that the widget is right from
// the start and does not wait for the next change.
UIFightUnit& UIFightUnit::AddTo(Node& parent, UIBattleManager& screen, Unit& shown) {
  Node& node = parent.AddChild("Unit").Sized(shown.GetBodySize() * kLayoutUnitsPerWorldUnit);
  node.anchor = kBottomLeft;
  auto& widget = node.Add<UIFightUnit>(node, screen, shown);
  widget.FollowBody();
  widget.ShowHPBar(shown.GetBasicAttribute(AttributeType::HealthPoint),
                   shown.GetBasicAttribute(AttributeType::HealthPointMax), false);
  widget.UpdateBuffs();
  widget.ShowDefense();
  // The Death and whatever is summoned arrive in plain sight.
  if (!shown.IsHero()) shown.GetNode().Add<FadeIn>(kEntranceSeconds);
  return widget;
}

// The body's offset from the unit's position is measured once and added whenever the widget
// follows it. The pointer area is at least as wide as a plain health bar: a body 120 wide gets a
// margin of (120 - 200) / 2 = -40, which reaches 40 further out on either side.
UIFightUnit::UIFightUnit(Node& node, UIBattleManager& screen, Unit& shown)
    : unit(&shown),
      uiUnitTrigger(node.AddChild("Body").Fill()),
      screen_(screen),
      cursor_(AddPicture(node, "Target", {"battle/target"}).GetNode().Fill({-22, -14})),
      hpBar_(&UIBar::AddTo(node)),
      block_(&BlockBadge::AddTo(hpBar_->GetNode())),
      buffs_(node.AddChild("Buffs").Add<BuffRow>()),
      intent_(IntentSign::AddTo(node, shown)),
      bubble_(SpeechBubble::AddTo(node)),
      bodyOffset_(shown.GetBodyCentre() - shown.GetPosition()),
      numbers_(NewQueue()),
      hints_(NewQueue()) {
  cursor_.SetActive(false);
  // Even the smallest figure is an easy mark for a finger.
  uiUnitTrigger.Fill({std::min(0.f, (node.size.x - UIBar::kSize.x) / 2), 0});
  UITrigger::AddTo(uiUnitTrigger).hovered.Add([this](bool hovered) {
    // A pointer that arrives while cards are shown is remembered, and LateUpdate() opens the
    // tooltip once they are gone. Leaving clears this.
    yieldedToCards_ = hovered && screen_.hub.ShowsCards();
    hovered ? ShowInfos() : HideInfos();
  });

  const Vec2 barSize = UIBar::kSize * Vec2{shown.isBoss ? 2.f : 1.f, 1};
  hpBar_->SetBarSize(barSize);
  hpBar_->GetNode().Get<Image>()->raycastTarget = true;
  Place(hpBar_->GetNode(), kBottom, {0, -kBarDrop});
  Place(block_->GetNode(), kLeft, {-4, 2});
  Place(buffs_.GetNode(), kBottom, {0, -kBuffDrop}).Sized({barSize.x + kBuffRowOverhang, BuffRow::kHeight});
  Place(intent_.GetNode(), kTop, {0, kIntentRise});
  Place(bubble_.GetNode(), kTop, {-44, -16});
}

// Must run once, since it gives up the health bar. From here on hpBar_ is null, which is why the
// other methods test it.
void UIFightUnit::PlayerInit() {
  isPlayer_ = true;
  std::exchange(hpBar_, nullptr)->GetNode().Destroy();
  // The badge made in the constructor hangs on the bar and goes with it, so the block is shown by
  // the HUD's badge instead.
  block_ = &screen_.uiFightPanel.hud.block;
  buffs_.GetNode().At({0, -kHeroBuffDrop}).size.x = 2 * UIBar::kSize.x;
  bubble_.GetNode().position.x *= -1;
  bubble_.FaceRight();
}

// He stands behind the others, so what they wear at their feet he wears over his head.
void UIFightUnit::DeathInit() {
  isDeath_ = true;
  GetNode().SetAsFirstSibling();
  const float width = std::max(GetNode().size.x, UIBar::kSize.x * 1.5f);
  hpBar_->SetBarSize({width, UIBar::kSize.y});
  Place(hpBar_->GetNode(), kTop, {0, kBarDrop});
  Place(buffs_.GetNode(), kTop, {0, kBuffDrop}).size.x = width;
}

// The place is brought up to date first, lest the widget appear where the body stood when it was
// last shown.
void UIFightUnit::SetShown(bool isShown) {
  FollowBody();
  GetNode().SetActive(isShown);
}

void UIFightUnit::LateUpdate() {
  FollowBody();
  if (IsDeadOrGone(unit)) intent_.GetNode().SetActive(false);
  const UIFightItem* held = screen_.GetSelectedUICard();
  if (held) HideInfos();
  // Cards that the run shows, such as a row of gained cards on its way to the deck, are what the player
  // looks at: a tooltip would cover them.
  if (screen_.hub.ShowsCards()) {
    // The |= keeps the note over the following frames, when the tooltip is closed already.
    yieldedToCards_ |= infos_ != nullptr;
    HideInfos();
  } else if (std::exchange(yieldedToCards_, false)) {
    ShowInfos();
  }
  // The frame shows only on the unit that the held card points at, while that card follows the
  // pointer and takes a single unit as its target.
  cursor_.SetActive(canSelect_ && held && held->uiFightUnit == this &&
                    held->itemUIState == ItemUIState::FollowMouse &&
                    held->item->GetSelectType() == SelectType::Unit);
}

void UIFightUnit::FollowBody() {
  // Once the unit is gone the widget stays at its last place.
  if (unit) GetNode().position = Find<Camera>()->WorldToCanvas(unit->GetPosition() + bodyOffset_);
}

void UIFightUnit::SetBarAlpha(float alpha) {
  if (hpBar_) hpBar_->SetAlpha(alpha);
}

void UIFightUnit::SetCanSelect(bool canSelect, bool showHPbar) {
  canSelect_ = canSelect;
  if (hpBar_) hpBar_->GetNode().SetActive(canSelect || showHPbar);
}

void UIFightUnit::DisablePointerArea() { GetNode().takesPointer = false; }

void UIFightUnit::Dismiss() {
  // The card was made by the screen, so it is destroyed separately.
  if (playerCard_) playerCard_->GetNode().Destroy();
  GetNode().Destroy();
}

void UIFightUnit::SetCursor(bool isActive) {
  const UIFightItem* held = screen_.GetSelectedUICard();
  if (!held) return;
  if (!isActive) {
    // The target is dropped only while the held card still points here, so a late call cannot take
    // away another unit that has become the target.
    if (held->uiFightUnit == this) screen_.SetSelectUnit(nullptr);
    return;
  }
  if (!canSelect_ || !unit) return;
  const bool isFoe = unit->GetBasicCampID() != CampManager::GetInstance()->playerCampID;
  // A card aimed at a single unit passes over those of the player's own camp.
  if (!isFoe && held->item->GetSelectType() == SelectType::Unit) return;
  screen_.SetSelectUnit(this);
  // The chosen unit comes to the front, except the Death, who keeps his place behind the others.
  if (!isDeath_) GetNode().SetAsLastSibling();
}

// Does nothing if the tooltip is already open, the unit is gone, a card is held or cards are being
// shown, so callers need not check.
void UIFightUnit::ShowInfos() {
  if (!infos_ && unit && !screen_.GetSelectedUICard() && !screen_.hub.ShowsCards())
    infos_ = &CreateUnitInfo(*unit, GetNode().GlobalRect());
}

void UIFightUnit::HideInfos() { CloseTooltip(infos_); }

void UIFightUnit::ShowHPBar(float value, float valueMax, bool animation) {
  if (!hpBar_) return;
  animation ? hpBar_->ShowBar(value, valueMax) : hpBar_->DirectShowBar(value, valueMax);
}

void UIFightUnit::ShowDefense() {
  const int block = unit->GetStatus().GetInt(AttributeType::Defense);
  block_->Show(block);
  if (!isPlayer_) return;
  // The score is fed only when there is block, but the achievement hears of zero as well.
  if (block > 0) FeedScore(AchieveType::GetDefense, block);
  if (auto* achievements = AchieveManager::GetInstance())
    achievements->SetAchievement(AchieveType::GetDefense, block);
}

void UIFightUnit::ShowEnergy() {
  if (isPlayer_) screen_.uiFightPanel.hud.ShowEnergy(unit->GetStatus().GetInt(AttributeType::Energy));
}

void UIFightUnit::UpdateBuffs() {
  buffs_.UpdateBuffs(unit->GetUIBuffs());
  // The discard pile's lock depends on the hero's attributes, so it is refreshed along with his
  // buffs.
  if (isPlayer_)
    screen_.uiFightPanel.piles.ShowLockDiscard(unit->GetAttribute(AttributeType::DisplayToDestroy) > 0);
}

void UIFightUnit::BuffTrigger(int buffID) { buffs_.BuffTrigger(buffID); }
void UIFightUnit::BuffTimesTrigger(int buffID) { buffs_.BuffTimesTrigger(buffID); }

void UIFightUnit::ShowDamage(const std::string& info, std::string_view color) {
  // Only a whole number on a unit other than the hero counts towards the score; a word that floats
  // up is merely shown.
  if (const auto amount = ParseWhole(info); amount && !isPlayer_)
    FeedScore(AchieveType::DamagePoint, *amount);
  // The colour is read as bare hex digits, such as FF0000. An empty text or one with a leading #
  // falls back to white.
  Float({.info = info, .color = Color::Hex(ParseWhole(color, 16).value_or(0xFFFFFF))}, numbers_,
        kSecondsBetweenNumbers);
}

// Hints have a queue of their own, so they neither delay the numbers nor wait for them.
void UIFightUnit::ShowBuffHint(const std::string& info, const Sprite& icon) {
  Float({.info = info, .color = theme::kPaleGold, .icon = icon, .isDamage = false}, hints_,
        kSecondsBetweenHints);
}

void UIFightUnit::Float(FloatingText text, const FloatingTicket& queue, float spacing) {
  // Read before the text takes its ticket, or it would count itself. With two numbers waiting or
  // rising the count is 3, so two are ahead and this one waits 2 * 0.15 = 0.3 seconds. A ticket is
  // given back when its text has faded.
  const long ahead = queue.use_count() - 1;
  text.ticket = queue;
  if (ahead == 0) return FloatNow(std::move(text));
  StartRoutine(FloatLater(std::move(text), ahead * spacing));
}

// The text is taken by value because the routine outlives the call. Its start is worked out after
// the wait, from where the unit stands by then.
Routine UIFightUnit::FloatLater(FloatingText text, float delay) {
  co_await Seconds(delay);
  FloatNow(std::move(text));
}

void UIFightUnit::FloatNow(FloatingText text) {
  // Numbers start a third of the body's height above its middle, hints at the middle.
  const Vec2 offset{0, text.isDamage ? GetNode().size.y / 3 : 0};
  Vec2 start = GetNode().GlobalPosition() + offset;
  if (const std::optional<float> ceiling = FloatCeiling())
    start.y = std::min(start.y, *ceiling - UIDamage::Reach(text.isDamage));
  // The intent hangs close over a squat foe: the text starts low enough to rise clear of it, and stops rising
  // where the intent begins.
  if (intent_.GetNode().IsActive()) {
    text.ceiling = intent_.Bounds().min.y;
    // Reach() is 130 + 26 = 156 for a number, so under an intent that begins at 500 it starts no
    // higher than 344.
    start.y = std::min(start.y, text.ceiling - UIDamage::Reach(text.isDamage));
  }
  // Nor does it start so low, behind the others of a volley, that it swells onto the foe's health.
  if (hpBar_ && !isDeath_) {
    // Sag() is 26 * 2 - 130 / 8 = 35.75 for a number and 21 for a hint. This bound comes last and
    // so wins over those above; if it lifts the start, the ceiling still stops the text beneath
    // the intent.
    text.floor = hpBar_->Bounds().max.y + UIDamage::Sag(text.isDamage);
    start.y = std::max(start.y, text.floor);
  }
  screen_.floatingTexts.Show(std::move(text), start);
}

// What a rising text must stay below: the line being said, and the Death's health over his head.
std::optional<float> UIFightUnit::FloatCeiling() const {
  std::optional<float> ceiling;
  const auto lower = [&ceiling](const Rect& rect) {
    // The first area sets the ceiling and a later one can only lower it. With neither a line nor
    // the Death's bar the result stays empty.
    ceiling = std::min(ceiling.value_or(rect.min.y), rect.min.y);
  };
  if (bubble_.GetNode().IsActive()) lower(bubble_.Bounds());
  if (isDeath_ && hpBar_) lower(hpBar_->GetNode().GlobalRect());
  return ceiling;
}

// Drops the texts that still wait; those already rising go on. They hold tickets of the old
// queues, so with new ones the next text starts without delay.
void UIFightUnit::StopCreateInfo() {
  StopAllRoutines();
  numbers_ = NewQueue();
  hints_ = NewQueue();
}

// Sets the font of the texts below the node, at every depth, but not of a text on the node itself.
void UIFightUnit::SetTextTransform(const Node& node, const Font& font) {
  for (const Node& child : node.Children()) {
    if (Text* text = child.Get<Text>()) text->style.font = font;
    SetTextTransform(child, font);
  }
}

void UIFightUnit::ShowIntent(const Intent& intent, bool isShow) {
  // The Death and units on the player's side show no intent.
  if (isDeath_ || unit->GetCampID() == CampManager::GetInstance()->playerCampID) return;
  intent_.GetNode().SetActive(isShow);
  // An intent without an icon leaves the sign's earlier picture and number as they were.
  if (intent.icon) intent_.Show(intent);
}

void UIFightUnit::ShowDialog(const std::string& text, bool isGameOver) {
  // Last words are said in front of the cards.
  if (isGameOver) GetNode().SetParent(screen_.hub.cardCanvas);
  if (screen_.hub.uiManagerState == UIManagerState::Loading) return;
  // Unless a line is already up, this sizes the bubble for the new one, so it must come before
  // Bounds() is read.
  bubble_.ShowDialog(text);
  // Numbers already rising from the unit would run into the bubble.
  screen_.floatingTexts.KeepBelow(bubble_.Bounds());
}

void UIFightUnit::HideDialog() { bubble_.HideDialog(); }

void UIFightUnit::ShowPlayerCard(const ItemPtr& card) {
  if (card) {
    // One widget serves card after card; it is made for the first and given up when a null card
    // comes.
    if (!playerCard_) playerCard_ = &screen_.CreatePlayerCard();
    playerCard_->Init(card);
    return;
  }
  if (playerCard_) std::exchange(playerCard_, nullptr)->GetNode().Destroy();
  // Reached only with a null card, whether or not one was on show.
  screen_.uiFightPanel.controls.SetHeroSkillInteractable(false);
}

void UIFightUnit::UpdatePlayerCard() {
  if (playerCard_) playerCard_->UpdateInfo();
}

}  // namespace tavrin
