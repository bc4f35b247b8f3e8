// The second half of a card skill: what is done to the chosen cards.
#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/cards/card_manager.h"
#include "battle/cards/card_skills.h"
#include "battle/game_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/model/skill.h"
#include "core/random/list_extension.h"

namespace tavrin {
namespace {

constexpr std::string_view kHandIsFull = "PopupDesc2";
constexpr std::string_view kLibraryIsEmpty = "PopupDesc3";
constexpr std::string_view kLibraryIsThin = "PopupDesc4";
constexpr int kThinLibrary = 4;

// The chance is drawn only for an always-on buff; for others the test stops before using up a
// random number.
bool PassesChance(const Buff& buff) { return buff.applyTime == kAlwaysOn && DrawChance(buff.applyChance); }

// Carries out one skill on one set of chosen cards. It holds the skill and status by reference, so
// both must outlive it, and it needs a current player.
class CardChoice {
 public:
  CardChoice(const Skill& skill, const Status& status, AttributeType destination)
      : game_(*GameManager::GetInstance()),
        piles_(*CardManager::GetInstance()),
        hero_(*game_.player),
        skill_(skill),
        status_(status),
        source_(skill.skillTargetType),
        destination_(destination) {}

  void CarryOut(ItemList chosen) {
    // ChangeCardToSelectCard exchanges the whole pile, so the room left in the present hand does
    // not limit it.
    if (!Asks(AttributeType::ChangeCardToSelectCard)) FitToHand(chosen);
    if (Asks(AttributeType::ExceptSelectedCard) && source_ == UnitType::HandCard) {
      // The choice is turned round: with 2 cards chosen from a hand of 5, the other 3 are acted
      // on.
      chosen = Filtered(piles_.handCards, [&](const ItemPtr& card) { return !Contains(chosen, card); });
    }
    // Stored after trimming and turning round, and before the skills fired below, which can then
    // read the final count.
    hero_.SetBasicAttribute(AttributeType::LastSkillTargetCount, static_cast<float>(chosen.size()));

    // A sweep finds its own cards in the piles, and neither enchants them nor fires the status's
    // skills.
    if (Asks(AttributeType::SameCard) || Asks(AttributeType::SameCategoryCard)) return Sweep(chosen);

    const ItemList cards = CardsToActOn(chosen);
    Enchant(cards);
    if (destination_ == AttributeType::None) {
      GameManager::Screen().UpdateCardsInfo();
    } else {
      Move(cards, chosen);
      // Hand and library are the hero's life, so with none left the follow-up skills are not
      // fired.
      if (piles_.GetLifeCount() == 0) return game_.RunOutOfCards();
    }
    game_.FireSkills(hero_, status_.list, nullptr, game_.lastPlayedCard);
  }

 private:
  bool Asks(AttributeType flag) const { return status_.Has(flag); }
  bool IsLoss() const {
    return destination_ == AttributeType::ToDiscard || destination_ == AttributeType::ToDestroy;
  }

  // Keeps the first cards that fit: with MaxHandCard 10 and 8 in hand, 4 cards are cut to 2. A
  // hand over its limit gives negative room, which is raised to 0 before resizing.
  void FitToHand(ItemList& cards) {
    if (destination_ != AttributeType::ToHand) return;
    const auto room = hero_.GetStatus().GetInt(AttributeType::MaxHandCard) - std::ssize(piles_.handCards);
    if (std::ssize(cards) <= room) return;
    cards.resize(std::max<std::ptrdiff_t>(room, 0));
    hero_.Say(kHandIsFull);
  }

  // Must run before the cards are removed, as it subtracts them itself: 9 cards less 5 leaves 4,
  // which counts as thin. A library that was already empty draws no remark.
  void WarnOfThinLibrary(const ItemList& leaving) {
    if (piles_.libraryCards.empty()) return;
    const auto left = std::ssize(piles_.libraryCards) - std::ssize(leaving);
    if (left <= kThinLibrary) hero_.Say(left == 0 ? kLibraryIsEmpty : kLibraryIsThin);
  }

