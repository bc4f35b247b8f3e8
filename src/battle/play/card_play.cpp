/*
 * Takes a card from the order to play it until it is sent to a pile. A play either waits in
 * playingCards or goes through CopyAndPlay to PlayCard, which runs the hero's moments, pays, and
 * queues the card's skills. SendToPile then settles the destination and leaves the move to a
 * routine that waits for the board, while a card that asks a question is sent only after the
 * answer. The next queued play begins when the current card has landed. Doubled cards add
 * temporary copies, which are played one after another before the queue goes on.
 */
#include "battle/play/card_play.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_pool.h"
#include "battle/units/ai_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

using enum AttributeType;

// Aimed cards that find their own enemy when they are played automatically.
constexpr int kSelfAimingCards[] = {22, 24, 37};
// Follows every play of a hero who copies his cards.
constexpr int kAfterCopySkillID = 751;

CardManager& Piles() { return *CardManager::GetInstance(); }

// Equipment offers its options from the bar, not as it is played.
bool AsksWhenPlayed(const Item& card) {
  return !card.optionsEffects.empty() && card.cardAbilityType != CardAbilityType::Equip;
}

Unit* RandomAttackableEnemy(const Unit& hero) {
  const UnitList enemies =
      Filtered(CampManager::GetInstance()->GetEnemyUnits(hero.GetCampID()),
               [](const Unit* enemy) { return !enemy->GetStatus().Has(CannotUnderAttack); });
  return ListExtension::GetRandom(enemies, SeedKey::None);
}

// A skill that fires once for each point of energy counts the energy before the card is paid for.
std::vector<Data> SkillsOf(Item& card, const Unit& hero) {
  card.UpdateStatus();
  std::vector<Data> skills = card.GetStatus().GetDataByType(DataType::Skill);
  for (Data& skill : skills) {
    // With 3 energy such an entry becomes a plain value of 3, and paying for the card no longer
    // changes it. The list is a copy, so the card keeps its own entry.
    if (skill.valueType != ValueType::SpecialValue || skill.ReferredAttribute() != Energy) continue;
    skill.valueType = ValueType::Value;
    skill.value = hero.GetAttribute(Energy);
  }
  return skills;
}

AttributeType AuthoredPileOf(const Item& card) {
  // The first match wins, so the order is a ranking. ToSacrifice leads, which lets Consume
  // overrule the card's usual pile by adding that one attribute.
  for (const AttributeType pile : {ToSacrifice, ToDestroy, ToHand, ToLibrary, ToDiscard, ToEquip}) {
    if (card.GetStatus().Has(pile)) return pile;
  }
  return None;
}

bool IsCountered(const Unit& hero) { return hero.GetStatus().GetAttributeValue(Counter) > 0; }

}  // namespace

EffectList OfferedOptions(Item& card, TriggerTime moment) {
  // Options are sifted by moment first, so the card's status is refreshed only if something is
  // due. An empty result means there is nothing to ask.
  const EffectList due =
      Filtered(card.optionsEffects, [&](const EffectPtr& effect) { return effect->triggerTime == moment; });
  if (due.empty()) return {};
  card.UpdateStatus();
  const Status status = card.GetStatusWithPlayerStatus();
  return Filtered(due, [&](const EffectPtr& effect) {
    return effect->triggerConditions.isTriggerConditionsSatisfied(&status, nullptr);
  });
}

void CardPlay::OnEnable() {
  Listen(EventManager::OnPlayCardEvent(), &CardPlay::OnPlayCardEvent);
  Listen(EventManager::OnCardOptionsChosenEvent(), &CardPlay::OnCardOptionsChosenEvent);
  Listen(EventManager::OnCardActionEndEvent(), &CardPlay::OnCardActionEndEvent);
  Listen(EventManager::OnUseHeroSkillEvent(), &CardPlay::OnUseHeroSkillEvent);
}

// Does not test for a missing hero. The event handlers that use it check game_.player first.
Unit& CardPlay::Hero() const { return *game_.player; }

Status CardPlay::TriggerHero(TriggerState state) const { return game_.TriggerUnit(Hero(), OnSelf(state)); }

