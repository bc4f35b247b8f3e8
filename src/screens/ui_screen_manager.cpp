/*
 * Opens the menu, setup, settings, history, score and loading screens on the hub, mostly through
 * short calls that open a window and fill it. On the main hub the constructor builds the menu,
 * elsewhere a settings button. The hub's state ties scores and loading together: once it is
 * Loading, the score events are ignored and no second load starts. Loading itself runs in two
 * steps, a halt at once and then a routine that waits for flights before it changes the scene.
 */
#include "screens/ui_screen_manager.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_view.h"
#include "battle_screen/ui_battle_manager.h"
#include "core/random/list_extension.h"
#include "core/text/lang.h"
#include "presentation/audio/audio_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/achievements/ui_achieve_panel.h"
#include "screens/challenge_screens.h"
#include "screens/help/ui_game_help.h"
#include "screens/history/ui_history.h"
#include "screens/keyboard/ui_environment_panel.h"
#include "screens/keyboard/ui_hotkey_panel.h"
#include "screens/loading/clear_scene.h"
#include "screens/loading/ui_loading.h"
#include "screens/menu/ui_main_panel.h"
#include "screens/menu/ui_select.h"
#include "screens/notices/ui_notices.h"
#include "screens/score/ui_score_panel.h"
#include "screens/settings/ui_option.h"
#include "screens/setup/ui_attribute_choose.h"
#include "screens/setup/ui_game_choose.h"
#include "screens/unlock/ui_unlock.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// How far the winner walks on while the score fades in, in world units.
constexpr float kLastWalk = 19.2f;

// Leaves nothing of a battle running behind the loading screen.
void HaltBattle() {
  auto* game = GameManager::GetInstance();
  // With no player the reset is skipped, but moving cards are still stopped. `player` is read
  // again below rather than kept from before the reset.
  if (game->player) game->ResetBattle(true);
  UIBattleManager::GetInstance()->StopMoveCard();
  if (game->player && game->player->uiFightUnit) game->player->uiFightUnit->HideDialog();
}

}  // namespace

UIScreenManager::UIScreenManager(UIManager& uiManager) : hub(uiManager) {
  // uiMainPanel is built on the main hub alone, which is why the methods below test it before use.
  if (hub.isMain) {
    uiMainPanel = &hub.hudLayer.AddChild("MainMenu").Fill().Add<UIMainPanel>(*this);
  } else {
    UIButton& settings = AddIconButton(hub.publicInfoT, "Settings", Sprite{"icon/gold/cog"},
                                       [this] { CreateOptionPanel(false); });
    settings.GetNode().Pin(kRight, {-16, 2});
    // The button joins those of the battle screen, so UIBattleManager has to exist before this
    // constructor runs on a hub that is not the main one.
    UIBattleManager::GetInstance()->buttons.emplace_back(&settings);
  }
}

void UIScreenManager::LoadMain() {
  if (uiMainPanel) uiMainPanel->Init();
}

void UIScreenManager::ClearMainPanel() {
  if (uiMainPanel) uiMainPanel->GetNode().SetActive(false);
}

void UIScreenManager::CreateNewGameOption(ArchiveType archiveType) {
  // A run in progress brings up UISelect, which is given the wanted type, in place of the setup.
  if (ArchiveManager::GetInstance()->IsRunInProgress()) {
    hub.Open<UISelect>("Abandon", true, archiveType);
  } else {
    CreateSetup(archiveType);
  }
}

void UIScreenManager::CreateSetup(ArchiveType archiveType) {
  if (archiveType == ArchiveType::Challenge) {
    CreateUIChallenge();
    return;
  }
  uiGameChoose = &hub.Open<UIGameChoose>("Setup", true, archiveType);
  uiGameChoose->Init();
}

void UIScreenManager::CreateUIChallenge() {
  auto* challenge = Find<ChallengeScreens>();
  // Tested before the menu's buttons go off, or a scene without challenge screens would be left
  // with a dead menu and nothing opened.
  if (!challenge) return;
  if (uiMainPanel) uiMainPanel->SetButtonsActive(false);
  challenge->OpenChallenge();
}

void UIScreenManager::CreateAttributeChoose() { hub.Open<UIAttributeChoose>("ModifierChoice", true).Init(); }

void UIScreenManager::CreateNameWindow() {
  if (auto* challenge = Find<ChallengeScreens>()) challenge->OpenNameWindow();
}

