/*
 * Runs a scene's interface: it stacks the canvas layers, hands out nodes on them for screens, and
 * decides whether game time runs. A pause is recomputed rather than switched: Pause lists a screen
 * and puts a PauseWatch on it, and whenever that screen comes or goes ContinuePlay looks again at
 * which listed screens are active. Loading and flights that need time overrule the pause. Hints
 * arrive as events, wait out a short delay and any headline, and then open as pausing screens
 * themselves. The lists of nodes are swept of destroyed ones as they are read.
 */
#include "widgets/ui_manager.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/window.h"
#include "presentation/audio/audio_manager.h"
#include "run/menu_screens.h"
#include "run/saves/archive_manager.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_info.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/info_bar.h"

namespace tavrin {
namespace {

constexpr float kHintDelay = 0.1f;
constexpr std::string_view kHandHint = "UI77";
// One hero plays so unlike the others that he has a hint of his own, after the one about the hand.
constexpr int kHeroWithOwnHint = 87;
constexpr char kOwnHint[] = "UI286";

Node& AddLayer(Node& canvas, std::string name, bool takesPointer = true) {
  Node& layer = canvas.AddChild(std::move(name)).Fill();
  layer.takesPointer = takesPointer;
  return layer;
}

const char* NameOf(CardList kind) {
  constexpr std::array kNames{"Deck", "DrawPile", "DiscardPile", "Compendium"};
  // The kind is used as an index, so the names must keep the order of CardList's values. at()
  // throws for a value past the last name.
  return kNames.at(static_cast<std::size_t>(kind));
}

// Sits on a screen that stops time, and has the hub think again when the screen comes or goes.
class PauseWatch : public Component {
 public:
  explicit PauseWatch(UIManager& hub) : hub_(&hub) {}

  void OnEnable() override { Notify(); }
  void OnDisable() override { Notify(); }

 private:
  void Notify() {
    // The hub may be gone before the screen is.
    if (hub_) hub_->ContinuePlay();
  }