void CardPlay::OnPlayCardEvent(const ItemPtr& card, Unit* target, bool consumeCardsToGainEnergy,
                               bool isHeroSkill) {
  if (!game_.player) return;
  PlayingCard play{card, target, consumeCardsToGainEnergy, isHeroSkill};
  const bool isBusy = HasTempCopy() || game_.playingCard || !game_.playingCards.empty();
  // A second card played while the first is under way waits its turn. Cards with AutoPlayCard, and
  // plays outside the player's turn, do not wait and take over playingCard at once.
  if (isBusy && game_.isPlayerTurn() && !card->GetStatus().Has(AutoPlayCard)) {
    game_.playingCards.push_back(std::move(play));
  } else {
    CopyAndPlay(std::move(play));
  }
}

void CardPlay::CheckPlayNextCard(const ItemPtr& card) {
  // An automatic play may have replaced playingCard, and then the landing of the earlier card
  // starts nothing. While temporary copies remain, WaitToPlayTempCopyCard is the one to go on.
  if (!HasTempCopy() && game_.playingCard && game_.playingCard->card == card) PlayNextCard();
}

void CardPlay::PlayNextCard() {
  // Cleared even if no play follows, or the next card would find the board busy and wait in the
  // queue for good.
  game_.playingCard.reset();
  if (game_.isWaitToBattleEnd || game_.playingCards.empty()) return;
  PlayingCard next = std::move(game_.playingCards.front());
  game_.playingCards.pop_front();
  CopyAndPlay(std::move(next));
}

void CardPlay::CopyAndPlay(PlayingCard play) {
  game_.playingCard = play;
  // Read before the play, whose moments could change it, and used again after it.
  const bool copies = Hero().basicStatus.Has(CopyPlayedCard);
  if (copies && play.card->GetStatus().GetInt(PlayedCardCannotBeCopy) == 0) {
    game_.playerCard = play.card->Clone();
    // The shown copy keeps just the buffs that cannot be removed, and its basic status is then
    // built anew from them.
    std::erase_if(game_.playerCard->buffs,
                  [](const BuffPtr& buff) { return buff->type != BuffType::CannotRemove; });
    game_.playerCard->UpdateBasicStatus();
    Hero().uiFightUnit->ShowPlayerCard(game_.playerCard);
  }

  PlayCard(std::move(play));

  if (!copies) return;
  Status afterCopy;
  afterCopy.AddData(Data::Command(DataType::Skill, kAfterCopySkillID, 1));
  EventManager::Status(afterCopy);
}

void CardPlay::PlayCard(PlayingCard play) {
  const ItemPtr& card = play.card;
  const bool isTempCopy = IsTempCopy(card);
  const bool isCountered = IsCountered(Hero());
  game_.saveLastAutoTargets = card->GetStatus().Has(AutoPlayCard);
  if (game_.saveLastAutoTargets && std::ranges::count(kSelfAimingCards, card->GetID()) > 0) {
    play.target = RandomAttackableEnemy(Hero());
  }

  if (!isTempCopy) {
    // WaitToPlayCard takes this one off again when it orders the move. Temporary copies belong to
    // no pile, are never moved, and so are not counted.
    ++game_.isWaitToPlayCardCount;
    // Looks before Piles().PlayCard takes the card, so a hand of just this card and an empty draw
    // pile mean that it is the last.
    if (Piles().libraryCards.empty() && Piles().handCards == ItemList{card}) game_.RunOutOfCards();
  }
  if (play.consumeCardsToGainEnergy) return Consume(play);

  // An empty draw pile is left out, as that case is running out of cards. A card with
  // CheckNoHandAfterFireSkill puts the moment off until CountPlay, when its skills have been
  // queued.
  const bool emptiesHand =
      !isTempCopy && game_.isPlayerTurn() && Piles().handCards.size() == 1 && !Piles().libraryCards.empty();
  const bool owesNoHandMoment = emptiesHand && card->GetStatus().Has(CheckNoHandAfterFireSkill);
  if (emptiesHand && !owesNoHandMoment) TriggerHero(TriggerState::NoHandCard);
  game_.lastPlayedCard = card;
  Piles().PlayCard(card);

  const bool isDoubled = !isCountered && TriggerUseMoments(card);
  // The order matters: the moments above may change the card's values, and Pay below lowers the
  // energy that some skills count.
  const std::vector<Data> skills = SkillsOf(*card, Hero());
  Pay(card);

  if (isCountered) {
    // A countered card is paid for and put away, but none of its skills fire and it does not count
    // as played.
    SendToPile(card, play.target);
    CampManager::GetInstance()->TriggerAllUnit(
        nullptr, nullptr, TriggerTime::When(UnitType::Anyone, TriggerState::TryToUseCard));
  } else {
    game_.FireSkills(Hero(), skills, play.target, card);
    if (isDoubled) MakeTempCopy(play);
    if (AsksWhenPlayed(*card)) {
      // Marks that a move is still owed. OnCardOptionsChosenEvent sends the card off when the
      // answer comes.
      if (!isTempCopy) awaitingAnswer_.push_back(card);
      game_.Pool().AskOption(card, play.target, /*answerMovesCard=*/!isTempCopy);
    } else if (!isTempCopy) {
      SendToPile(card, play.target);
    }
    if (!play.isHeroSkill) CountPlay(*card, owesNoHandMoment);
  }
  GameManager::Screen().UpdateCardsInfo();
}

