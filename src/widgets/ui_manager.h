#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "core/model/run_types.h"
#include "engine/asset_name.h"
#include "engine/engine.h"
#include "widgets/cards/card_list.h"

namespace tavrin {

class Text;
class UIItemInfo;
class UIItemPanel;
struct SupportLanguage;

// Who holds the input.
enum class UIState { None, OutControl, PopView };

// What the hub needs of the tutorial. In a scene without one, hints are not shown.
class HintMasks {
 public:
  virtual ~HintMasks() = default;

  virtual bool HasMask(const std::string& key) const = 0;
  // Fills a screen-sized node with the mask of this key. The mask ends with UIManager::DestoryHint.
  virtual void BuildMask(Node& mask, const std::string& key) = 0;
};

// The hub of a scene's interface. It owns the layers of the canvas, places pop-ups on them, and is the
// one place that decides whether game time runs.
class UIManager : public Manager<UIManager> {
 public:
  // Builds the layers, so that they are there for whoever is added to the sleeping stage next.
  explicit UIManager(Stage& stage);

  Node& canvas;
  const bool isMain;

  // The layers, back to front. Each fills the canvas.
  Node& worldLayer;   // Widgets that follow figures.
  Node& hudLayer;     // The main menu, the path chooser, the battle panel.
  Node& cardCanvas;   // The cards of a battle.
  Node& popPanelT;    // Dialogs, shops, choosers and card lists.
  Node& publicInfoT;  // The run's information bar: only a strip along the top, and off in the menu.
  Node& screenLayer;  // Screens that cover the bar too: settings, masks, the score.
  Node& showCardsT;   // Cards and coins in flight, previews and notices. The pointer passes through.
  Node& infosT;       // Tooltips. The pointer passes through.

  Ref<Text> coinT;
  // Whoever builds these sets them; a battle hides them while it lasts.
  Ref<Node> jumpOver;
  Ref<Node> pathPanel;

  // The open card list, and the open deck viewer.
  Ref<UIItemPanel> uiItemPanel;
  Ref<UIItemPanel> cardGroup;
  // Raised as `uiItemPanel` closes.
  Signal<> cardListClosed;

  UIState uiState = UIState::None;
  UIManagerState uiManagerState = UIManagerState::Game;
  // Coin and card flights under way outside a battle. Screens wait for it to be 0 before they open.
  int moveCount = 0;

  void SetUIState(UIState state) { uiState = state; }
  void SetUIManagerState(UIManagerState state);

  float GetCanvasWidth() const { return canvas.Size().x; }
  float GetCanvasHeight() const { return canvas.Size().y; }

  // An empty node that fills the canvas, in front of the others of its layer: `screenLayer` with
  // `parentCanvas`, else `popPanelT`.
  Node& CreatePopPanel(std::string name, bool parentCanvas = false);
  // The same with the screen's component added.
  template <class Screen, class... Args>
  Screen& Open(std::string name, bool parentCanvas, Args&&... args) {
    return CreatePopPanel(std::move(name), parentCanvas).Add<Screen>(std::forward<Args>(args)...);
  }
  // An empty node that fills the canvas in front of every layer, flights and tooltips included.
  Node& CreateCover(std::string name);
  // A pop-up that counts toward `uiState`.
  Node& CreatePopView(std::string name);
  void RemovePopView(Node& view);

  // Stops game time for as long as `screen` is open. There is nothing to undo: destroy the screen.
  void Pause(Node& screen);
  // Lets time run, or stops it, according to what is open and what is in flight.
  void ContinuePlay();
  // Between these two calls a flight keeps time running, whatever is open.
  void NeedTime();
  void ReleaseTime();

  // Opens a card list as `uiItemPanel`, with its sound, and stops time. The caller then calls an Init.
  UIItemPanel& OpenCardList(CardList kind);
  // Opens a list to look at or, with an option, to choose `count` cards from.
  UIItemPanel& ShowCards(const ItemList& cards, CardUIOption cardOption, CardList kind, int count,
                         MergeType mergeType);
  void OnCardGroupClose(UIItemPanel& panel);
  UIItemInfo& CreateItemInfoPanel(const ItemPtr& item, CardUIOption cardOption, int count);

  // Whether cards stand on the flight layer: gained cards in their row or in flight, or a preview.
  bool ShowsCards() const;

  // Opens the mask of this key, if there is one and no other is open.
  void CreateHint(const std::string& key);
  // A hint that is asked for while `headline` shows waits until it has gone, rather than stop time with
  // the headline half faded beneath it. There is nothing to undo: destroy the headline.
  void HoldHintsWhileShown(Node& headline);
  // Asks for the hero's own hint, if he has one.
  void ShowHeroHint();
  // Closes the open mask.
  void DestoryHint();

  const std::string& GetLanguage() const;
  const SupportLanguage& GetSupportLanguage() const;
  // The current language's picture; empty when it has none.
  Sprite GetSpriteByKey(std::string_view key) const;
  // Takes up the device's language, on the first start only.
  void SteamUILanguage(std::string_view deviceLanguage);

  void ShowCursor(bool isShow);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnHintEvent(const std::string& key);
  Routine CreateHintDelay(std::string key);
  void FitCamera();
  bool IsPaused();
  bool AreHintsHeld();

  std::vector<Ref<Node>> pausingScreens_;
  int needTimeScaleCount_ = 0;
  std::vector<Ref<Node>> popViews_;
  Ref<Node> hintObject_;
  std::vector<Ref<Node>> headlines_;
  bool runSoundsPaused_ = false;
  bool cursorPressed_ = false;
  float fittedHeight_ = 0;
};

// Adds the hub to a stage that is being built, before any screen.
UIManager& AddWidgetManagers(Stage& stage);

}  // namespace tavrin