  Ref<UIManager> hub_;
};

// Once the scene has been drawn, what it has not used is what the loading screen left behind.
Routine ReleaseLoadingScreen() {
  co_await EndOfFrame();
  Engine::Current().ReleaseUnusedAssets();
}

}  // namespace

// Members are initialised in the order in which the header declares them, and each layer is added
// to the canvas as its turn comes. That order is therefore the stacking order, and moving a field
// in the header would restack the layers.
UIManager::UIManager(Stage& stage)
    : canvas(stage.Canvas()),
      isMain(stage.Name() == kMainSceneName),
      worldLayer(AddLayer(canvas, "WorldLayer")),
      hudLayer(AddLayer(canvas, "HudLayer")),
      cardCanvas(AddLayer(canvas, "CardLayer")),
      popPanelT(AddLayer(canvas, "PopUpLayer")),
      publicInfoT(canvas.AddChild("InfoBar")),
      screenLayer(AddLayer(canvas, "ScreenLayer")),
      showCardsT(AddLayer(canvas, "FlightLayer", false)),
      infosT(AddLayer(canvas, "TooltipLayer", false)) {
  coinT = &InfoBar::MakeOf(publicInfoT).CoinText();
  publicInfoT.SetActive(!isMain);
}

void UIManager::Awake() { SteamUILanguage(Service<Window>().DeviceLanguage()); }

void UIManager::OnEnable() { Listen(EventManager::OnHintEvent(), &UIManager::OnHintEvent); }

void UIManager::Start() {
  StartRoutine(ReleaseLoadingScreen());
  FitCamera();
  ShowCursor(true);
}

void UIManager::Update() {
  if (GetCanvasHeight() != fittedHeight_) FitCamera();

  const bool released =
      Input::GetMouseButtonUp(MouseButton::Left) || Input::GetMouseButtonUp(MouseButton::Right);
  if (released || Input::GetMouseButtonDown(MouseButton::Left)) {
    // A release wins over a press in the same frame. The right button does not show the pressed
    // cursor, but letting it go does end it.
    cursorPressed_ = !released;
    ShowCursor(true);
  }
}

// The next scene must not inherit a pause.
void UIManager::OnDestroy() {
  // The list is emptied as well, because a ContinuePlay that still came from a closing screen
  // would work out the scale from it.
  pausingScreens_.clear();
  Time::SetScale(1);
}

// The view grows with the canvas, so that a world unit keeps its size on it.
void UIManager::FitCamera() {
  fittedHeight_ = GetCanvasHeight();
  if (auto* camera = Find<Camera>()) {
    // On a canvas twice as high as the layout the camera sees twice as many world units from top
    // to bottom. On one lower than the layout the view stays at the layout's height.
    camera->orthographicSize = std::max(fittedHeight_, kLayoutSize.y) / (2 * kLayoutUnitsPerWorldUnit);
  }
}

void UIManager::ShowCursor(bool isShow) {
  Service<Window>().SetCursor({!isShow ? "" : cursorPressed_ ? "ui/cursor_down" : "ui/cursor"});
}

Node& UIManager::CreatePopPanel(std::string name, bool parentCanvas) {
  Node& panel = (parentCanvas ? screenLayer : popPanelT).AddChild(std::move(name)).Fill();
  // What the run opens by itself must not cover the deck that the player is looking at.
  if (cardGroup) cardGroup->GetNode().SetAsLastSibling();
  return panel;
}

Node& UIManager::CreateCover(std::string name) {
  Node& cover = canvas.AddChild(std::move(name)).Fill();
  cover.SetAsLastSibling();
  return cover;
}

Node& UIManager::CreatePopView(std::string name) {
  Node& view = CreatePopPanel(std::move(name), true);
  popViews_.emplace_back(&view);
  // OutControl outranks a pop-up: it is neither replaced here nor cleared when the last view goes.
  if (uiState != UIState::OutControl) uiState = UIState::PopView;
  return view;
}

void UIManager::RemovePopView(Node& view) {
  view.Destroy();
  // The view just destroyed may still exist at this point, so doomed nodes are dropped along with
  // those already gone.
  std::erase_if(popViews_, [](const Node* open) { return !open || open->IsDoomed(); });
  if (uiState == UIState::PopView && popViews_.empty()) uiState = UIState::None;
}

void UIManager::SetUIManagerState(UIManagerState state) {
  uiManagerState = state;
  ContinuePlay();
}

void UIManager::Pause(Node& screen) {
  // The watch doubles as the mark that the screen is already listed, so a second call does
  // nothing.
  if (screen.Get<PauseWatch>()) return;
  // The screen is listed before the watch is added, since the watch makes the hub count again as
  // it is enabled.
  pausingScreens_.emplace_back(&screen);
  screen.Add<PauseWatch>(*this);
}

bool UIManager::IsPaused() {
  std::erase_if(pausingScreens_, [](const Node* screen) { return !screen || screen->IsDoomed(); });
  // A hidden screen does not stop time but stays on the list, so the pause returns when it is
  // shown again.
  return std::ranges::any_of(pausingScreens_, [](const Node* screen) { return screen->IsActiveInScene(); });
}

void UIManager::ContinuePlay() {
  const bool paused = IsPaused();
  const bool timeIsNeeded = uiManagerState == UIManagerState::Loading || needTimeScaleCount_ > 0;
  // With a pausing screen open and one flight under way, `paused` is true and the count is 1, so
  // the scale stays 1. ReleaseTime brings the count to 0, and the scale drops to 0.
  Time::SetScale(paused && !timeIsNeeded ? 0 : 1);

  // The run's sounds follow the open screens and not the time scale, so they stay paused while a
  // flight keeps time running. The audio is told only when the answer changes.
  if (std::exchange(runSoundsPaused_, paused) == paused) return;
  if (auto* audio = AudioManager::GetInstance()) audio->PauseRunAudio(paused);
}

void UIManager::NeedTime() {
  // A count rather than a flag, so that flights may overlap: time is needed until the last has
  // called ReleaseTime. Every call needs its match.
  ++needTimeScaleCount_;
  ContinuePlay();
}

void UIManager::ReleaseTime() {
  --needTimeScaleCount_;
  ContinuePlay();
}

UIItemPanel& UIManager::OpenCardList(CardList kind) {
  auto& panel = Open<UIItemPanel>(NameOf(kind), false, kind);
  uiItemPanel = &panel;
  if (auto* audio = AudioManager::GetInstance()) audio->OpenUIAudio();
  Pause(panel.GetNode());
  return panel;
}

UIItemPanel& UIManager::ShowCards(const ItemList& cards, CardUIOption cardOption, CardList kind, int count,
                                  MergeType mergeType) {
  UIItemPanel& panel = OpenCardList(kind);
  panel.Init(cards, cardOption, count, mergeType);
  return panel;
}

void UIManager::OnCardGroupClose(UIItemPanel& panel) {
  if (cardGroup == &panel) cardGroup = nullptr;
  // The panel is compared first, so a list that closes after another has opened does not clear the
  // newer one. The reference is cleared before the signal, so a listener may open the next list
  // and have it kept.
  if (uiItemPanel == &panel) {
    uiItemPanel = nullptr;
    cardListClosed();
  }
  ContinuePlay();
}

UIItemInfo& UIManager::CreateItemInfoPanel(const ItemPtr& item, CardUIOption cardOption, int count) {
  auto& detail = Open<UIItemInfo>("CardDetail", false);
  detail.Init(item, cardOption, count);
  return detail;
}

void UIManager::OnHintEvent(const std::string& key) {
  if (!Find<HintMasks>()) return;
  if (!ArchiveManager::GetInstance()->LoadHintState(key)) {
    StartRoutine(CreateHintDelay(key));
  } else if (key == kHandHint) {
    // Once the hint about the hand has its state saved, asking for it again leads on to the hero's
    // own.
    ShowHeroHint();
  }
}

void UIManager::ShowHeroHint() {
  const Unit* hero = GameManager::GetInstance()->player;
  if (hero && hero->ID == kHeroWithOwnHint) EventManager::ShowHint(kOwnHint);
}

// A mask stops time, so a hint that is asked for beneath one waits for it to close.
Routine UIManager::CreateHintDelay(std::string key) {
  // The key is taken by value because the routine goes on after the event that lent it has
  // returned.
  co_await Seconds(kHintDelay);
  while (AreHintsHeld()) co_await NextFrame();
  // Asked again, since the state may have been saved during the wait.
  if (!ArchiveManager::GetInstance()->LoadHintState(key)) CreateHint(key);
}

void UIManager::CreateHint(const std::string& key) {
  auto* masks = Find<HintMasks>();
  // A request that comes while a mask is open or the scene is loading is dropped, not queued.
  if (!masks || !masks->HasMask(key) || hintObject_ || uiManagerState == UIManagerState::Loading) return;
  hintObject_ = &CreatePopPanel("Hint", true);
  Pause(*hintObject_);
  masks->BuildMask(*hintObject_, key);
}

bool UIManager::ShowsCards() const {
  // Looks for the card component, so coins and notices on the same layer do not count.
  return std::ranges::any_of(showCardsT.Children(), [](const Node& shown) {
    const UIItem* card = shown.Get<UIItem>();
    return card && shown.IsActiveInScene();
  });
}

void UIManager::HoldHintsWhileShown(Node& headline) { headlines_.emplace_back(&headline); }

bool UIManager::AreHintsHeld() {
  std::erase_if(headlines_, [](const Node* headline) { return !headline || headline->IsDoomed(); });
  return std::ranges::any_of(headlines_, [](const Node* headline) { return headline->IsActiveInScene(); });
}

void UIManager::DestoryHint() {
  if (hintObject_) hintObject_->Destroy();
  // Forgotten at once, so that another hint can open without waiting for the old node to go.
  hintObject_ = nullptr;
  ContinuePlay();
}

const std::string& UIManager::GetLanguage() const { return Lang::GetInstance()->GetLanguage(); }

const SupportLanguage& UIManager::GetSupportLanguage() const {
  return Lang::GetInstance()->GetSupportLanguage();
}

Sprite UIManager::GetSpriteByKey(std::string_view key) const {
  return ImageDB::LoadDB().GetSpriteByKey(GetLanguage(), key);
}

void UIManager::SteamUILanguage(std::string_view deviceLanguage) {
  // A setting above 0 means that a language is already settled, and the device's is ignored.
  if (SaveManager::GetInstance()->GetInt(kLanguageChangedSetting, 0, kSettingsSection) > 0) return;
  const auto& languages = LanguageDB::LoadDB().language;
  const auto match = std::ranges::find(languages, deviceLanguage, &SupportLanguage::iosLanguageName);
  // The choice is an index into the language list: a match on the third entry gives 2, and a
  // device language that is not listed gives 0, the first.
  Lang::GetInstance()->SelectLanguage(match == languages.end() ? 0
                                                               : static_cast<int>(match - languages.begin()));
}

// The layers are built in the constructor, so they exist by the time this returns.
UIManager& AddWidgetManagers(Stage& stage) { return stage.Managers().Add<UIManager>(stage); }

}  // namespace tavrin