void CardPlay::Consume(const PlayingCard& play) {
  game_.lastPlayedCard = play.card;
  Piles().PlayCard(play.card);
  const bool isCurse = play.card->GetCardAbilityType() == CardAbilityType::Curse;
  Hero().SetBasicAttribute(Energy, Hero().GetAttribute(Energy) + (isCurse ? 0 : 1));
  // Must be set before SendToPile, which settles the destination at once.
  play.card->GetStatus().SetAttribute(ToSacrifice, 1);
  SendToPile(play.card, play.target);
  Hero().ShowEnergy();
}

bool CardPlay::TriggerUseMoments(const ItemPtr& card) {
  // Tells OnCardActionEndEvent that a use is waiting for its UseCardEnd moment.
  isUsingCard_ = true;
  Piles().TriggerEquippedCards(OnSelf(TriggerState::UseCard));
  const bool mayDouble = !IsTempCopy(card) && card->GetCardAbilityType() != CardAbilityType::Equip;
  // For equipment and temporary copies the moment is not raised at all, so a copy cannot be
  // doubled again.
  const bool isDoubled = mayDouble && TriggerHero(TriggerState::UseNonEquipCard).Has(DoubleAttack);
  switch (card->GetCardRareType()) {
    case CardRareType::Normal: TriggerHero(TriggerState::UseNormalCard); break;
    case CardRareType::Advanced: TriggerHero(TriggerState::UseAdvanceCard); break;
    case CardRareType::Rarely: TriggerHero(TriggerState::UseRarelyCard); break;
    case CardRareType::Boss: break;
  }
  return isDoubled;
}

void CardPlay::Pay(const ItemPtr& card) {
  const bool isFree = IsTempCopy(card) || game_.gameState == GameState::BattleStart;
  const int cost = isFree ? 0 : std::max(card->GetStatusWithPlayerStatus().GetInt(CostEnergy), 0);
  const int energy = Hero().GetStatus().GetInt(Energy);
  // A cost of 3 with 2 energy leaves 0, and CountSpentEnergy then records the 2 really spent. The
  // energy is read beforehand for that comparison.
  Hero().SetBasicAttribute(Energy, static_cast<float>(std::max(energy - cost, 0)));
  Hero().ShowEnergy();
  game_.CountSpentEnergy(energy);
}

void CardPlay::MakeTempCopy(const PlayingCard& play) {
  const ItemPtr copy = play.card->Clone();
  copy->UpdateBasicStatus();
  tempCopies_.push_back({copy, play.target});
  // Only the first copy starts the routine. One added while it runs makes the size 2 and is picked
  // up by its loop.
  if (tempCopies_.size() == 1) StartRoutine(WaitToPlayTempCopyCard());
  EventManager::PlayTempCard(copy);
}

bool CardPlay::IsTempCopy(const ItemPtr& card) const {
  // Looking at the front is enough, since copies are played from there and stay there until the
  // board has settled after their play.
  return HasTempCopy() && tempCopies_.front().card == card;
}

