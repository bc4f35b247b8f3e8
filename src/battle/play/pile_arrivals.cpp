/*
 * Turns a card's landing into its consequences: the hero's buffs, the skills fired for the moment,
 * then the card's own buffs and standing numbers. The numbers for the moment are worked out before
 * the skills read them, so EndMoment, which replaces them, has to come after. Landings in the
 * hand, discard, destroyed, equipped and library piles first lower the hero's in-flight counter,
 * even when the battle is over. Apart from draws and arrivals in the hand, a landing also reports
 * to CardPlay, which is how the queue of plays moves on.
 */
#include "battle/play/pile_arrivals.h"

#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/play/card_play.h"
#include "battle/units/ai_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"

namespace tavrin {
namespace {

// Steps the card's buffs and gives it its standing numbers back.
void EndMoment(Item& card, TriggerTime moment) {
  card.TriggerBuff(moment);
  card.UpdateStatus();
}

}  // namespace

void PileArrivals::OnEnable() {
  Listen(EventManager::OnMoveCardEvent(), &PileArrivals::OnMoveCardEvent);
  Listen(EventManager::OnDrawCardEndEvent(), &PileArrivals::OnDrawCardEndEvent);
  Listen(EventManager::OnHandCardEndEvent(), &PileArrivals::OnHandCardEndEvent);
  Listen(EventManager::OnDisCardEndEvent(), &PileArrivals::OnDisCardEndEvent);
  Listen(EventManager::OnDestoryCardEndEvent(), &PileArrivals::OnDestoryEndEvent);
  Listen(EventManager::OnEquipCardEndEvent(), &PileArrivals::OnEquipCardEndEvent);
  Listen(EventManager::OnLibraryCardEndEvent(), &PileArrivals::OnLibraryCardEndEvent);
  Listen(EventManager::OnSacrificeCardEndEvent(), &PileArrivals::OnSacrificeCardEndEvent);
}

// The handlers dereference game_.player without a check of their own, so they rely on this test
// having passed first.
bool PileArrivals::IsFighting() const { return game_.player && game_.gameState != GameState::BattleEnd; }

bool PileArrivals::CountLanded(AttributeType counter, size_t cards) {
  if (Unit* hero = game_.player) {
    // Clamped at zero: with 2 in flight and 3 landing, the counter becomes 0, not -1. It is
    // lowered before the battle is tested, so cards that land after the end are still counted off.
    hero->SetBasicAttribute(counter,
                            std::max(hero->GetBasicAttribute(counter) - static_cast<float>(cards), 0.f));
  }
  return IsFighting();
}

void PileArrivals::StepHeroBuffs(const Status& against, TriggerTime moment) {
  Unit& hero = *game_.player;
  hero.CheckRemoveBuff(against);
  hero.Trigger(&against, nullptr, moment);
  hero.RemoveReleasedBuff();
}

void PileArrivals::FireMomentSkills(const ItemPtr& card, TriggerTime moment, const Status& heroStatus,
                                    bool cardSeesHero) {
  // With cardSeesHero the card's numbers are worked out against the hero's status for the moment,
  // otherwise alone. Both skill lists name this card as their source, and the card's own go first.
  card->UpdateStatus(moment, cardSeesHero ? &heroStatus : nullptr);
  game_.FireSkills(*game_.player, card->GetStatus().list, nullptr, card);
  game_.FireSkills(*game_.player, heroStatus.list, nullptr, card);
}

// In the hand it is the card's numbers that the hero's buffs respond to.
void PileArrivals::RunHandMoment(const ItemPtr& card, TriggerTime moment) {
  const Status heroStatus = game_.player->TriggerWithoutTarget(moment);
  // These are the card's numbers from before the moment: FireMomentSkills recalculates them only
  // afterwards. The copy keeps them fixed while the buffs respond.
  StepHeroBuffs(Status(card->GetStatus()), moment);
  FireMomentSkills(card, moment, heroStatus, /*cardSeesHero=*/false);
  EndMoment(*card, moment);
}

// For a card that is out of the deck now, the hero's moment is a whole one of his own.
void PileArrivals::RunFinalMoment(const ItemPtr& card, TriggerTime moment) {
  card->UpdateStatus(moment);
  game_.FireSkills(*game_.player, card->GetStatus().list, nullptr, card);
  game_.TriggerUnit(*game_.player, moment);
  EndMoment(*card, moment);
  // Last, so that the next play cannot start until this card's skills, the hero's moment and
  // EndMoment are done.
  game_.Plays().CheckPlayNextCard(card);
}

// The hero's numbers include the sizes of the piles.
void PileArrivals::OnMoveCardEvent(const ItemList&, UnitType, AttributeType) {
  if (game_.player) game_.player->UpdateStatus();
}

void PileArrivals::OnDrawCardEndEvent(const ItemList& cards) {
  if (!IsFighting()) return;
  for (const ItemPtr& card : LastToFirst(cards)) RunHandMoment(card, OnSelf(TriggerState::DrawCard));
}

void PileArrivals::OnHandCardEndEvent(const ItemList& cards) {
  if (!CountLanded(AttributeType::HandingCard, cards.size())) return;
  for (const ItemPtr& card : LastToFirst(cards)) {
    // Reads the standing numbers, before RunHandMoment works out those for ToHand, so the
    // automatic play is announced ahead of the card's moment.
    if (card->GetStatus().Has(AttributeType::AutoPlayCard)) EventManager::AutoPlayCard(card);
    RunHandMoment(card, OnSelf(TriggerState::ToHand));
  }
  game_.CheckTurnEndTip();
}

void PileArrivals::OnDisCardEndEvent(const ItemPtr& card) {
  if (!CountLanded(AttributeType::DiscardingCard, 1)) return;
  constexpr TriggerTime kMoment = OnSelf(TriggerState::ToDiscard);
  Unit& hero = *game_.player;
  const Status heroStatus = hero.TriggerWithoutTarget(kMoment);
  StepHeroBuffs(heroStatus, kMoment);
  // The other units hear of the discard after the hero's buffs have stepped and before the card's
  // skills fire.
  for (Unit* other : CampManager::GetInstance()->GetAllUnitsExcept(&hero)) game_.TriggerUnit(*other, kMoment);
  FireMomentSkills(card, kMoment, heroStatus, /*cardSeesHero=*/true);

  // The hero's numbers for this moment decide, not the card's: ToDestroy sends the discarded card
  // on, unless CannotDestory is also there with a value other than 0.
  if (heroStatus.Has(AttributeType::ToDestroy) && heroStatus.GetInt(AttributeType::CannotDestory) == 0) {
    CardManager& piles = *CardManager::GetInstance();
    // The card already lies in the discard pile, so it is taken out before it moves on.
    // CheckPlayNextCard is left out on this path: the card has not reached its last pile, and
    // OnDestoryEndEvent makes that call when it does.
    piles.RemoveCardFrom(UnitType::DiscardCard, {card});
    piles.MoveCard({card}, UnitType::DiscardCard, AttributeType::ToDestroy, CardInsertOption::Random);
    AIManager::GetInstance()->UpdateEnemySkillIntent();
  } else {
    game_.Plays().CheckPlayNextCard(card);
  }
  EndMoment(*card, kMoment);
  // StepHeroBuffs swept once already; this sweep takes the buffs released since then, for instance
  // by the skills just fired.
  hero.RemoveReleasedBuff();
  game_.CheckTurnEndTip();
}

void PileArrivals::OnDestoryEndEvent(const ItemList& cards) {
  if (!CountLanded(AttributeType::DestroyingCard, cards.size())) return;
  for (const ItemPtr& card : LastToFirst(cards)) RunFinalMoment(card, OnSelf(TriggerState::ToDestory));
}

void PileArrivals::OnEquipCardEndEvent(const ItemList& cards) {
  if (!CountLanded(AttributeType::EquipingCard, cards.size())) return;
  for (const ItemPtr& card : LastToFirst(cards)) RunFinalMoment(card, OnSelf(TriggerState::ToEquip));
  const CardManager& piles = *CardManager::GetInstance();
  // Tested once for the whole batch. Equipping the last card in hand with 5 left in the library
  // fires NoHandCard; with an empty library it does not.
  if (game_.isPlayerTurn() && piles.handCards.empty() && !piles.libraryCards.empty()) {
    game_.TriggerUnit(*game_.player, OnSelf(TriggerState::NoHandCard));
  }
  game_.CheckTurnEndTip();
}

void PileArrivals::OnLibraryCardEndEvent(const ItemPtr& card) {
  if (!CountLanded(AttributeType::LibraryingCard, 1)) return;
  constexpr TriggerTime kMoment = OnSelf(TriggerState::ToLibrary);
  // Set first, so that it already names this card while the hero's moment is worked out and the
  // skills fire.
  game_.currentCard = card;
  const Status heroStatus = game_.player->TriggerWithoutTarget(kMoment);
  StepHeroBuffs(heroStatus, kMoment);
  FireMomentSkills(card, kMoment, heroStatus, /*cardSeesHero=*/true);
  EndMoment(*card, kMoment);
  game_.player->RemoveReleasedBuff();
  game_.CheckTurnEndTip();
  game_.Plays().CheckPlayNextCard(card);
}

void PileArrivals::OnSacrificeCardEndEvent(const ItemPtr& card) {
  if (!IsFighting()) return;
  // Only the hero has a moment here: the card's own skills and buffs are not run, and no in-flight
  // counter is lowered.
  game_.TriggerUnit(*game_.player, OnSelf(TriggerState::ToSacrifice));
  game_.Plays().CheckPlayNextCard(card);
}

}  // namespace tavrin
