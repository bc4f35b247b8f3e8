/*
 * Plays the hero's turns by greedy scoring, one action per call of Move. Plays takes a fresh
 * Outlook of foes and piles, scores the hand cards in cards of life and sorts them by worth per
 * energy. Move then takes the first one that can be played, or else uses the hero skill, burns a
 * card for energy or ends the turn. Cards that could not be played are kept in refused_ and passed
 * over until the state is reset.
 */
#include "dev/bot/tactics.h"

#include <algorithm>
#include <cstdio>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/model/skill_db.h"
#include "dev/battle_hands.h"
#include "dev/bot/card_sense.h"

namespace tavrin {
namespace {

using enum AttributeType;

constexpr int kPatienceInTurns = 20;
constexpr int kMostMovesInATurn = 40;
constexpr int kMostHeroSkillsInATurn = 2;
constexpr float kWorthOfSpareBlock = 0.35f;
constexpr float kWorthOfAKill = 2;
constexpr float kWorthOfWinning = 100;
constexpr float kWorthOfRoom = 1.1f;
constexpr int kRoomForADraw = 2;

// "6" or "3x2"; an intent without an attack may show its block instead.
float ThreatOf(const Unit& foe) {
  if (foe.selectedSkillIndex < 0 || foe.selectedSkillIndex >= foe.skillStatus.Count()) return 0;
  const Skill* skill = SkillDB::LoadDB().GetSkillByID(foe.skillStatus.At(foe.selectedSkillIndex).ID);
  if (!skill || skill->skillTargetType == UnitType::Self || skill->skillTargetType == UnitType::Teammate)
    return 0;
  int damage = 0;
  int times = 1;
  // "3x2" gives 3 * 2 = 6, "6" leaves times at 1, and text that does not start with a number
  // leaves the damage at 0.
  std::sscanf(foe.intentNumber.c_str(), "%d%*[^0-9]%d", &damage, &times);
  return static_cast<float>(damage * times);
}

// The board as the hero sees it.
class Outlook {
 public:
  Outlook() {
    for (Unit* foe : CampManager::GetInstance()->GetEnemyUnits(hero.GetCampID())) {
      if (!foe->IsAlive()) continue;
      unblocked += ThreatOf(*foe);
      foes.push_back(foe);
      // bossDeath counts as an attacker and a target but not here, so killing the last other foe
      // still scores as winning.
      if (foe != GameManager::GetInstance()->bossDeath) healthLeft += foe->GetAttribute(HealthPoint);
    }
    unblocked = std::max(0.f, unblocked - hero.GetAttribute(Defense));
  }

  float WorthOfBlow(const Unit& foe, float damage) const {
    if (damage <= 0) return 0;
    if (&foe == GameManager::GetInstance()->bossDeath) return 0.3f * kWorthOfDamage * damage;
    const float health = foe.GetAttribute(HealthPoint);
    // Against a total of 12, 6 damage is worth 3.6 * 1.15 = 4.14; against 40 only 3.76.
    const float toKill = health + foe.GetAttribute(Defense);
    // The weakest first: fewer foes strike less.
    if (damage < toKill) return kWorthOfDamage * damage * (1 + 0.3f * damage / toKill);
    if (health >= healthLeft) return kWorthOfWinning;
    // Damage beyond the kill earns nothing, but the foe's strike is spared. With 8 health, 2
    // Defense and a threat of 5 this gives 6 + 2 + 5 = 13.
    return kWorthOfDamage * toKill + kWorthOfAKill + ThreatOf(foe);
  }

  // Leaves out the damage to a single target.
  float WorthOf(const CardReading& card) const {
    constexpr float kLongFight = 50;
    // Block up to the threat counts in full, or threefold in danger, and the rest at 0.35. With 7
    // unblocked, 10 block is worth 8.05, or 22.05 in danger.
    const float needed = std::min(card.block, unblocked);
    const bool inDanger = unblocked + 2 >= static_cast<float>(piles.GetLifeCount());
    const bool canFollowUp = hero.GetAttribute(Energy) > static_cast<float>(card.cost);
    // Lasting effects need a fight long enough to pay off: 25 health left among the foes halves
    // them, 65 or more gives the full 1.3.
    float worth = needed * (inDanger ? 3 : 1) + kWorthOfSpareBlock * (card.block - needed) +
                  std::min<float>(card.cardsHealed, piles.discardCards.size()) + card.cardsGained +
                  card.cardsDrawn * (canFollowUp ? 1 : 0.6f) + 2 * card.energy +
                  card.lasting * std::min(1.3f, healthLeft / kLongFight);
    for (const Unit* foe : foes) worth += WorthOfBlow(*foe, card.areaDamage);
    return worth;
  }