void CardPlay::CountPlay(const Item& card, bool owesNoHandMoment) {
  // Raised before the moments below, so that they already see this play in the count.
  Hero().SetBasicAttribute(PlayedCardCount, static_cast<float>(++game_.playedCardCount));
  if (card.GetCardAbilityType() == CardAbilityType::Attack) TriggerHero(TriggerState::UseAttackCard);
  Piles().TriggerHandCards(OnSelf(TriggerState::UseCard));
  TriggerHero(TriggerState::UseCard);
  CampManager::GetInstance()->TriggerAllUnit(&Hero(), nullptr, OnSelf(TriggerState::UseCard));
  if (owesNoHandMoment) TriggerHero(TriggerState::NoHandCard);
}

void CardPlay::OnCardOptionsChosenEvent(const ItemPtr& card, const Status& optionsStatus, Unit* target,
                                        bool result) {
  if (!game_.player) return;
  if (result) game_.FireSkills(Hero(), optionsStatus.list, target, card);
  // Erasing makes sure the card is sent once: further answers, such as the second one under
  // DoubleChoice, find no entry. A refusal still sends the card, with an empty status in place of
  // the option.
  if (!optionsStatus.Has(TempCard) && std::erase(awaitingAnswer_, card) > 0) {
    SendToPile(card, target, result ? optionsStatus : Status());
  }
  Hero().ShowEnergy();
}

void CardPlay::SendToPile(const ItemPtr& card, Unit* target, const Status& takenOption) {
  // A prompt can outlive its battle, when the wait for a quiet board was given up.
  if (game_.gameState == GameState::BattleEnd) return;
  // Settled now, although the move comes later, so changes to the hero during the wait do not
  // alter it.
  const Destination destination = DestinationOf(*card, takenOption);
  if (destination.pile == ToEquip) Piles().GrantPassiveSkills(card);
  StartRoutine(WaitToPlayCard(card, target, destination));
}

CardPlay::Destination CardPlay::DestinationOf(const Item& card, const Status& takenOption) const {
  const Status& hero = Hero().GetStatus();
  AttributeType pile = AuthoredPileOf(card);
  if (pile == ToEquip && IsCountered(Hero())) pile = ToDiscard;
  if (takenOption.Has(ToDestroy)) pile = ToDestroy;
  if (pile == ToDiscard && (hero.Has(ReverseMode) || hero.Has(PlayedCardToLibrary))) pile = ToLibrary;
  // The rules build on one another, so their order counts. A card bound for ToDestroy that becomes
  // ToDiscard here has passed the ReverseMode rule already, and just the rule for Advanced cards
  // can still send it to the library.
  if (pile == ToDestroy && hero.Has(CannotDestory)) pile = ToDiscard;

  if (pile == ToDiscard && card.GetCardRareType() == CardRareType::Advanced &&
      hero.GetAttributeValue(AdvancedCardDiscardToLibrary) > 0) {
    return {ToLibrary, CardInsertOption::ToTheTop};
  }
  return {pile, card.GetStatus().Has(ToTheTop) ? CardInsertOption::ToTheTop : CardInsertOption::Random};
}

bool CardPlay::AsksTwice(const Item& card) const {
  return AsksWhenPlayed(card) && Hero().GetStatus().Has(DoubleChoice);
}

Routine CardPlay::WaitToPlayCard(ItemPtr card, Ref<Unit> target, Destination destination) {
  // At the start of a battle the cards are moved without waiting for one another's effects.
  if (game_.gameState != GameState::BattleStart) co_await game_.UntilIdle();
  if (AsksTwice(*card) && destination.pile != ToSacrifice) {
    game_.Pool().AskOption(card, target, /*answerMovesCard=*/false);
    co_await game_.UntilIdle();
  }

  // One of the card's own skills may have put it somewhere already.
  const bool isPutAway = Piles().GetTargetCardType(card) != UnitType::PlayedCard;
  if (!isPutAway) Piles().MoveCard({card}, UnitType::PlayedCard, destination.pile, destination.insertion);
  // Done even if the card was already put away. If a play were never taken off, UntilSettled would
  // not end and neither would the turn.
  game_.isWaitToPlayCardCount = std::max(game_.isWaitToPlayCardCount - 1, 0);
  if (destination.pile == ToSacrifice) GameManager::Screen().UpdateCardsInfo();
  AIManager::GetInstance()->UpdateEnemySkillIntent();
  game_.CheckTurnEndTip();
  if (!Hero().GetStatus().Has(Energy)) TriggerHero(TriggerState::NoEnergy);

  // No arrival will be reported for these.
  if (isPutAway || destination.pile == ToHand || destination.pile == None) CheckPlayNextCard(card);
}

