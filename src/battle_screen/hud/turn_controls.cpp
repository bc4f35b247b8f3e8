/*
 * Decides when the player may end his turn or use the hero skill, and shows the two buttons to
 * match. OnTurnStartEvent opens the turn and plays the banner; OnTurnEndEvent or a press of the
 * end-turn button closes it. In between, Offer brings the controls back once nothing is pending.
 * These paths rest on isPlayerTurn_, which has to be set before the buttons are touched. Whether
 * the skill can be used is settled in SetHeroSkillInteractable, which passes the answer on to the
 * hero's cards in the play area.
 */
#include "battle_screen/hud/turn_controls.h"

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle_screen/battle_theme.h"
#include "battle_screen/cards/hand_fan.h"
#include "battle_screen/cards/play_area.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/hud/echo.h"
#include "battle_screen/moves/move_gate.h"
#include "battle_screen/ui_fight_panel.h"
#include "core/events/event_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

UIButton& AddSpriteButton(Node& layer, std::string name, const Sprite& face, Vec2 corner, Vec2 offset) {
  Image& image = AddPicture(layer, std::move(name), face);
  image.raycastTarget = true;
  image.GetNode().At(offset).anchor = corner;
  UIButton& button = image.GetNode().Add<UIButton>();
  button.background = &image;
  // Both states share one face until the caller sets another for the highlight.
  button.normalSprite = button.highLightSprite = face;
  return button;
}

UIButton& AddEndTurnButton(Node& layer) {
  UIButton& button = AddSpriteButton(layer, "EndTurn", {"battle/end_turn"}, kBottomRight, {-150, 258});
  button.highLightSprite = {"battle/end_turn_lit"};
  button.hintNormalSprite = {"battle/end_turn_hint"};
  button.hintHighLightSprite = {"battle/end_turn_hint_lit"};
  // TurnPass plays a sound of its own, so the button's is turned off.
  button.playSound = false;
  AddLabel(button.GetNode(), "Caption", "BattleEndTurn", theme::kCaption, {190, 56});
  button.GetNode().Add<FadeIn>();
  return button;
}

UIButton& AddHeroSkillButton(Node& layer) {
  UIButton& button = AddSpriteButton(layer, "HeroSkill", {"icon/power/star-swirl"}, kBottomLeft, {104, 456});
  button.showHeroSkillInfo = true;
  Node& badge =
      AddPicture(button.GetNode(), "Badge", {"battle/pile_count"}, {56, 56}).GetNode().At({46, -42});
  button.countT = &AddText(badge, "Count", "0", theme::kBadgeNumber, {44, 40});
  return button;
}

Node& AddBanner(Node& layer) {
  Node& banner = AddPicture(layer, "TurnBanner", {"battle/banner"}, {760, 100}).GetNode();
  banner.At({0, -theme::kTopBarHeight - 80}).anchor = kTop;
  AddLabel(banner, "Caption", "BattleYourTurn", theme::kTitle);
  banner.SetActive(false);
  return banner;
}

bool IsOnPlayersSide(const Unit& unit) {
  // The whole camp counts, so the turn of an ally of the hero is treated as the player's as well.
  return unit.GetCampID() == CampManager::GetInstance()->playerCampID;
}

}  // namespace

TurnControls::TurnControls(UIFightPanel& panel)
    : pass(AddEndTurnButton(panel.layout.hudT)),
      heroSkillButton(AddHeroSkillButton(panel.layout.hudT)),
      panel_(panel),
      banner_(AddBanner(panel.layout.hudT)) {
  pass.clicked.Add([this] { TurnPass(); });
  heroSkillButton.clicked.Add([this] { OnHeroSkillClick(); });
  // The turn is announced before anything is explained.
  if (auto* hub = UIManager::GetInstance()) hub->HoldHintsWhileShown(banner_);
}

void TurnControls::OnEnable() {
  Listen(EventManager::OnTurnEndEvent(), &TurnControls::OnTurnEndEvent);
  SetHeroSkillButtonState();
}

void TurnControls::Reset() {
  isPlayerTurn_ = false;
  skillCount_ = 0;
  heroSkillButton.countT->SetText("0");
  // A throb may still have been running on the count, so its size is put back too.
  heroSkillButton.countT->GetNode().scale = {1, 1};
  banner_.SetActive(false);
  Withdraw();
}

void TurnControls::OnTurnStartEvent(Unit& unit) {
  if (IsOnPlayersSide(unit)) {
    // Set before Show, because SetHeroSkillInteractable refuses the skill while this is false.
    isPlayerTurn_ = true;
    // With a question open or a turn exchange under way the buttons stay away, though the turn is
    // already recorded. Offer can show them later.
    if (!panel_.gate.HaveQuestion() && !GameManager::GetInstance()->isTurnExchange) Show();
    RestartRoutine("ShowTurnStart", ShowTurnStart());
  }
  if (!panel_.gate.HaveQuestion()) panel_.hand.EndChoice();
  panel_.hand.UpdateInfos();
}

