/*
 * Builds the settings window and carries changes straight to the service they concern and to the
 * stored settings. Init makes the window, then a layer that catches presses outside an open list,
 * then the rows, whose lists go on top of that layer. List rows start hidden and join the stack
 * when their list is filled; Arrange then fits the window's height. Ticks and sliders call a
 * member function, which writes the setting and, for a tick, shows the stored value. Update
 * compares the window with what the list last showed and corrects the list.
 */
#include "screens/settings/ui_option.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "engine/ui/slider.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/music_manager.h"
#include "run/saves/archive_manager.h"
#include "screens/menu/window_mode.h"
#include "screens/settings/option_list.h"
#include "screens/settings/ui_option_cell.h"
#include "screens/ui_screen_manager.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kWindowWidth = 1020;
constexpr float kRowPitch = 86;
// The window's height beside its rows: the frame, the title and the buttons.
constexpr float kFrameHeight = 244;
constexpr Vec2 kFootButtonSize{296, 88};
constexpr float kFootButtonPitch = 304;

constexpr int kFullFrameRate = 60;
constexpr std::array kFrameRates{kThriftyFrameRate, kFullFrameRate, 120};
constexpr int kFallbackFrameRateIndex = 1;

int Stored(std::string_view key, int defaultValue) {
  return SaveManager::GetInstance()->GetInt(key, defaultValue, kSettingsSection);
}

void Store(std::string_view key, int value) {
  SaveManager::GetInstance()->SetInt(key, value, kSettingsSection);
}

int StoredFrameRate() { return Stored(kFrameRateSetting, kFullFrameRate); }

std::vector<std::string> WindowLabels() {
  // Two worded entries come before the presets, so the first preset has index 2. The index of an
  // entry is also the mode that is stored.
  std::vector<std::string> labels{Lang::GetValue("UI48"), Lang::GetValue("UI47")};
  for (const Resolution size : WindowPresets())
    labels.push_back(fmt::format("{} × {}", size.width, size.height));
  return labels;
}

}  // namespace

void UIOption::OnEnable() {
  Listen(EventManager::OnLanguageSelectedEvent(), &UIOption::OnLanguageSelectedEvent);
}

void UIOption::Init(bool isMain) {
  const WindowParts window =
      AddWindow(GetNode(), TextKey{"OptionTitle"}, {kWindowWidth, 0}, [this] { Return(); });
  frame_ = &window.frame;
  body_ = &window.body;
  // Added after the window and before the lists, so it lies over the rows but under an open list:
  // a press outside the list closes it.
  closeContent_ = &GetNode().AddChild("CloseLists").Fill();
  closeContent_->Add<Button>().clicked.Add([this] { CloseContent(); });
  AddRows();
  AddButtons(isMain);
  Arrange();
  CloseContent();
  // The chapter's form ends here: it pauses the game and leaves the language and window rows
  // hidden.
  if (!isMain) return UIManager::GetInstance()->Pause(GetNode());

  SetLanguageDrop();
  SetWindowDrop();
  EventManager::LanguageSelected();
}

void UIOption::AddRows() {
  const Preferences& chosen = *ArchiveManager::GetInstance();
  languageList_ =
      &AddList("Language", TextKey{"OptionLanguage"}, &UIOption::ChooseLanguage, &UIOption::OnLanguageChange);
  screenList_ =
      &AddList("Screen", TextKey{"OptionScreen"}, &UIOption::ChooseScreen, &UIOption::OnScreenChange);
  frameRateList_ = &AddList("FrameRate", TextKey{"OptionFrameRate"}, &UIOption::ChooseFrameRate,
                            &UIOption::OnFrameRateChange);
  musicSlider_ = &AddVolume("Music", TextKey{"OptionMusic"}, MusicManager::GetInstance()->GetMusicVolume(),
                            &UIOption::OnMusicValueChange);
  audioSlider_ = &AddVolume("Sound", TextKey{"OptionSound"}, AudioManager::GetInstance()->GetAudioVolume(),
                            &UIOption::OnAudioValueChange);
  moveClickMark_ =
      &AddTick("FastWalk", TextKey{"OptionFastWalk"}, chosen.GetMoveSpeedUp(), &UIOption::SetMoveSpeedUp);
  cardClickMark_ =
      &AddTick("FastCards", TextKey{"OptionFastCards"}, chosen.GetCardSpeedUp(), &UIOption::SetCardSpeedUp);
  shakeMark_ = &AddTick("Shake", TextKey{"OptionShake"}, chosen.GetCameraShake(), &UIOption::SetShakeMark);
  // This tick has no setting of its own: it is on while the stored rate is 45.
  frameRateMark_ = &AddTick("SavePower", TextKey{"OptionSavePower"}, StoredFrameRate() == kThriftyFrameRate,
                            &UIOption::SetFrameRate);
}

