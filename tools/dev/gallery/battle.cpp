/*
 * Stages battles and takes the gallery's pictures of them. Most scenes begin with OpenBattle,
 * which sets up a skirmish between named figures and waits for the player's move. Helpers then
 * deal cards, add buffs or ask questions directly in the game's managers, while BattleHands plays
 * by pointer. Settle lets the game come to rest before a still picture, and the short runs after
 * an Await catch a passing effect. The helpers reach the battle through its singletons, so they
 * work only while one is open.
 */
#include <algorithm>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit_view.h"
#include "battle_screen/cards/ui_fight_item.h"
#include "battle_screen/ui_battle_manager.h"
#include "battle_screen/units/ui_fight_unit.h"
#include "core/events/event_manager.h"
#include "core/model/item_db.h"
#include "core/model/skill_db.h"
#include "core/text/text_manager.h"
#include "dev/battle_hands.h"
#include "dev/bot/wayfarer.h"
#include "dev/gallery/gallery.h"
#include "dev/skirmish.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using enum AttributeType;

CardManager& Piles() { return *CardManager::GetInstance(); }
Unit& Hero() { return *GameManager::GetInstance()->player; }
Unit& Foe(int index) { return *CampManager::GetInstance()->GetEnemyUnits(Hero().GetCampID()).at(index); }

// Scenes name the art they want to show, and the first unit in the table that wears it stands in
// the fight.
int UnitWithFigure(std::string_view figure) {
  for (const UnitTemplate& unit : UnitDB::LoadDB().units) {
    if (unit.figure.name == figure) return unit.ID;
  }
  throw std::runtime_error(fmt::format("no unit has the figure {}", figure));
}

// The first few cards of the table that suit.
std::vector<int> CardsWhere(const std::function<bool(const Item&)>& suits, std::size_t count) {
  std::vector<int> IDs;
  for (const Item& card : ItemDB::LoadDB().items) {
    // Fewer than `count` may come back if the table runs out, but never none, since that throws
    // below.
    if (IDs.size() < count && card.itemType == ItemType::Card && suits(card)) IDs.push_back(card.ID);
  }
  if (IDs.empty()) throw std::runtime_error("no card suits the picture");
  return IDs;
}

std::vector<int> CardsOf(CardAbilityType category, std::size_t count) {
  return CardsWhere([category](const Item& card) { return card.cardAbilityType == category; }, count);
}

// Deals attack, defence and skill in turn, so that any hand shows them all.
std::vector<int> MixedDeck() {
  constexpr std::size_t kEach = 8;
  const std::vector<int> kinds[] = {CardsOf(CardAbilityType::Attack, kEach),
                                    CardsOf(CardAbilityType::Defense, kEach),
                                    CardsOf(CardAbilityType::Skill, kEach)};
  std::vector<int> deck;
  for (std::size_t i = 0; i < kEach; ++i) {
    // A kind with fewer than eight cards starts over: with five, the sixth round takes the first
    // card again. CardsWhere never returns an empty list, so the remainder is always defined.
    for (const std::vector<int>& kind : kinds) deck.push_back(kind[i % kind.size()]);
  }
  return deck;
}

ItemList NewCards(const std::vector<int>& IDs) {
  ItemList cards;
  for (const int ID : IDs) cards.push_back(NewCard(ID, &Hero()));
  return cards;
}

void Give(const std::vector<int>& IDs, AttributeType destination) {
  // The cards are new and lie in no pile yet, so nothing has to be removed first. Scenes that deal
  // to the hand count on finding the new card at its back.
  Piles().MoveCard(NewCards(IDs), UnitType::AvailableCards, destination, CardInsertOption::ToTheBottom);
}

// Puts some of the game's buffs on a unit.
void Afflict(Unit& unit, BuffType type, std::size_t count) {
  for (const Skill& skill : SkillDB::LoadDB().skills) {
    for (const BuffPtr& buff : skill.buffList) {
      // The count is a total that includes the buffs already on the unit: with one there and a
      // count of 2, the loop stops once the unit holds two.
      if (unit.buffs.size() >= count || !buff->isDisplay || buff->type != type) continue;
      // Cloned because the number of times is changed next, and the buff in the skill table must
      // stay as it is.
      const BuffPtr stacked = buff->Clone();
      stacked->times = 2;
      unit.AddBuff(*stacked, Hero().GetStatus());
    }
  }
}