  // The chosen cards themselves, or the new ones that the skill makes of them.
  ItemList CardsToActOn(const ItemList& chosen) const {
    // The later flags win: ChangeCardToEpicCard overrides ChangeCardToSameType, which overrides
    // CopyCard.
    ItemList cards = Asks(AttributeType::CopyCard) ? Copies(chosen) : chosen;
    if (Asks(AttributeType::ChangeCardToSameType)) cards = OthersOfSameType(chosen);
    if (Asks(AttributeType::ChangeCardToEpicCard)) cards = RareCards(static_cast<int>(chosen.size()));
    return cards;
  }

  ItemList Copies(const ItemList& chosen) const {
    ItemList copies;
    // The value of CopyCard is the number of sets: 2 with cards A and B gives A, B, A, B.
    for (int set = 0; set < status_.GetInt(AttributeType::CopyCard); ++set) {
      for (const ItemPtr& card : chosen) {
        if (ItemPtr copy = NewCard(card->ID, &hero_)) copies.push_back(std::move(copy));
      }
    }
    return copies;
  }

  ItemPtr CloneForHero(const Item& card) const {
    ItemPtr clone = card.Clone();
    clone->UpdateBasicStatus(&hero_);
    return clone;
  }

  ItemList OthersOfSameType(const ItemList& chosen) const {
    ItemList others;
    for (const ItemPtr& card : chosen) {
      const ItemList pool = piles_.GetCardsByCategory(UnitType::AvailableCards, card->cardAbilityType);
      const ItemPtr pick = ListExtension::GetRandom(pool, SkillSeedKey(skill_.ID));
      // A category with nothing to offer yields no card, so the result can be shorter than the
      // choice.
      if (pick) others.push_back(CloneForHero(*pick));
    }
    return others;
  }

  ItemList RareCards(int count) const {
    const ItemList pool = Filtered(piles_.allAvailableCards, [](const ItemPtr& card) {
      return card->GetCardRareType() == CardRareType::Rarely && !card->cannotRandom;
    });
    ItemList cards = ListExtension::GetRandom(pool, count, SkillSeedKey(skill_.ID), /*canRepeat=*/true);
    // With repeats allowed one pool card can come up twice. Cloning each makes them separate cards
    // and leaves the pool's own untouched.
    for (ItemPtr& card : cards) card = CloneForHero(*card);
    return cards;
  }

  void Enchant(const ItemList& cards) const {
    for (const Data& entry : status_.list) {
      // Here the entry's value names the buff type to remove. Removal comes before the new buffs,
      // or it could strip one just added.
      if (!entry.Is(AttributeType::RemoveBuff) || entry.value <= 0) continue;
      for (const ItemPtr& card : cards) card->RemoveBuffType(BuffType{static_cast<int>(entry.value)});
    }
    for (const ItemPtr& card : cards) {
      if (skill_.applyOnlyOneRandomBuff) {
        AddOneRandomBuff(*card);
        continue;
      }
      for (const BuffPtr& buff : skill_.buffList) {
        // The chance is drawn anew for each card and each buff.
        if (PassesChance(*buff)) card->AddBuff(*buff, status_.unit);
      }
    }
  }

  void AddOneRandomBuff(Item& card) const {
    const BuffPtr buff = ListExtension::GetRandom(skill_.buffList, SeedKey::None);
    // A buff that fails its chance is not replaced by another pick; the card then gets none.
    if (!buff || !PassesChance(*buff)) return;
    const auto replacementID = static_cast<int>(buff->GetAttribute(AttributeType::ReplaceCard));
    if (ItemPtr replacement = replacementID > 0 ? NewCard(replacementID) : nullptr) {
      card.SetReplaceItem(std::move(replacement));
    }
    card.AddBuff(*buff, status_.unit);
  }

  void Move(const ItemList& cards, const ItemList& chosen) {
    if (!Asks(AttributeType::CopyCard)) {
      if (source_ == UnitType::LibraryCard && destination_ != AttributeType::ToLibrary)
        WarnOfThinLibrary(cards);
      // Copies skip this step, so the originals stay where they are.
      piles_.RemoveCardFrom(source_, cards);
    }
    if (!ReplacePile(cards)) Deliver(cards, chosen);

    const auto count = static_cast<float>(cards.size());
    const bool comesFromLife = source_ == UnitType::HandCard || source_ == UnitType::LibraryCard;
    // Numbers appear only when life changes: 3 cards from library to discard show as 3 damage, 2
    // from discard to library as 2 healing. A move from hand to library shows nothing.
    if (comesFromLife && IsLoss()) hero_.ShowDamage(count, kDamageColor);
    if (!comesFromLife && destination_ == AttributeType::ToLibrary) hero_.ShowDamage(count, kHealingColor);
  }

