// The first half of a card skill: which cards it may act on, and who chooses.
#include "battle/cards/card_skills.h"

#include <limits>

#include "battle/cards/card_manager.h"
#include "battle/cues.h"
#include "battle/game_manager.h"
#include "battle/skills/hits.h"
#include "battle/skills/skill_firing.h"
#include "core/events/event_manager.h"
#include "core/model/skill.h"
#include "core/model/utility.h"

namespace tavrin {
namespace {

// Works as a count because GetCardsFrom clamps it to the size of the list.
constexpr int kEveryCard = std::numeric_limits<int>::max();
// How a table asks for every card.
constexpr int kEveryCardInTables = 9999;

bool HeroDodges(Unit& hero, const Firing& firing) {
  // The hero does not dodge his own skills, nor does he roll when an attacker targets itself.
  if (&firing.attacker == firing.target || &firing.attacker == &hero) return false;
  // A copy, so the always-on effects added for this roll do not stay in the hero's basic status.
  Status status = hero.GetBasicStatus();
  Utility::AddStatusFromEffects(&status, hero.GetEffects(kAlwaysOn));
  return RollDodge(hero, status);
}

AttributeType DestinationOf(const Status& status, const Unit& hero) {
  using enum AttributeType;
  // The order is a ranking: with several entries the first one listed here wins, so ToDiscard
  // beats ToHand.
  for (const AttributeType destination : {ToDiscard, ToHand, ToLibrary, ToDestroy, ToEquip, ToPlay}) {
    if (!status.Has(destination)) continue;
    // A forbidden destruction ends the search with None; ToEquip and ToPlay are not tried in its
    // place.
    return destination == ToDestroy && hero.GetStatus().Has(CannotDestory) ? None : destination;
  }
  return None;
}

bool IsForbiddenDraw(const Firing& firing, AttributeType destination) {
  const Skill& skill = *firing.skill;
  // Only a plain draw is blocked, from the draw pile to the hand. Copying a card or letting the
  // player select one still works.
  return firing.attacker.GetStatus().Has(AttributeType::CannotDrawCard) &&
         skill.skillSelectType != SkillSelectType::Select &&
         firing.status.GetInt(AttributeType::CopyCard) == 0 && destination == AttributeType::ToHand &&
         skill.skillTargetType == UnitType::LibraryCard;
}

// The first rule that applies decides. With SelectCount 3 and a targetCount of 1, three cards are
// offered. Without SelectCount, a Select skill offers the whole pile, and otherwise a nonzero
// SkillTargetCount overrides the table.
int CandidateCount(const Skill& skill, const Status& status) {
  if (const int offered = status.GetInt(AttributeType::SelectCount); offered >= 1) return offered;
  if (skill.skillSelectType == SkillSelectType::Select) return kEveryCard;
  if (const int computed = status.GetInt(AttributeType::SkillTargetCount); computed != 0) return computed;
  return skill.targetCount == kEveryCardInTables ? kEveryCard : skill.targetCount;
}

// The copy beside the hero stays there: what leaves is a copy of the copy.
ItemList PlayerCardCandidates(const Skill& skill, int count, AttributeType destination) {
  const GameManager& game = *GameManager::GetInstance();
  const UnitView* widget = game.player->uiFightUnit;
  if (!game.playerCard || !widget || !widget->HasPlayerCard()) return {};
  // Wrapped in a list of one, so that the skill's ordinary filters apply to this card too.
  ItemList shown{game.playerCard};
  ItemList cards = CardManager::GetCardsFrom(shown, skill, count, skill.cardDrawOption);
  // With no destination the card stays where it is, so the skill acts on the shown card itself and
  // not on a clone.
  if (destination == AttributeType::None) return cards;
  for (ItemPtr& card : cards) {
    card = card->Clone();
    card->UpdateBasicStatus();
  }
  return cards;
}

// From here on the skill targets the pile in which the card lies.
ItemList CurrentCardCandidates(Skill& skill, const ItemPtr& owner) {
  // The card that carries the firing comes first; the current card stands in when there is none.
  const ItemPtr card = owner ? owner : GameManager::GetInstance()->currentCard;
  if (!card) return {};
  const CardAbilityType wanted = skill.targetCardAbilityType;
  if (wanted != CardAbilityType::All && wanted != card->cardAbilityType) return {};
  skill.skillTargetType = CardManager::GetInstance()->GetTargetCardType(card);
  return {card};
}

ItemList GatherCandidates(const Firing& firing, AttributeType destination) {
  Skill& skill = *firing.skill;
  const int count = CandidateCount(skill, firing.status);
  const ItemPtr& lastPlayed = GameManager::GetInstance()->lastPlayedCard;
  // The rules differ by target: PlayerCard and the piles apply the count and all filters,
  // CurrentCard checks the category alone, and PlayedCard takes the last played card as it is.
  switch (skill.skillTargetType) {
    case UnitType::PlayerCard: return PlayerCardCandidates(skill, count, destination);
    case UnitType::PlayedCard: return lastPlayed ? ItemList{lastPlayed} : ItemList();
    case UnitType::CurrentCard: return CurrentCardCandidates(skill, firing.card);
    default: return CardManager::GetInstance()->GetCards(skill, count, skill.cardDrawOption);
  }
}

}  // namespace

bool TargetsCards(UnitType targetType) {
  // Relies on the order of UnitType: a new card target has to be declared at or after CurrentCard
  // to be recognised.
  return targetType >= UnitType::CurrentCard && targetType != UnitType::PlayerDuplication1Card &&
         targetType != UnitType::PlayerDuplication2Card;
}

CardSkillOutcome FireCardSkill(const Firing& firing) {
  Unit& hero = *GameManager::GetInstance()->player;
  Skill& skill = *firing.skill;
  ShowAttackerEffectObject(skill.effectObjectOnSelf, hero);
  // Rolled after the effect is shown and before any card is gathered, so a dodged skill is still
  // seen but leaves LastSkillTargetCount unchanged.
  if (HeroDodges(hero, firing)) return CardSkillOutcome::Dodged;
  const AttributeType destination = DestinationOf(firing.status, hero);
  if (IsForbiddenDraw(firing, destination)) return CardSkillOutcome::Fizzled;

  const ItemList candidates = GatherCandidates(firing, destination);
  const auto count = static_cast<float>(candidates.size());
  // Stored before the test for an empty list, so a skill that finds no card leaves 0 and not the
  // count of an earlier one.
  hero.SetBasicAttribute(AttributeType::LastSkillTargetCount, count);
  if (&firing.attacker != &hero)
    firing.attacker.SetBasicAttribute(AttributeType::LastSkillTargetCount, count);
  if (candidates.empty()) return CardSkillOutcome::Fizzled;

  // There is nothing to choose when the skill wants at least as many cards as there are: a
  // targetCount of 3 with 2 candidates takes both at once. A nonzero FreeSelect leaves the choice
  // to the player.
  const bool takesThemAll =
      skill.targetCount >= std::ssize(candidates) && firing.status.GetInt(AttributeType::FreeSelect) == 0;
  if (takesThemAll) skill.skillSelectType = SkillSelectType::AutoTarget;

  if (skill.skillSelectType == SkillSelectType::Select) {
    EventManager::SelectCard(CardManager::SortCardsForUI(candidates), firing.skill, firing.status,
                             destination, CardUIOption::Battle);
  } else if (skill.skillSelectType == SkillSelectType::AutoTarget) {
    OnCardSelectedEvent(candidates, skill, firing.status, destination);
  }
  // Fired can also mean that the player has only been asked and the skill is yet to be carried
  // out.
  return CardSkillOutcome::Fired;
}

}  // namespace tavrin