void Block(Unit& unit, float amount) {
  unit.SetBasicAttribute(Defense, amount);
  // The attribute alone is only the number; the view is told separately to show it.
  unit.ShowDefense();
}

void AskFor(const ItemList& cards, UnitType pile, int count) {
  // The question comes from a skill made up on the spot, so the picture does not depend on finding
  // a card that asks it.
  const auto skill = std::make_shared<Skill>();
  skill->skillSelectType = SkillSelectType::Select;
  skill->skillTargetType = pile;
  skill->targetCount = count;
  EventManager::SelectCard(cards, skill, {}, None, CardUIOption::Battle);
}

void Settle(Sandbox& game) {
  game.Await("the player's move", BattleHands::IsPlayersMove);
  // The move can be the player's while things are still in motion, so they get a little longer to
  // come to rest.
  game.Run(1.5f);
}

Sandbox& OpenBattle(Gallery& gallery, std::string landscape, std::string_view hero,
                    std::initializer_list<std::string_view> foes) {
  Sandbox& game = gallery.NewGame();
  SkirmishSetup setup{.heroID = UnitWithFigure(hero), .deck = MixedDeck(), .landscape = std::move(landscape)};
  for (const std::string_view foe : foes) setup.foes.push_back(UnitWithFigure(foe));
  Skirmish& skirmish = Skirmish::Open(game.GetEngine(), setup);
  game.Step();
  skirmish.Fight();
  Settle(game);
  return game;
}

ItemPtr AimedCard() {
  const auto card = std::ranges::find_if(Piles().handCards, [](const ItemPtr& held) {
    // Only a card that is aimed at a unit and can be played now will do, since the scenes go on to
    // drag it onto a foe.
    return held->GetSelectType() == SelectType::Unit && BattleHands::CanPlay(held);
  });
  if (card == Piles().handCards.end()) throw std::runtime_error("the hand has no card to aim");
  return *card;
}

void ShootATurn(Gallery& gallery) {
  Sandbox& game =
      OpenBattle(gallery, "gleanings", "hero/warden", {"enemy/tithe_rat", "enemy/rook", "enemy/bristleback"});
  BattleHands hands(game);
  Give(CardsOf(CardAbilityType::Equip, 2), ToEquip);
  Give(CardsOf(CardAbilityType::Attack, 3), ToDiscard);
  Afflict(Hero(), BuffType::Buff, 2);
  Afflict(Foe(1), BuffType::DeBuff, 2);
  Block(Hero(), 8);
  Block(Foe(2), 5);
  Settle(game);
  gallery.Shoot("battle_at_rest");

  // Lifted but not let go, so the picture is taken in the middle of the aim; the release below
  // plays the card.
  hands.Lift(AimedCard(), &Foe(2));
  game.Run(1);
  gallery.Shoot("battle_aiming");
  game.Release();
  game.Leave();
  // Waits for the number itself instead of a fixed time, as the moment of the blow depends on the
  // animation. Settling first would miss it.
  game.Await("the blow", [&] { return game.FindNode("FloatingTexts/Damage") != nullptr; });
  game.Run(0.1f);
  gallery.Shoot("battle_blow");
  Settle(game);

  game.Hover(Foe(1).uiFightUnit->GetNode());
  game.Run(0.5f);
  gallery.Shoot("battle_unit_tooltip");

  // The tooltip explains keywords, so a card without them would leave nothing to show.
  const auto hasKeywords = [](const Item& card) {
    return card.cardAbilityType == CardAbilityType::Attack &&
           !TextManager::Getkeys(TextManager::GetUnReplaceDesc(card)).empty();
  };
  Give(CardsWhere(hasKeywords, 1), ToHand);
  Settle(game);
  hands.Inspect(Piles().handCards.back());
  game.Run(0.5f);
  gallery.Shoot("battle_card_tooltip");
  game.Leave();

  // A list of its own holds the card, so it stays alive and can be handed on after it has left the
  // hand.
  const ItemList burnt{Piles().handCards[1]};
  // Taken out of the hand first, because MoveCard is told only where the card comes from. Without
  // this step the card could lie in two places.
  Piles().RemoveCardFrom(UnitType::HandCard, burnt);
  Piles().MoveCard(burnt, UnitType::HandCard, ToDestroy, CardInsertOption::Random);
  game.Await("the fire", [&] { return game.FindNode("BattleCard/Fire") != nullptr; });
  game.Run(0.25f);
  gallery.Shoot("battle_burning");
}