void UIOption::AddButtons(bool isMain) {
  const auto add = [this](std::string name, TextKey caption, Operation operation, ButtonStyle style,
                          float place) {
    AddButton(
        *body_, std::move(name), std::move(caption), [this, operation] { (this->*operation)(); }, style,
        kFootButtonSize)
        .GetNode()
        .Pin(kBottom, {place * kFootButtonPitch, 4});
  };
  // Places are counted in pitches from the middle: the menu's two buttons stand at -152 and 152,
  // the chapter's three at -304, 0 and 304.
  const float outermost = isMain ? 0.5f : 1;
  add("Help", TextKey{"OptionHelp"}, &UIOption::OpenHelp, ButtonStyle::Plain, -outermost);
  if (!isMain) add("ToMenu", TextKey{"OptionToMenu"}, &UIOption::ReturnMain, ButtonStyle::Plain, 0);
  add("Return", isMain ? TextKey{"OptionDone"} : TextKey{"OptionResume"}, &UIOption::Return,
      ButtonStyle::Primary, outermost);
}

UIOptionCell& UIOption::AddRow(std::string name, TextKey caption) {
  return *uiOptionCells_.emplace_back(&UIOptionCell::AddTo(*body_, std::move(name), std::move(caption)));
}

OptionList& UIOption::AddList(const std::string& name, TextKey caption, Operation open,
                              void (UIOption::*choose)(int)) {
  Node& row = AddRow(name, std::move(caption)).GetNode();
  OptionList& list = OptionList::AddTo(row, GetNode(), name + "List");
  list.opening.Add([this, open] { (this->*open)(); });
  list.chosen.Add([this, choose](int index) { (this->*choose)(index); });
  // Hidden until ShowRowOf, so a list that has not been filled takes no room.
  row.SetActive(false);
  return list;
}

Slider& UIOption::AddVolume(std::string name, TextKey caption, float volume, Operation change) {
  UIOptionCell& cell = AddRow(std::move(name), std::move(caption));
  // The change function reads the slider through a field that AddRows sets after this method
  // returns, so the callback must not run while the slider is being made.
  const auto onChange = [this, change, &cell](float) {
    (this->*change)();
    cell.OnValueChange();
  };
  Slider& slider = AddSlider(cell.GetNode(), "Slider", volume, onChange, 390);
  slider.GetNode().Pin(kRight, {-36, 0});
  return slider;
}

Toggle& UIOption::AddTick(std::string name, TextKey caption, bool on, Operation flip) {
  UIOptionCell& cell = AddRow(std::move(name), std::move(caption));
  // The new state that the toggle passes is ignored: flip inverts the stored setting and then sets
  // the tick from it. The row's own button can therefore share flip.
  Toggle& tick = AddToggle(cell.GetNode(), "Tick", on, [this, flip](bool) { (this->*flip)(); });
  tick.GetNode().Pin(kRight, {-10, 0});
  cell.GetNode().Add<Button>().clicked.Add([this, flip, &cell] {
    (this->*flip)();
    cell.OnValueChange();
  });
  return tick;
}

void UIOption::Arrange() {
  float depth = 0;
  // Hidden rows leave no gap. Six shown rows give 6 × 86 = 516 and a window height of 760; eight
  // give 932.
  for (const UIOptionCell* cell : uiOptionCells_) {
    if (!cell->GetNode().IsActive()) continue;
    cell->GetNode().Pin(kTop, {0, -depth});
    depth += kRowPitch;
  }
  frame_->size.y = kFrameHeight + depth;
}

void UIOption::ShowRowOf(OptionList& list) {
  list.GetNode().SetActive(true);
  Arrange();
}

void UIOption::SetLanguageDrop() {
  const LanguageDB& languages = LanguageDB::LoadDB();
  std::vector<std::string> names;
  for (const SupportLanguage& language : languages.language) names.push_back(language.name);
  languageList_->SetEntries(names);
  // Each name is set in its language's font. The entries must exist first, and they keep the order
  // of the database, so one index serves both.
  for (int index = 0; index < std::ssize(names); ++index) {
    languageList_->Entry(index).text->style.font = languages.language[index].font;
  }
  languageList_->ShowChoice(languages.GetLanguageIndex());
  ShowRowOf(*languageList_);
}

void UIOption::SetWindowDrop() {
  currentSize_ = Service<Window>().Size();
  const std::vector<std::string> labels = WindowLabels();
  const int mode = Stored(kScreenSetting, kFullScreenMode);
  // A stored index may point past the list, for instance 5 when there are 5 labels; it falls back
  // to full screen before ShowWindowMode reads it.
  if (mode < 0 || mode >= std::ssize(labels)) Store(kScreenSetting, kFullScreenMode);
  screenList_->SetEntries(labels);
  ShowWindowMode();
  ShowRowOf(*screenList_);
}

// The list never names a size that the window has not got: a window that kept its size when asked for
// another, or that the player has resized, is stored and shown for what it is.
void UIOption::ShowWindowMode() {
  const Window& window = Service<Window>();
  const int stored = Stored(kScreenSetting, kFullScreenMode);
  const int mode = WindowModeOf(window, stored);
  if (mode != stored) StoreWindowMode(mode, window.Size());
  screenList_->ShowChoice(mode);
  // Remembered even when the mode is unchanged, or Update would come back here every frame.
  shownWindow_ = {window.Size(), window.IsFullScreen()};
}