void TurnControls::OnTurnEndEvent(Unit* unit) {
  if (!unit || !IsOnPlayersSide(*unit)) return;
  isPlayerTurn_ = false;
  Withdraw();
  for (UIFightItem* widget : panel_.hand.Cards()) {
    widget->ReturnHand();
    widget->SetCursor(false);
  }
}

void TurnControls::Offer() {
  const GameManager& game = *GameManager::GetInstance();
  // A battle that is only waiting to end counts as over, so the controls do not come back in its
  // last moments.
  const bool isOver = game.gameState == GameState::BattleEnd || game.isWaitToBattleEnd;
  if (isPlayerTurn_ && !isOver && !panel_.gate.HaveQuestion() && game.skillInfos.empty()) Show();
}

void TurnControls::Show() {
  pass.GetNode().SetActive(true);
  // This is a request. The hero's own conditions can still keep the skill button disabled.
  SetHeroSkillInteractable(true);
}

void TurnControls::Withdraw() {
  pass.Off();
  pass.GetNode().SetActive(false);
  SetHeroSkillInteractable(false);
}

void TurnControls::TurnPass() {
  AudioManager::GetInstance()->PassDownAudio();
  TurnEndHint(false);
  // The turn is closed here before the game hears of it, so that anything the game sets off in
  // reply, a call to Offer included, finds it over.
  isPlayerTurn_ = false;
  Withdraw();
  GameManager::GetInstance()->TurnPass();
  panel_.hand.UpdateInfos();
}

void TurnControls::TurnEndHint(bool hintState) { pass.ShowHint(hintState); }

void TurnControls::OnHeroSkillClick() {
  // Disabled before the event goes out, so that a second click cannot use the skill again in the
  // meantime.
  SetHeroSkillInteractable(false);
  EventManager::UseHeroSkill();
}

bool TurnControls::MayUseHeroSkill() const {
  return heroSkillButton.IsActiveAndEnabled() && heroSkillButton.IsInteractable();
}

void TurnControls::SetHeroSkillInteractable(bool interactable) {
  // A false request disables the button without looking further. The player is looked up last, so
  // there must be one when the skill is asked for during his turn.
  heroSkillButton.SetInteractable(interactable && isPlayerTurn_ && IsActiveAndEnabled() &&
                                  GameManager::GetInstance()->player->IsHeroSkillConditionsSatisfied());
  // Comes after the button is set, since MayUseHeroSkill reads its state from there.
  panel_.played.OfferHeroCards(MayUseHeroSkill());
}

Routine TurnControls::SetHeroSkillInteractableDelay() {
  co_await Seconds(1);
  // The conditions are checked after the wait, so a turn that ended within that second leaves the
  // button disabled.
  SetHeroSkillInteractable(true);
}

void TurnControls::ShowHeroSkillCount(int count) {
  heroSkillButton.countT->SetText(std::to_string(count));
  if (count > std::exchange(skillCount_, count)) Throb(*this, heroSkillButton.countT->GetNode());
  // The conditions are weighed again with each new count, and an open question keeps the skill
  // disabled.
  SetHeroSkillInteractable(!panel_.gate.HaveQuestion());
}

void TurnControls::SetHeroSkillButtonIcon(const Unit& hero) {
  // A hero without a normal picture keeps the default face, even if he has the other two.
  if (!hero.heroSkillNormal) return;
  heroSkillButton.background->sprite = heroSkillButton.normalSprite = hero.heroSkillNormal;
  heroSkillButton.highLightSprite = hero.heroSkillHighlight;
  heroSkillButton.unClickSprite = hero.heroSkillDisable;
}

void TurnControls::SetHeroSkillButtonState() {
  const Unit* hero = GameManager::GetInstance()->player;
  // The attribute works as a number: anything above 0 hides the button. A hidden button also makes
  // MayUseHeroSkill answer no, which covers the hero's cards.
  heroSkillButton.GetNode().SetActive(hero &&
                                      hero->GetBasicAttribute(AttributeType::UnableUseHeroSkill) <= 0);
}

Routine TurnControls::ShowTurnStart() {
  constexpr float kSeconds = 1.4f;
  constexpr float kFadeSeconds = 0.25f;
  banner_.SetActive(true);
  for (float age = 0; age < kSeconds; age += Time::Delta()) {
    // The smaller of the time gone and the time left sets the fade. At 0.1 seconds and again at
    // 1.3 the alpha is 0.1 / 0.25 = 0.4; from 0.25 to 1.15 it is held at 1.
    banner_.alpha = Clamp01(std::min(age, kSeconds - age) / kFadeSeconds);
    co_await NextFrame();
  }
  // Hints are held back while the banner is shown, so it must be hidden at the end to let them
  // through.
  banner_.SetActive(false);
}

}  // namespace tavrin