void ShootQuestions(Gallery& gallery) {
  Sandbox& game = OpenBattle(gallery, "bellmere", "hero/herbalist", {"enemy/bog_toad", "enemy/drowned_monk"});
  BattleHands hands(game);
  AskFor(Piles().handCards, UnitType::HandCard, 2);
  hands.Pick(Piles().handCards[0]);
  // The hand must hold at least four cards here.
  hands.Pick(Piles().handCards[3]);
  game.Run(1);
  gallery.Shoot("battle_choosing");
  hands.Confirm();

  // A card that asks for one card of the hand, played for real, so that it waits while the player chooses.
  const auto asksForOneOfTheHand = [](const Item& card) {
    // Equipment is left out, and so are cards aimed at a unit, because the card is played below
    // without a target.
    if (card.cardAbilityType == CardAbilityType::Equip || card.GetSelectType() == SelectType::Unit)
      return false;
    return std::ranges::any_of(card.GetBasicSkills(), [](const Data& entry) {
      const Skill* skill = SkillDB::LoadDB().GetSkillByID(entry.ID);
      // An entry may name a skill that the table lacks, so the lookup is tested before use.
      return skill && skill->skillTargetType == UnitType::HandCard &&
             skill->skillSelectType == SkillSelectType::Select && skill->targetCount == 1;
    });
  };
  Give(CardsWhere(asksForOneOfTheHand, 1), ToHand);
  Settle(game);
  // The card just dealt lies at the back of the hand.
  hands.Play(Piles().handCards.back());
  game.Await("the choice", BattleHands::IsAsking);
  game.Run(1);
  gallery.Shoot("battle_choosing_for_a_card");
  // With a card picked, so that the enlarged one is seen beside the row.
  hands.Pick(Piles().handCards.front());
  game.Run(1);
  hands.Inspect(Piles().handCards.back());
  game.Run(0.5f);
  gallery.Shoot("battle_choosing_hovered");
  game.Leave();
  // Answers the question so that the waiting card can finish; otherwise the next Settle would wait
  // for a move that does not come.
  hands.Answer();
  Settle(game);

  // These cards are new and belong to no pile, so they are offered as available cards and not as
  // part of the hand.
  AskFor(NewCards(CardsWhere([](const Item& card) { return card.cardRareType == CardRareType::Rarely; }, 3)),
         UnitType::AvailableCards, 1);
  game.Run(1);
  gallery.Shoot("battle_offer");
  hands.Answer();

  const auto asks = [](const Item& card) {
    return !card.optionsEffects.empty() && card.cardAbilityType != CardAbilityType::Equip;
  };
  Give(CardsWhere(asks, 1), ToHand);
  Settle(game);
  // The predicate does not rule out aimed cards, so a target is given in case this one needs it.
  hands.Play(Piles().handCards.back(), &Foe(0));
  game.Await("the prompt", BattleHands::IsAsking);
  game.Run(1.2f);
  gallery.Shoot("battle_option");
}

// The first fight of a real run, with the starting deck and the run's own bar above it.
void ShootAFirstFight(Gallery& gallery) {
  Sandbox& game = gallery.NewGame();
  Wayfarer wayfarer(game, game.Options().seed);
  // Level 0 and no modifiers: SetOut leaves both at their defaults and goes straight to the start.
  wayfarer.SetOut(UnitWithFigure("hero/warden"), 0, 0);
  // Both a test and a step: each time the fight has not begun, the wayfarer makes one more move.
  // The panel is looked for first, so that he does not start playing the battle that is to be
  // photographed.
  const auto hasBegun = [&] {
    const bool inBattle = game.FindNode("FightPanel") != nullptr;
    if (!inBattle) wayfarer.Act();
    return inBattle;
  };
  game.Await("the first fight", hasBegun, 180);
  game.Leave();
  game.Await("the player's move", BattleHands::IsPlayersMove);
  gallery.Shoot("battle_first_turn");
}