void UIOption::StoreWindowMode(int mode, Resolution size) {
  Store(kScreenSetting, mode);
  Store("TAVRIN_Screen_Width", size.width);
  Store("TAVRIN_Screen_Height", size.height);
  Store("TAVRIN_Screen_Full", mode == kFullScreenMode);
}

void UIOption::Update() {
  const Window& window = Service<Window>();
  // Without entries, as in the chapter's form, there is no window list to correct.
  if (screenList_ && screenList_->HasEntries() &&
      shownWindow_ != std::pair(window.Size(), window.IsFullScreen())) {
    ShowWindowMode();
  }
}

void UIOption::SetFrameRateDrop() {
  std::vector<std::string> labels;
  for (const int rate : kFrameRates) labels.push_back(std::to_string(rate));
  frameRateList_->SetEntries(labels);
  // The choice is the index of the stored rate in kFrameRates; a rate that is not among them, such
  // as 75, shows index 1, which is 60.
  const auto stored = std::ranges::find(kFrameRates, StoredFrameRate());
  frameRateList_->ShowChoice(stored == kFrameRates.end() ? kFallbackFrameRateIndex
                                                         : static_cast<int>(stored - kFrameRates.begin()));
  ShowRowOf(*frameRateList_);
}

void UIOption::Open(OptionList& list) {
  closeContent_->SetActive(true);
  list.SetOpen(true);
}

void UIOption::CloseContent() {
  for (OptionList* list : {languageList_, screenList_, frameRateList_}) list->SetOpen(false);
  closeContent_->SetActive(false);
}

void UIOption::OnLanguageChange(int index) {
  if (index != LanguageDB::LoadDB().GetLanguageIndex()) {
    Lang::GetInstance()->SelectLanguage(index);
    languageList_->ShowChoice(index);
  }
  CloseContent();
}

void UIOption::OnLanguageSelectedEvent() {
  // Guards against the event arriving before the rows exist, or in a form without a window list.
  // SetEntries rewords the labels and keeps the choice.
  if (screenList_ && screenList_->HasEntries()) screenList_->SetEntries(WindowLabels());
}

// The canvas follows the window by itself, and the pop-ups follow the canvas.
void UIOption::OnScreenChange(int index) {
  if (index != Stored(kScreenSetting, kFullScreenMode)) {
    // An entry without a size of its own uses the size the window had when the list was filled.
    const Resolution size = GetScreenByIndex(index).value_or(currentSize_);
    Service<Window>().SetResolution(size, index == kFullScreenMode);
    // The wish is stored first; ShowWindowMode then compares it with the window and stores what
    // the window really got.
    StoreWindowMode(index, size);
    ShowWindowMode();
  }
  CloseContent();
}

void UIOption::OnFrameRateChange(int index) {
  ApplyFrameRate(kFrameRates.at(index));
  CloseContent();
}

void UIOption::SetFrameRate() {
  // Turning the tick off leads to 60, not to the earlier rate: from 120 it goes to 45 and then to
  // 60.
  ApplyFrameRate(StoredFrameRate() == kThriftyFrameRate ? kFullFrameRate : kThriftyFrameRate);
}

// The tick and the list show one setting.
void UIOption::ApplyFrameRate(int rate) {
  Engine::Current().targetFrameRate = rate;
  // Stored before the list is refilled, because SetFrameRateDrop reads the rate back from the
  // settings.
  Store(kFrameRateSetting, rate);
  // Silent, because notifying would call SetFrameRate and flip the rate back.
  frameRateMark_->SetOnWithoutNotify(rate == kThriftyFrameRate);
  if (frameRateList_->HasEntries()) SetFrameRateDrop();
}

void UIOption::OnMusicValueChange() { MusicManager::GetInstance()->SetMusicVolume(musicSlider_->Value()); }

void UIOption::OnAudioValueChange() { AudioManager::GetInstance()->SetAudioVolume(audioSlider_->Value()); }

void UIOption::SetMoveSpeedUp() {
  Preferences& chosen = *ArchiveManager::GetInstance();
  chosen.SetMoveSpeedUp(!chosen.GetMoveSpeedUp());
  // The tick is read back from the preference, and set silently so that it does not call this
  // method again.
  moveClickMark_->SetOnWithoutNotify(chosen.GetMoveSpeedUp());
}

void UIOption::SetCardSpeedUp() {
  Preferences& chosen = *ArchiveManager::GetInstance();
  chosen.SetCardSpeedUp(!chosen.GetCardSpeedUp());
  cardClickMark_->SetOnWithoutNotify(chosen.GetCardSpeedUp());
  EventManager::CardSpeedSelected(chosen.GetCardSpeedUp());
}

void UIOption::SetShakeMark() {
  Preferences& chosen = *ArchiveManager::GetInstance();
  chosen.SetCameraShake(!chosen.GetCameraShake());
  shakeMark_->SetOnWithoutNotify(chosen.GetCameraShake());
}

void UIOption::OpenHelp() { UIScreenManager::GetInstance()->CreateHelp(); }

void UIOption::ReturnMain() { UIScreenManager::GetInstance()->CreateLoadingPanel(kMainSceneName); }

}  // namespace tavrin
