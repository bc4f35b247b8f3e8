/*
 * Plays the screen's part in a battle. Card moves announced through EventManager become Fly
 * routines, which wait and then raise the end event that belongs to the destination; the last one
 * down also raises CardActionEnd. Selections and yes-or-no prompts are stored until Choose, Answer
 * or AutoChooseUI replies, and cards in flight do not land before that. The counter flights_ and
 * the stored questions together decide what HaveCardMove tells the battle.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/game_manager.h"
#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/model/skill.h"

// A battle screen without widgets: it takes notes, and keeps the screen's side of the contract.
namespace tavrin {

// Keeps what a test may want to read of a unit and ignores the rest. HasPlayerCard follows the
// last ShowPlayerCard, so showing null makes it false again.
class NotingUnitView : public UnitView {
 public:
  std::vector<std::string> numbers;  // Floating texts, each as "3 9E0200".
  std::vector<std::string> lines;    // What the unit said.
  ItemPtr playerCard;

  void ShowDamage(const std::string& info, std::string_view color) override {
    numbers.push_back(info + " " + std::string(color));
  }
  void ShowDialog(const std::string& text, bool) override { lines.push_back(text); }
  void ShowPlayerCard(const ItemPtr& card) override { playerCard = card; }
  bool HasPlayerCard() const override { return playerCard != nullptr; }

  void PlayerInit() override {}
  void DeathInit() override {}
  void SetShown(bool) override {}
  void SetBarAlpha(float) override {}
  void SetCanSelect(bool, bool) override {}
  void DisablePointerArea() override {}
  void Dismiss() override {}
  void ShowHPBar(float, float, bool) override {}
  void ShowDefense() override {}
  void ShowEnergy() override {}
  void UpdateBuffs() override {}
  void BuffTrigger(int) override {}
  void BuffTimesTrigger(int) override {}
  void ShowBuffHint(const std::string&, const Sprite&) override {}
  void ShowIntent(const Intent&, bool) override {}
  void HideDialog() override {}
  void UpdatePlayerCard() override {}
};

// Each announced move lands after a short flight. Questions stay open until the test answers them.
class ScriptedScreen : public Component, public BattleScreen {
 public:
  struct Choice {
    ItemList cards;
    SkillPtr skill;
    Status status;
    AttributeType destination;
  };
  struct Prompt {
    ItemPtr card;
    Status options;
    Ref<Unit> target;
  };

  float flightSeconds = 0.1f;
  // Holds one selection, and a newer one replaces it; prompts queue up instead.
  std::optional<Choice> choice;
  std::deque<Prompt> prompts;
  std::string equipTimes;

  bool IsAsking() const { return choice || !prompts.empty(); }

  // Needs an open choice, since an empty optional is dereferenced without a check.
  void Choose(const ItemList& cards) {
    // Taken out before the event is raised, so a handler that asks for another selection does not
    // have it wiped afterwards.
    const Choice asked = *std::exchange(choice, std::nullopt);
    EventManager::CardSelected(cards, asked.skill, asked.status, asked.destination, CardUIOption::Battle);
    // Cards chosen to be copied stay where they are, so they make no flight. For the others the
    // skill's target type tells where they come from.
    if (!asked.status.Has(AttributeType::CopyCard))
      OnMoveCard(cards, asked.skill->skillTargetType, asked.destination);
  }

  // Answers the oldest prompt, and throws if there is none. It leaves the queue before the event,
  // so a handler may add new ones.
  void Answer(bool yes) {
    const Prompt asked = prompts.at(0);
    prompts.pop_front();
    EventManager::CardOptionsChosen(asked.card, asked.options, asked.target, yes);
  }

  void AutoChooseUI() override {
    if (choice) {
      // Never takes more than is offered: a target count of 3 with 2 cards gives 2. The list
      // passed on is a copy, so it outlives the choice that Choose empties.
      const auto count = std::min<std::ptrdiff_t>(choice->skill->targetCount, std::ssize(choice->cards));
      Choose({choice->cards.begin(), choice->cards.begin() + count});
    }
    if (!prompts.empty()) Answer(false);
  }

  // An open question counts as movement even when no card is in the air.
  bool HaveCardMove() const override { return flights_ > 0 || IsAsking(); }
  bool HavePlayedCards() const override { return false; }
  bool HavePlayableCard() const override { return true; }
  UnitView& CreateUIUnit(Unit&) override { return GetNode().AddChild("Unit").Add<NotingUnitView>(); }
  void UpdateEquipTimes(const ItemPtr&, const std::string& times) override { equipTimes = times; }

  void OnBattleStart() override {}
  void OnTurnStart(Unit&) override {}
  void CanPlayNextCard() override {}
  void TurnEndHint(bool) override {}
  void DisableButtonPass() override {}
  void ShowCardsCount() override {}
  void UpdateCardsInfo() override {}
  void RefreshHandCards() override {}
  void ShowHeroSkillCount(int) override {}
  void SetEnergyIcon(Unit&) override {}

  void OnEnable() override {
    Listen(EventManager::OnMoveCardEvent(), &ScriptedScreen::OnMoveCard);
    Listen(EventManager::OnAutoPlayCardEvent(), [this](const ItemPtr& card) { PlayAll({card}); });
    Listen(EventManager::OnAutoPlayCardWhenBattleStart(), &ScriptedScreen::PlayAll);
    Listen(EventManager::OnSelectCardEvent(),
           [this](const ItemList& cards, const SkillPtr& skill, const Status& status,
                  AttributeType destination, CardUIOption) { choice = {cards, skill, status, destination}; });
    Listen(EventManager::OnCardOptionsEvent(),
           [this](const ItemPtr& card, const Status& options, Unit* target) {
             prompts.push_back({card, options, target});
           });
    Listen(EventManager::OnBattleEndEvent(), [this] {
      // Stopped routines never reach their own decrement, so the counter is set to zero by hand;
      // otherwise HaveCardMove would stay true.
      StopAllRoutines();
      flights_ = 0;
      choice.reset();
    });
  }

 private:
  void PlayAll(const ItemList& cards) { OnMoveCard(cards, UnitType::HandCard, AttributeType::ToPlay); }

  void OnMoveCard(const ItemList& cards, UnitType from, AttributeType destination) {
    // Cards that go to the hand from the hand or from play have no way to travel, so they raise
    // neither HandCardEnd nor CardActionEnd.
    const bool staysInHand =
        destination == AttributeType::ToHand && (from == UnitType::PlayedCard || from == UnitType::HandCard);
    if (!cards.empty() && !staysInHand) StartRoutine(Fly(cards, destination));
  }

  // Takes the list by value because the routine outlives the call; a reference would dangle after
  // the first wait.
  Routine Fly(ItemList cards, AttributeType destination) {
    ++flights_;
    // Waits at least once, then looks again after each further flight time. With 0.1 seconds and a
    // question answered after 0.25, the cards land at about 0.3.
    do {
      co_await Seconds(flightSeconds);
    } while (GameManager::GetInstance()->isSkillMultiplyDelay || IsAsking());

    // Hand, destroy and equip report the list as a whole, the destinations in the loop card by
    // card: three discarded cards raise DisCardEnd three times.
    if (destination == AttributeType::ToHand) EventManager::HandCardEnd(cards);
    if (destination == AttributeType::ToDestroy) EventManager::DestoryCardEnd(cards);
    if (destination == AttributeType::ToEquip) EventManager::EquipCardEnd(cards);
    for (const ItemPtr& card : cards) {
      if (destination == AttributeType::ToDiscard) EventManager::DisCardEnd(card);
      if (destination == AttributeType::ToLibrary) EventManager::LibraryCardEnd(card);
      if (destination == AttributeType::ToSacrifice) EventManager::SacrificeCardEnd(card);
      if (destination == AttributeType::ToPlay) EventManager::PlayCard(card, nullptr, false, false);
    }
    // Of two overlapping flights the first brings the count from 2 to 1 in silence, and the second
    // raises the event. The count drops after the landing events, so their handlers still see
    // cards moving.
    if (--flights_ == 0) EventManager::CardActionEnd();
  }

  int flights_ = 0;
};

}  // namespace tavrin