void ShootTheDeath(Gallery& gallery) {
  Sandbox& game = OpenBattle(gallery, "tallow_stair", "hero/chandler", {"enemy/drip", "boss/candle_queen"});
  // Fills the hand up to ten: four cards held means six more. The hand must hold fewer than ten,
  // since a count of 0 finds no card and throws.
  Give(CardsOf(CardAbilityType::Attack, 10 - Piles().handCards.size()), ToHand);
  CampManager::GetInstance()->CreateDeath();
  Settle(game);
  Hero().Say("PopupDesc12");
  game.Run(0.5f);
  gallery.Shoot("battle_with_the_death");

  // Numbers rise from the hero while he speaks, and a buff's name from the Death under his health.
  for (const float blow : {4.f, 12.f}) Hero().ShowDamage(blow, kDamageColor);
  Unit& death = *CampManager::GetInstance()->bossDeath;
  // One more than the Death has now, so that a new buff is added whatever it started with.
  Afflict(death, BuffType::Buff, death.buffs.size() + 1);
  game.Run(0.35f);
  gallery.Shoot("battle_rising_numbers");
}

// The cards that stand beside a hero: the copy of his last play, and a card he kept back to fire as his
// skill.
void ShootTheHerosCards(Gallery& gallery) {
  {
    // The inner block ends the use of this game and its hands before the second OpenBattle asks
    // the gallery for a new one.
    Sandbox& game = OpenBattle(gallery, "gleanings", "hero/mummer", {"enemy/tithe_rat", "enemy/rook"});
    BattleHands hands(game);
    hands.Play(AimedCard(), &Foe(0));
    Settle(game);
    const auto copies = UIBattleManager::GetInstance()->hub.cardCanvas.GetAllActive<UIFightItem>();
    // Fails here with a clear message, as the front of an empty list must not be read below.
    if (copies.empty()) throw std::runtime_error("no copy stands beside the hero");
    game.Hover(copies.front()->GetNode());
    game.Run(0.5f);
    gallery.Shoot("battle_copied_card");
  }
  Sandbox& game = OpenBattle(gallery, "tallow_stair", "hero/chandler", {"enemy/drip", "enemy/drip"});
  BattleHands hands(game);
  // Set by hand, so that the next card consumed is kept beside the hero instead of spent. The view
  // is given the same 3 on its own, since it is not part of the attributes.
  Hero().SetBasicAttributes({{ChangeCardToHeroSkill, 1}, {HeroSkillEnergy, 3}});
  UIBattleManager::GetInstance()->ShowHeroSkillCount(3);
  hands.Consume(AimedCard());
  Settle(game);
  gallery.Shoot("battle_kept_card");
  const ItemPtr kept = BattleHands::HeroCard();
  game.Hover(kept->uiFightItem->GetNode());
  game.Run(0.5f);
  gallery.Shoot("battle_kept_card_hovered");
  game.Leave();
  // The drag is made step by step, so that it can be photographed before the release. Both points
  // are read without a test, so the card and the foe must be within reach.
  const Vec2 start = *game.PointOn(kept->uiFightItem->GetNode());
  game.MoveTo(start);
  game.Press();
  game.Glide(*game.PointOn(static_cast<const UIFightUnit&>(*Foe(1).uiFightUnit).uiUnitTrigger));
  game.Run(0.5f);
  gallery.Shoot("battle_kept_card_aiming");
  game.Release();
  game.Leave();
  Settle(game);

  // Makes sure that the discard pile has a card to burn.
  Give(CardsOf(CardAbilityType::Attack, 3), ToDiscard);
  Settle(game);
  const ItemList burnt{Piles().discardCards.front()};
  // The same two steps as for a card burnt from the hand: out of its pile, then on to its
  // destruction.
  Piles().RemoveCardFrom(UnitType::DiscardCard, burnt);
  Piles().MoveCard(burnt, UnitType::DiscardCard, ToDestroy, CardInsertOption::Random);
  game.Await("the fire", [&] { return game.FindNode("BattleCard/Fire") != nullptr; });
  game.Run(0.25f);
  gallery.Shoot("battle_burning_a_discard");
}

}  // namespace

// Each scene starts from a new game of its own, so none relies on what the one before it left
// behind.
void ShootBattles(Gallery& gallery) {
  ShootAFirstFight(gallery);
  ShootATurn(gallery);
  ShootQuestions(gallery);
  ShootTheDeath(gallery);
  ShootTheHerosCards(gallery);
}

}  // namespace tavrin
