/*
 * Takes the place of the run's screens with plain fields. The show calls and OnResultEvent fill
 * them, RunScenario::Settle polls offersPath, offersWalkOn, choice and dialogs to learn that the
 * player is wanted, and the scenario's answering methods clear them as they raise the reply
 * through EventManager. Lists such as gained, endings and results grow for as long as the
 * component lives, so a test can check a whole stretch of play afterwards.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "run/deck/back_pack_manager.h"
#include "run/dialogs/dialog_db.h"
#include "run/menu_screens.h"
#include "run/run_screens.h"
#include "run/score/score.h"
#include "run/score_uploader.h"

namespace tavrin {

// Stands in for every screen of the run. It notes what it is asked to show, and a test answers for it.
class ScriptedRunScreens : public Component,
                           public PathScreens,
                           public DialogScreens,
                           public DeckScreens,
                           public ShopScreens,
                           public SceneLoader,
                           public EndScreens,
                           public ScoreUploader {
 public:
  // RunScenario::Pick unpacks this by position, so the order of the fields matters.
  struct CardChoice {
    ItemList cards;
    int count;
    CardUIOption option;
  };
  // Borrows the dialog, whose address is also its identity when it is closed. RunScenario::Say
  // moves the page on.
  struct OpenDialog {
    const Dialog* dialog;
    size_t page = 0;
  };
  struct Ending {
    std::string how;
    std::vector<Score> scores;
    int totalPoint;
  };

  // What waits for the player.
  bool offersPath = false;
  bool offersWalkOn = false;
  std::optional<CardChoice> choice;
  // In order of opening; RunScenario reads and answers the first.
  std::vector<OpenDialog> dialogs;

  ItemList shelf;
  int funds = 0;
  std::vector<ItemList> gained;
  std::vector<Ending> endings;
  ItemList unlocked;
  std::vector<std::pair<int, std::string>> uploads;
  std::vector<ResultEvent> results;
  // Holds Settle back while a scene is on its way. Nothing here lowers it: the scene definition of
  // RunScenario adds a new ScriptedRunScreens, which starts with false.
  bool isLoading = false;

  void ShowPath(Scene&) override {}
  void ShowNextPathChoose() override { offersPath = true; }
  void ChoosePath(LevelType levelType) override { EventManager::PathChoose(levelType, -1); }

  void CreateDialogPanel(Dialog& dialog) override {
    dialog.state = DialogState::Talked;
    dialogs.push_back({&dialog});
  }
  void CloseDialogPanel(const Dialog& dialog) override {
    // Compares addresses, so two dialogs of equal content stay apart, and closing one that is not
    // open changes nothing.
    std::erase_if(dialogs, [&](const OpenDialog& open) { return open.dialog == &dialog; });
  }

  void ShowCoin(int, int) override {}
  void ShowRewardCards(const ItemList& cards) override { gained.push_back(cards); }
  // Nothing flies here, but CheckDeath must still follow the removal, so a routine calls it a
  // frame later, when the caller has long returned.
  void ShowRemoveCards(const ItemList&) override { StartRoutine(FlyAway()); }
  void OnSelectCardOptionEvent(const ItemList& cards, int count, CardUIOption option) override {
    choice = {cards, count, option};
  }
  void ChangeMoveCount(int) override {}

  void CreateShopPanel(const ItemList& items) override { shelf = items; }
  void CreateDeathShopPanel(const ItemList& items) override { shelf = items; }
  void BuyEnd(const ItemPtr& card) override { shelf.push_back(card); }
  void UpdateShopCardsCost(int allCount) override { funds = allCount; }
  void ShowPaymentReturnButton() override {}

  void CreateLoadingPanel(const std::string& sceneName) override {
    // The exchange lets the first request through and drops repeated ones, so a scene is not
    // loaded twice.
    if (!std::exchange(isLoading, true)) Engine::Current().LoadScene(sceneName);
  }

  void OnGameFinish(const std::vector<Score>& scores, int total) override {
    endings.push_back({"GameFinish", scores, total});
  }
  void OnKillDeath(const std::vector<Score>& scores, int total) override {
    endings.push_back({"KillDeath", scores, total});
  }
  void OnGameOver(const std::vector<Score>& scores, int total) override {
    endings.push_back({"GameOver", scores, total});
  }
  void CreateUnlockPanel(const ItemList& cards) override { unlocked = cards; }
  void OnUnlockUnitEvent() override {}
  void SentScore(int score, const std::string& time) override { uploads.emplace_back(score, time); }

  // Set by TranferPlayerToBoss, until the scenario has played the fade.
  bool isFading = false;

 protected:
  void OnEnable() override { Listen(EventManager::OnResultEvent(), &ScriptedRunScreens::OnResultEvent); }

 private:
  void OnResultEvent(ResultEvent result, int) {
    // Noted before any reaction, so ChoosePathAfterCardMove stands in results ahead of the
    // ChoosePath that it sets off below.
    results.push_back(result);
    if (result == ResultEvent::ShowJumpOver) offersWalkOn = true;
    if (result == ResultEvent::TranferPlayerToBoss) isFading = true;
    // No card movement has to be awaited, so the path is asked for at once.
    if (result == ResultEvent::ChoosePathAfterCardMove) EventManager::ResultEvent(ResultEvent::ChoosePath, 0);
  }

  static Routine FlyAway() {
    co_await NextFrame();
    BackPackManager::GetInstance()->CheckDeath();
  }
};

}  // namespace tavrin