  const Unit& hero = *GameManager::GetInstance()->player;
  const CardManager& piles = *CardManager::GetInstance();
  UnitList foes;
  float unblocked = 0;
  float healthLeft = 0;
};

}  // namespace

// Best first, whether or not the hero can pay.
std::vector<Tactics::Play> Tactics::Plays(const BattleHands& hands) const {
  const Outlook outlook;
  UnitList reachable = outlook.foes;
  std::erase_if(reachable, [&](const Unit* foe) { return !hands.CanAimAt(*foe); });

  // A hand of poor cards must be cleared, or no better ones can be drawn.
  const auto room = outlook.hero.GetStatus().GetInt(MaxHandCard) - std::ssize(outlook.piles.handCards);
  const float worthOfRoom = room < kRoomForADraw && !outlook.piles.libraryCards.empty() ? kWorthOfRoom : 0;

  std::vector<Play> plays;
  const ItemPtr heroCard = BattleHands::HeroCard();
  for (const ItemPtr& card : outlook.piles.handCards) {
    const bool isAimed = card->GetSelectType() == SelectType::Unit;
    if (std::ranges::count(refused_, card) > 0 || (isAimed && reachable.empty())) continue;
    const CardReading reading = ReadCard(*card, &outlook.hero.GetStatus());
    // The 1 taken off stands for the card itself, which leaves the hand. In a crowded hand
    // worthOfRoom outweighs it by 0.1, so even a card that brings nothing passes Move's test for
    // positive worth.
    Play play{card, nullptr, reading.cost, outlook.WorthOf(reading) - 1 + worthOfRoom, card == heroCard};
    if (isAimed) {
      // A card without damage is aimed as if it did 1, or all foes would score 0 and the first
      // would be taken.
      play.target = std::ranges::max(reachable, {}, [&](const Unit* foe) {
        return outlook.WorthOfBlow(*foe, std::max(reading.damage, 1.f));
      });
      play.worth += outlook.WorthOfBlow(*play.target, reading.damage);
    } else {
      play.worth += kWorthOfDamage * reading.damage;
    }
    // In a stalemate anything is better than more of the same.
    if (turn_ > kPatienceInTurns) play.worth = 1 + reading.damage + reading.areaDamage;
    plays.push_back(std::move(play));
  }
  // Worth 3 at cost 0 gives 6 and beats worth 4 at cost 1, which gives 2.67. Without the half,
  // free cards would divide by zero.
  std::ranges::stable_sort(plays, std::greater(),
                           [](const Play& play) { return play.worth / (play.cost + 0.5f); });
  return plays;
}

// Gives up the poorest card when one more energy would pay for a good one.
bool Tactics::BurnForEnergy(BattleHands& hands, const std::vector<Play>& plays) {
  constexpr float kWorthBurningFor = 2;
  const int energy = GameManager::GetInstance()->player->GetStatus().GetInt(Energy);
  const auto wanted = std::ranges::find_if(
      plays, [&](const Play& play) { return play.cost == energy + 1 && play.worth > kWorthBurningFor; });
  if (wanted == plays.end() || wanted->card == plays.back().card) return false;
  const ItemPtr& fuel = plays.back().card;
  if (!BattleHands::CanConsume(fuel)) return false;
  // Even a refusal returns true: the turn goes on, and the next call of Plays leaves this card
  // out.
  if (!hands.Consume(fuel)) refused_.push_back(fuel);
  return true;
}

void Tactics::Move(BattleHands& hands, bool mayPlayTheLastCard) {
  const int turn = GameManager::GetInstance()->curTurn;
  if (turn != turn_) *this = {};
  turn_ = turn;

  const bool mayAct =
      ++moves_ <= kMostMovesInATurn && (mayPlayTheLastCard || CardManager::GetInstance()->GetLifeCount() > 1);
  // When no more actions are allowed the list stays empty, so BurnForEnergy finds nothing and the
  // turn ends.
  const std::vector<Play> plays = mayAct ? Plays(hands) : std::vector<Play>();
  const auto best = std::ranges::find_if(plays, [](const Play& play) {
    return play.worth > 0 &&
           (play.isHeroCard ? BattleHands::CanFireHeroCard() : BattleHands::CanPlay(play.card));
  });
  if (best != plays.end()) {
    const bool played =
        best->isHeroCard ? hands.FireHeroCard(best->target) : hands.Play(best->card, best->target);
    if (!played) refused_.push_back(best->card);
  } else if (mayAct && BattleHands::CanUseHeroSkill() && heroSkillUses_++ < kMostHeroSkillsInATurn) {
    hands.UseHeroSkill();
  } else if (!BurnForEnergy(hands, plays)) {
    hands.EndTurn();
    *this = {};
  }
}

}  // namespace tavrin
