#pragma once

#include <functional>
#include <string>

#include "engine/asset_name.h"
#include "engine/input/pointer.h"
#include "engine/node.h"
#include "widgets/theme/theme.h"

namespace tavrin {

class Image;
class Text;
class UIToggle;

// How a button shows that the pointer is on it.
enum class ButtonType { Size, Color, None, Animator };

// The one button of every screen. The builders of the theme make dressed ones; a bare one needs a graphic
// that takes the pointer on its node or below it.
class UIButton : public Component, public HoverHandler, public ClickHandler {
 public:
  Signal<> clicked;

  ButtonType buttonType = ButtonType::Color;
  bool playSound = true;
  bool clickOff = false;           // A click returns it to the normal look.
  bool showHeroSkillInfo = false;  // Hovering explains the hero's skill.
  Ref<UIToggle> uiToggle;          // The group that decides its look in place of the pointer.

  // Each part is optional.
  Ref<Image> background;
  Ref<Text> text;
  Ref<Text> countT;
  Ref<Node> glyph;       // Faint while the button is disabled.
  Ref<Node> cursor;      // Shown while hovered.
  Ref<Text> cursorText;  // On the cursor.

  // The Size kind. The speed is in scale a second.
  float normalScale = 1;
  float largeScale = 1.1f;
  float sizeSpeed = 1.5f;

  // The Color kind.
  Sprite normalSprite;
  Sprite highLightSprite;
  Sprite hintNormalSprite;
  Sprite hintHighLightSprite;
  Color exitColor;
  Color enterColor;
  Color lineExitColor = theme::kNight;  // Of the caption's outline.
  Color lineEnterColor = theme::kNight;

  // The disabled look of any kind. Without the sprite a disabled button keeps its look.
  Sprite unClickSprite;
  Color unClickColor;
  Color lineUnClickColor = theme::kNight;

  // Faces that differ between languages, as keys of ImageDB.
  bool needSpriteKey = false;
  std::string normalKey, highKey, hintNormalKey, hintHighKey;
  // Sizes of the caption and of the cursor's text, for Chinese and for other languages; 0 leaves the size
  // alone.
  float cnfontSize = 0;
  float enfontSize = 0;
  float cnCursorSize = 0;
  float enCursorSize = 0;

  // For a button that ends a run: it may fade in, and may press Return by itself.
  bool autoPlay = false;
  float stayTime = 0;
  float fadeStep = 0.02f;  // Opacity gained each frame.
  Ref<Node> textT;         // Shown when the fade is over.
  Ref<Node> panel;         // What DestroyPanel destroys.

  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  // The hovered and the normal look.
  void On();
  void Off();
  // Switches to the faces that urge a press, or back.
  void ShowHint(bool hintState);
  void SetScaleLarge();
  void SetScaleNormal();

  // Goes on to the run's unlocked cards, or to the menu. Not during the fade.
  void Return();
  void StartDeep();
  void DestroyPanel();

  void OnLanguageSelectedEvent();
  void OnPointerEnter(const PointerEvent& event = {}) override;
  void OnPointerExit(const PointerEvent& event = {}) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowLook(bool hovered);
  void ShowFace(const Sprite& sprite);
  void ColorCaption(Color letters, Color outline);
  const Sprite& Face() const;
  void ScaleTo(float scale);
  Routine AutoPlay();
  Routine Deeper();

  bool interactable_ = true;
  bool mouseEnter_ = false;
  bool lit_ = false;
  bool hintState_ = false;
  bool deeper_ = false;
  Ref<Node> heroSkillInfo_;
};

// A group of buttons of which the selected one shows the hovered look: tabs.
class UIToggle : public Component {
 public:
  Ref<UIButton> selectButton;

  void OnClick(UIButton& uiButton);

 protected:
  void Start() override;
};

}  // namespace tavrin