void UIScreenManager::ShowSeed(int seed) {
  if (uiGameChoose) uiGameChoose->ShowSeed(seed);
}

void UIScreenManager::CreateOptionPanel(bool isMain) {
  uiOption = &hub.Open<UIOption>("Options", true);
  uiOption->Init(isMain);
}

void UIScreenManager::CreateHelp() { hub.Open<UIGameHelp>("HelpPages", true).Init(); }

void UIScreenManager::CreateHistoryPanel() {
  // An empty history opens nothing rather than a window without runs.
  if (ArchiveManager::GetInstance()->GetHistoryArchives().empty()) return;
  hub.Open<UIHistory>("RunHistory", false).Init();
}

Node& UIScreenManager::CreateSetEnvironmentView() {
  Node& view = hub.CreatePopView("KeyboardSettings");
  view.Add<UIEnvironmentPanel>().Init();
  return view;
}

Node& UIScreenManager::CreateSetHotKeyView() {
  Node& view = hub.CreatePopView("KeyBindings");
  view.Add<UIHotkeyPanel>().Init();
  return view;
}

void UIScreenManager::CreateAchievePanel(const std::vector<Achieve>& achieves) {
  hub.Open<UIAchievePanel>("AchievementList", true).Init(achieves);
}

void UIScreenManager::OnGameFinish(const std::vector<Score>& scores, int totalPoint) {
  // A result that arrives while a scene loads is dropped, walk included, since the battle has been
  // halted by then.
  if (IsLoading()) return;
  CreateScorePanel(scores, totalPoint, Lang::GetValue("UI33"));
  GameManager::GetInstance()->StartMove(kLastWalk);
}

void UIScreenManager::OnKillDeath(const std::vector<Score>& scores, int totalPoint) {
  // Shares its title with OnGameFinish, but adds a sound and leaves out the walk.
  if (IsLoading()) return;
  AudioManager::GetInstance()->KillDeathAudio();
  CreateScorePanel(scores, totalPoint, Lang::GetValue("UI33"));
}

void UIScreenManager::OnGameOver(const std::vector<Score>& scores, int totalPoint) {
  if (!IsLoading()) CreateScorePanel(scores, totalPoint, Lang::GetValue("UI35"));
}

// Does not ask IsLoading itself, so a caller has to do so first, as the three above do.
void UIScreenManager::CreateScorePanel(const std::vector<Score>& scores, int totalPoint,
                                       const std::string& title) {
  // A card list that is left open beneath the score can no longer be closed, and must not stop what follows.
  hub.NeedTime();
  hub.Open<UIScorePanel>("Score", true).Init(scores, totalPoint, title);
}

void UIScreenManager::CreateUnlockPanel(const ItemList& cards) {
  hub.Open<UIUnlock>("Unlock", true).Init(cards);
}

void UIScreenManager::OnUnlockUnitEvent() { ShowText(Lang::GetValue("UI180")); }

void UIScreenManager::ShowText(const std::string& str) { UINotices::GetInstance()->ShowText(str); }

bool UIScreenManager::IsLoading() const { return hub.uiManagerState == UIManagerState::Loading; }

void UIScreenManager::CreateLoadingPanel(const std::string& sceneName) {
  // A second request is dropped whatever scene it names; the first one decides.
  if (IsLoading()) return;
  UIBattleManager::GetInstance()->SetButtonsEnable(false);
  HaltBattle();
  // Set before the routine starts, so that further loads and late scores are turned away while the
  // last flights are still landing. Nothing below sets it back.
  hub.SetUIManagerState(UIManagerState::Loading);
  hub.publicInfoT.SetActive(false);
  hub.CreateCover("Loading").Add<UILoading>();
  // The routine takes the name by value because it outlives this call; a reference to the caller's
  // string could dangle by the time the flights land.
  StartRoutine(CreateLoadingPanelDelay(sceneName));
}

// Coins and cards that are in the air land first: their landing may change the deck.
Routine UIScreenManager::CreateLoadingPanelDelay(std::string sceneName) {
  while (hub.moveCount > 0) co_await EndOfFrame();
  // Picked and translated after the wait, so the loading step receives finished text and not a
  // key.
  const TextKey tip = ListExtension::GetRandom(TipDB::LoadDB().hintKeys, SeedKey::UITip);
  ClearSceneData::LoadLevel(std::move(sceneName), Lang::GetValue(tip), hub.GetSupportLanguage());
}

}  // namespace tavrin
