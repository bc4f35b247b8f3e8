/*
 * Puts a sandboxed game at chosen points of a run without playing up to them, by calling the
 * managers directly. The seed and modifiers are set before the archive is created, so that the new
 * run starts with them. The waits throw if their state does not come about.
 */
#include "dev/road.h"

#include "core/random/random_manager.h"
#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr int kFirstHero = 86;

}  // namespace

void StandAtFirstFork(Sandbox& game, std::vector<AttributeUIData> modifiers) {
  RandomManager::GetInstance()->CreateRandomSeed();
  ArchiveManager::GetInstance()->SetAttributeData(std::move(modifiers));
  ArchiveManager::GetInstance()->CreateNewArchive(ArchiveType::Player, kFirstHero, 1, 1);
  const std::string& chapter = SceneDB::LoadDB().scenes.front().sceneName;
  game.Await("the first chapter", [&chapter] { return CurrentStage().Name() == chapter; });

  // The scene has been built, but has not yet had its first frame.
  SceneManager::GetInstance()->GetCurrentScene()->levelIndex = 0;
  game.Reach("PathNormalMonster");
  game.Run(0.5f);
}

void HoldCoins(Sandbox& game, int coins) {
  BackPackManager& deck = *BackPackManager::GetInstance();
  // SetCoin is given the difference, not the new total: with 30 coins held and 100 wanted it gets
  // 70, and the other way round -70.
  deck.SetCoin(coins - deck.GetCoinCount());
  AwaitFlights(game);
}

void AwaitFlights(Sandbox& game) {
  game.Await("the end of the flights", [] { return UIManager::GetInstance()->moveCount == 0; });
}

ItemList SomeCards(int count) {
  const ItemList all = BackPackManager::GetItemsByFilter(BackPackManager::GetInstance()->GetAllItems(), "");
  ItemList cards;
  // The index wraps, so with 5 cards in the list a count of 7 takes 0 to 4 and then 0 and 1.
  for (int i = 0; i < count; ++i) cards.push_back(FreshCopy(*all[i % all.size()]));
  return cards;
}

}  // namespace tavrin
