#pragma once

#include <deque>

#include "battle/cards/card_manager.h"
#include "battle/play/playing_card.h"
#include "battle/units/unit.h"
#include "engine/component.h"

namespace tavrin {

class GameManager;

// The options that a card offers at a moment, as the card and the hero stand now.
EffectList OfferedOptions(Item& card, TriggerTime moment);

// Takes a card from the hand to the order to move it: the queue of plays, payment, skills, the option
// prompt and the choice of a pile. A play is over only when the screen has flown the card there
// (PileArrivals), and the next one waits until then.
//
// Also plays the temporary copy that DoubleAttack makes, and keeps the copy beside a hero who has
// CopyPlayedCard.
class CardPlay : public Component {
 public:
  explicit CardPlay(GameManager& game) : game_(game) {}

  // Fires the option if it was taken. If a play was waiting for this answer, its card goes to a pile.
  void OnCardOptionsChosenEvent(const ItemPtr& card, const Status& optionsStatus, Unit* target, bool result);
  // Starts the next play if this is the card of the one in progress.
  void CheckPlayNextCard(const ItemPtr& card);
  // Asks about the options that equipped cards offer at this moment.
  void CheckEquippedCardsOptions(TriggerTime moment);
  // Holds the turn back until the hero's copy has been used, then removes it.
  void StartCopyCardWait();
  void OnCardActionEndEvent();
  bool HasTempCopy() const { return !tempCopies_.empty(); }
  // Forgets every play.
  void Reset();

  void OnEnable() override;

 private:
  struct Destination {
    AttributeType pile;
    CardInsertOption insertion;
  };

  void OnPlayCardEvent(const ItemPtr& card, Unit* target, bool consumeCardsToGainEnergy, bool isHeroSkill);
  void OnUseHeroSkillEvent();
  // Ends the play in progress, and starts the one that has waited longest.
  void PlayNextCard();
  void CopyAndPlay(PlayingCard play);
  void PlayCard(PlayingCard play);
  void Consume(const PlayingCard& play);
  // True if the play asks for a temporary copy.
  bool TriggerUseMoments(const ItemPtr& card);
  void Pay(const ItemPtr& card);
  void MakeTempCopy(const PlayingCard& play);
  bool IsTempCopy(const ItemPtr& card) const;
  void CountPlay(const Item& card, bool owesNoHandMoment);
  void SendToPile(const ItemPtr& card, Unit* target, const Status& takenOption = {});
  Destination DestinationOf(const Item& card, const Status& takenOption) const;
  bool AsksTwice(const Item& card) const;

  Routine WaitToPlayCard(ItemPtr card, Ref<Unit> target, Destination destination);
  Routine WaitToPlayTempCopyCard();
  Routine WaitPlayCopyCard();

  Unit& Hero() const;
  Status TriggerHero(TriggerState state) const;

  GameManager& game_;
  // Several when automatic plays are doubled in the midst of another. The first stays until it has been
  // played.
  std::deque<PlayingCard> tempCopies_;
  ItemList awaitingAnswer_;   // Played cards whose pile depends on an open question.
  bool isUsingCard_ = false;  // A UseCardEnd moment is due.
};

}  // namespace tavrin
