/*
 * Takes a fingerprint of the run at each call and throws a RunFault when it stays the same too
 * long, when a battle drags on, or when cards or texts break a rule. Inspect does the checks for
 * stalls first, and the costlier look at piles and texts after them. In battle that look waits for
 * the player's move and is taken once for each new fingerprint. Whereabouts keeps no state and
 * only describes where the run stands.
 */
#include "dev/bot/watchdog.h"

#include <set>

#include <boost/container_hash/hash.hpp>

#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/text/lang.h"
#include "dev/battle_hands.h"
#include "dev/bot/run_report.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "screens/ui_run_screens.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kStallSeconds = 60;
constexpr int kLongestBattleTurns = 500;

const Scene* CurrentChapter() {
  return SceneManager::GetInstance() ? SceneManager::GetInstance()->GetCurrentScene() : nullptr;
}

// Changes whenever the run gets anywhere. Opening and closing screens is not getting anywhere.
std::size_t ProgressMark() {
  // With no chapter the stage's name is the whole mark, so a long stay on one such stage counts as
  // a stall.
  std::size_t mark = std::hash<std::string>()(CurrentStage().Name());
  const Scene* chapter = CurrentChapter();
  if (!chapter) return mark;
  const GameManager& game = *GameManager::GetInstance();
  const CardManager& piles = *CardManager::GetInstance();
  const BackPackManager& deck = *BackPackManager::GetInstance();
  boost::hash_combine(
      mark, std::tuple(chapter->levelIndex, game.gameState, game.curTurn, game.playedCardCount,
                       piles.handCards.size(), piles.libraryCards.size(), deck.GetItemDatas().size(),
                       deck.GetCoinCount(), UIRunScreens::GetInstance()->uiDialogs.size()));
  if (const UIItemPanel* list = UIManager::GetInstance()->uiItemPanel; list && !list->GetChosen().empty()) {
    // Picking cards in an open list changes none of the values above, so the number chosen is
    // mixed in to count as progress.
    boost::hash_combine(mark, list->GetChosen().size());
  }
  return mark;
}

void RequireTrueTexts() {
  for (const Text* text : CurrentStage().Root().GetAllActive<Text>()) {
    for (const std::string_view missing : {"Miss Value", "Empty Key"}) {
      if (text->GetText().find(missing) == std::string::npos) continue;
      throw RunFault(RunOutcome::Violation, fmt::format("{}/{} shows \"{}\"", text->GetNode().Parent()->name,
                                                        text->GetNode().name, text->GetText()));
    }
  }
}

void RequireTruePiles() {
  const CardManager& piles = *CardManager::GetInstance();
  // Holds addresses, not IDs: two cards with the same ID pass, while one object met twice is
  // reported, even within a single pile.
  std::set<const Item*> seen;
  for (const ItemList* pile : {&piles.libraryCards, &piles.handCards, &piles.discardCards,
                               &piles.equippedCards, &piles.sacrificeCards}) {
    for (const ItemPtr& card : *pile) {
      if (seen.insert(card.get()).second) continue;
      throw RunFault(RunOutcome::Violation, fmt::format("card {} lies in two places", card->ID));
    }
  }
  if (const std::string wrong = BattleHands::Discrepancy(); !wrong.empty())
    throw RunFault(RunOutcome::Violation, wrong);
}

}  // namespace

void Watchdog::Inspect(float seconds) {
  const std::size_t progress = ProgressMark();
  // The exchange stores the new mark and compares it with the old one. Calls 0.5 seconds apart
  // with marks A, A, A, B leave 0, 0.5, 1 and 0 here.
  sinceProgress_ = progress == std::exchange(progress_, progress) ? sinceProgress_ + seconds : 0;
  if (sinceProgress_ > kStallSeconds) throw RunFault(RunOutcome::Stall, "no progress for a minute");

  const GameManager* game = GameManager::GetInstance();
  if (!game) return;
  // A battle whose turns go on changing the mark never stalls by the test above, so it needs a
  // limit of its own. Turn 500 still passes, 501 does not.
  if (game->curTurn > kLongestBattleTurns) throw RunFault(RunOutcome::Stall, "the battle does not end");

  const bool inBattle = game->gameState != GameState::BattleEnd;
  // The order matters: outside the player's move the exchange is skipped, so the mark is not noted
  // as inspected and the next call on his move still looks. Out of battle nothing returns here,
  // and the texts are read on each call.
  if (inBattle && (!BattleHands::IsPlayersMove() || std::exchange(inspectedAt_, progress) == progress))
    return;
  if (inBattle) RequireTruePiles();
  RequireTrueTexts();
}

std::string Watchdog::Whereabouts() {
  const Scene* chapter = CurrentChapter();
  if (!chapter) return CurrentStage().Name();
  const GameManager& game = *GameManager::GetInstance();
  std::string where = fmt::format("{} step {}, deck {}, {} turn {}", chapter->sceneName, chapter->levelIndex,
                                  BackPackManager::GetInstance()->GetItemDatas().size() - 1,
                                  EnumName(game.gameState), game.curTurn);
  for (const Unit* unit : CampManager::GetInstance()->GetAllUnitsExcept(game.player)) {
    where += fmt::format(", {} {}", Lang::GetValue(unit->unitName),
                         unit->GetAttribute(AttributeType::HealthPoint));
  }
  if (chapter->eventDataID > 0) where += fmt::format(", last event {}", chapter->eventDataID);
  for (const Node* layer : {&UIManager::GetInstance()->popPanelT, &UIManager::GetInstance()->screenLayer}) {
    for (const Node& screen : layer->Children()) {
      if (screen.IsActive()) where += fmt::format(", [{}]", screen.name);
    }
  }
  return where;
}

}  // namespace tavrin
