#pragma once

#include <utility>
#include <vector>

#include "core/text/text_key.h"
#include "engine/node.h"
#include "engine/window.h"

namespace tavrin {

class OptionList;
class Slider;
class Toggle;
class UIOptionCell;

// The stored frame rate, which the application takes up as it starts.
inline constexpr std::string_view kFrameRateSetting = "TAVRIN_FrameRate";
// The rate that Save Power chooses.
inline constexpr int kThriftyFrameRate = 45;

// The settings. Each change takes effect and is stored at once. The menu's form also offers the language
// and the window; a chapter's stops game time and leads back to the menu.
class UIOption : public Component {
 public:
  void Init(bool isMain);

  // Each fills a list and shows its row.
  void SetLanguageDrop();
  void SetWindowDrop();
  void SetFrameRateDrop();

  void ChooseLanguage() { Open(*languageList_); }
  void ChooseScreen() { Open(*screenList_); }
  void ChooseFrameRate() { Open(*frameRateList_); }
  void CloseContent();

  void OnLanguageChange(int index);
  void OnScreenChange(int index);
  void OnFrameRateChange(int index);
  void OnMusicValueChange();
  void OnAudioValueChange();

  // Each turns its tick on or off.
  void SetMoveSpeedUp();
  void SetCardSpeedUp();
  void SetShakeMark();
  void SetFrameRate();

  void OpenHelp();
  void Return() { GetNode().Destroy(); }
  void ReturnMain();

 protected:
  void OnEnable() override;
  // Follows the window, which may change without the list.
  void Update() override;

 private:
  using Operation = void (UIOption::*)();

  void AddRows();
  void AddButtons(bool isMain);
  UIOptionCell& AddRow(std::string name, TextKey caption);
  OptionList& AddList(const std::string& name, TextKey caption, Operation open,
                      void (UIOption::*choose)(int));
  Slider& AddVolume(std::string name, TextKey caption, float volume, Operation change);
  Toggle& AddTick(std::string name, TextKey caption, bool on, Operation flip);
  // Stacks the rows that are shown, and fits the window around them.
  void Arrange();
  void ShowRowOf(OptionList& list);
  void Open(OptionList& list);
  void ApplyFrameRate(int rate);
  void ShowWindowMode();
  void StoreWindowMode(int mode, Resolution size);
  void OnLanguageSelectedEvent();

  Ref<Node> frame_;
  Ref<Node> body_;
  Ref<Node> closeContent_;
  std::vector<Ref<UIOptionCell>> uiOptionCells_;
  Ref<OptionList> languageList_;
  Ref<OptionList> screenList_;
  Ref<OptionList> frameRateList_;
  Ref<Slider> musicSlider_;
  Ref<Slider> audioSlider_;
  Ref<Toggle> moveClickMark_;
  Ref<Toggle> cardClickMark_;
  Ref<Toggle> shakeMark_;
  Ref<Toggle> frameRateMark_;
  // What the first two entries of the window list stand for.
  Resolution currentSize_;
  // The window as the list last showed it: its size, and whether it filled the screen.
  std::pair<Resolution, bool> shownWindow_;
};

}  // namespace tavrin