  // True if the skill is one that exchanges the destination's whole content.
  bool ReplacePile(const ItemList& cards) {
    // When the player chooses, the same-type and epic changes go through Deliver instead and leave
    // the rest of the pile alone.
    const bool isAutomatic = skill_.skillSelectType != SkillSelectType::Select;
    const bool bySameType = isAutomatic && Asks(AttributeType::ChangeCardToSameType);
    const bool byRare = isAutomatic && Asks(AttributeType::ChangeCardToEpicCard);
    if (!bySameType && !byRare && !Asks(AttributeType::ChangeCardToSelectCard)) return false;

    piles_.ChangeCard(cards, destination_);
    if (destination_ == AttributeType::ToHand) GameManager::Screen().RefreshHandCards();
    GameManager::Screen().UpdateCardsInfo();
    return true;
  }

  void Deliver(const ItemList& cards, const ItemList& chosen) {
    const CardInsertOption insertion = InsertOptionOf(status_);
    if (Asks(AttributeType::CopyCard)) {
      // Copies are new cards, so they are moved as if from the available cards, wherever the
      // originals lie.
      piles_.MoveCard(cards, UnitType::AvailableCards, destination_, insertion);
    } else if (skill_.skillSelectType == SkillSelectType::Select) {
      // The window in which the player chose the cards flies them itself.
      piles_.MoveCard(cards, source_, destination_, insertion, /*sendEvent=*/false);
    } else {
      piles_.MoveCard(cards, source_, destination_, insertion);
      const bool isDraw = source_ == UnitType::LibraryCard && destination_ == AttributeType::ToHand;
      if (isDraw) EventManager::DrawCardEnd(chosen);
    }
  }

  // Moves every card that is like a chosen one, wherever it lies.
  void Sweep(const ItemList& chosen) {
    if (destination_ == AttributeType::None) return;
    // The pile that is the destination is not swept, as its cards are already there. Discarded
    // cards are not life: destroying 2 from the library, 1 from the hand and 4 from the discard
    // pile shows 3 damage.
    if (destination_ != AttributeType::ToDiscard) SweepPile(UnitType::DiscardCard, chosen);
    size_t lost = 0;
    if (destination_ != AttributeType::ToLibrary) lost += SweepPile(UnitType::LibraryCard, chosen);
    if (destination_ != AttributeType::ToHand) lost += SweepPile(UnitType::HandCard, chosen);
    if (IsLoss()) hero_.ShowDamage(static_cast<float>(lost), kDamageColor);
    if (piles_.GetLifeCount() == 0) game_.RunOutOfCards();
  }

  size_t SweepPile(UnitType pile, const ItemList& chosen) {
    ItemList matches;
    for (const ItemPtr& model : chosen) {
      const ItemList alike = Asks(AttributeType::SameCategoryCard)
                                 ? piles_.GetCardsByCategory(pile, model->GetCardAbilityType())
                                 : piles_.GetCardsByID(pile, model->GetID());
      // Two chosen cards of one kind match the same cards, so those already found are left out.
      Append(matches, Filtered(alike, [&](const ItemPtr& card) { return !Contains(matches, card); }));
    }
    // An empty list is not fitted: with a hand over its limit the hero would say it is full though
    // nothing was to move.
    if (!matches.empty()) FitToHand(matches);
    if (matches.empty()) return 0;
    if (pile == UnitType::LibraryCard) WarnOfThinLibrary(matches);
    piles_.RemoveCardFrom(pile, matches);
    piles_.MoveCard(matches, pile, destination_, CardInsertOption::Random);
    return matches.size();
  }

  GameManager& game_;
  CardManager& piles_;
  Unit& hero_;
  const Skill& skill_;
  const Status& status_;
  UnitType source_;
  AttributeType destination_;
};

}  // namespace

void OnCardSelectedEvent(ItemList cards, const Skill& skill, const Status& skillStatus,
                         AttributeType destination) {
  // The temporary lasts until CarryOut returns, so the references it holds stay valid throughout.
  CardChoice(skill, skillStatus, destination).CarryOut(std::move(cards));
}

}  // namespace tavrin