Routine CardPlay::WaitToPlayTempCopyCard() {
  co_await game_.UntilSettled();
  while (HasTempCopy()) {
    const PlayingCard copy = tempCopies_.front();
    if (AsksTwice(*copy.card)) {
      game_.Pool().AskOption(copy.card, copy.target, /*answerMovesCard=*/false);
      co_await game_.UntilIdle();
    }
    // Calls PlayCard directly and not CopyAndPlay, so playingCard keeps the original and no copy
    // of the copy is shown.
    PlayCard(copy);
    co_await game_.UntilSettled();
    // Removed only now, because IsTempCopy must recognise the card during its play and the wait
    // that follows.
    tempCopies_.pop_front();
  }
  GameManager::Screen().CanPlayNextCard();
  // Every played card has landed by now, be it the original or an automatic play that took its place.
  PlayNextCard();
}

void CardPlay::OnUseHeroSkillEvent() {
  if (!game_.player) return;
  TriggerHero(TriggerState::UseHeroSkill);
  if (Hero().basicStatus.Has(CopyPlayedCard)) StartCopyCardWait();
}

void CardPlay::StartCopyCardWait() { StartRoutine(WaitPlayCopyCard()); }

Routine CardPlay::WaitPlayCopyCard() {
  // Remembered so that a newer copy, made during the wait, is not hidden in its place.
  const ItemPtr copy = game_.playerCard;
  co_await game_.UntilSettled();
  if (game_.playerCard == copy) Hero().uiFightUnit->ShowPlayerCard(nullptr);
  // Hiding the copy may itself have set something moving.
  if (!game_.IsBoardSettled()) co_await game_.UntilSettled();
  // Must be cleared before the TurnPass below, which does nothing but note the press while the
  // flag is set.
  game_.isTurnExchange = false;
  // Only now may he act, so only now are his controls offered and his cards lit.
  GameManager::Screen().CanPlayNextCard();
  game_.CheckTurnEndTip();
  if (game_.isTurnButtonPressed) game_.TurnPass();
}

void CardPlay::CheckEquippedCardsOptions(TriggerTime moment) {
  for (const ItemPtr& card : Piles().equippedCards) {
    // Equipment with no option due at this moment is neither shown as triggered nor asked about.
    if (OfferedOptions(*card, moment).empty()) continue;
    if (card->uiEquip) card->uiEquip->Trigger();
    // No play waits for this answer, so the card stays put.
    game_.Pool().AskOption(card, nullptr, /*answerMovesCard=*/true);
  }
}

void CardPlay::OnCardActionEndEvent() {
  // The exchange clears the flag as it reads it, so one use gives one UseCardEnd even if several
  // actions end after it.
  if (game_.gameState == GameState::BattleEnd || !std::exchange(isUsingCard_, false)) return;
  for (const ItemPtr& card : LastToFirst(Piles().handCards)) {
    if (card->cardAbilityType != CardAbilityType::Equip) card->TriggerBuff(OnSelf(TriggerState::UseCardEnd));
  }
}

void CardPlay::Reset() {
  // Comes before the counter is cleared. A move left waiting would otherwise lower the count of
  // the next battle and send a card of the old one.
  StopAllRoutines();
  tempCopies_.clear();
  awaitingAnswer_.clear();
  isUsingCard_ = false;
  game_.playingCard.reset();
  game_.playingCards.clear();
  game_.isWaitToPlayCardCount = 0;
  game_.lastPlayedCard = nullptr;
  game_.currentCard = nullptr;
}

}  // namespace tavrin
