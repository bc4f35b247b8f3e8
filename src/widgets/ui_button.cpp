/*
 * Turns pointer, language and enabling events into a button's look, sound and signal. The look is
 * worked out from flags: `interactable_`, `lit_` and `hintState_` choose the face, and ShowLook
 * applies it. With a `uiToggle`, hovering no longer changes the look; the group calls On and Off
 * instead. The last methods of the button serve one that ends a run, with a fade that enables it
 * when done and a timed Return.
 */
#include "widgets/ui_button.h"

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/animation/animator.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "run/deck/back_pack_manager.h"
#include "widgets/motion.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kDisabledGlyphAlpha = 0.3f;

void SetFontSize(Text* text, float size) {
  if (text && size > 0) text->style.size = size;
}

}  // namespace

void UIButton::OnEnable() {
  Listen(EventManager::OnLanguageSelectedEvent(), &UIButton::OnLanguageSelectedEvent);
  Listen(EventManager::OnInteractableEvent(), &UIButton::SetInteractable);
  if (buttonType == ButtonType::Size) ScaleTo(lit_ ? largeScale : normalScale);
}

void UIButton::Start() {
  OnLanguageSelectedEvent();
  if (autoPlay) StartRoutine(AutoPlay());
}

// A button that is hidden under the pointer hears no exit.
void UIButton::OnDisable() {
  if (mouseEnter_) OnPointerExit();
}

void UIButton::OnLanguageSelectedEvent() {
  if (needSpriteKey) {
    const UIManager& hub = *UIManager::GetInstance();
    normalSprite = hub.GetSpriteByKey(normalKey);
    highLightSprite = hub.GetSpriteByKey(highKey);
    hintNormalSprite = hub.GetSpriteByKey(hintNormalKey);
    hintHighLightSprite = hub.GetSpriteByKey(hintHighKey);
    // A disabled button may be showing `unClickSprite`, which a change of language must not
    // replace.
    if (interactable_) ShowFace(Face());
  }
  const bool isChinese = Lang::GetInstance()->GetLanguage() == kChinese;
  SetFontSize(text, isChinese ? cnfontSize : enfontSize);
  SetFontSize(cursorText, isChinese ? cnCursorSize : enCursorSize);
}

void UIButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (glyph) glyph->alpha = interactable ? 1 : kDisabledGlyphAlpha;
  if (interactable) {
    // The pointer may have come or gone while the button was disabled. `mouseEnter_` is kept up to
    // date even then, so the right look can be found here; in a group the selection decides
    // instead.
    ShowLook(uiToggle ? uiToggle->selectButton == this : mouseEnter_);
  } else if (unClickSprite) {
    ShowLook(false);
  }
}

void UIButton::On() { ShowLook(true); }

void UIButton::Off() { ShowLook(false); }

// `lit_` is set before anything else because Face reads it. Scale, trigger and cursor follow
// `hovered` even on a disabled button; the face and the caption then depend on whether it is
// enabled.
void UIButton::ShowLook(bool hovered) {
  lit_ = hovered;
  if (cursor) cursor->SetActive(hovered);
  switch (buttonType) {
    case ButtonType::Size: ScaleTo(hovered ? largeScale : normalScale); break;
    case ButtonType::Animator: GetNode().Get<Animator>()->SetTrigger(hovered ? "on" : "off"); break;
    case ButtonType::Color:
    case ButtonType::None: break;
  }
  if (!interactable_ && unClickSprite) {
    ShowFace(unClickSprite);
    ColorCaption(unClickColor, lineUnClickColor);
  } else if (buttonType == ButtonType::Color) {
    ShowFace(Face());
    ColorCaption(hovered ? enterColor : exitColor, hovered ? lineEnterColor : lineExitColor);
  } else if (unClickSprite) {
    // The other kinds do not change their face on hover, but a disabled look may have replaced it,
    // so the normal one is put back.
    ShowFace(normalSprite);
    ColorCaption(exitColor, lineExitColor);
  }
}

const Sprite& UIButton::Face() const {
  if (hintState_) return lit_ ? hintHighLightSprite : hintNormalSprite;
  return lit_ ? highLightSprite : normalSprite;
}

void UIButton::ShowFace(const Sprite& sprite) {
  // An empty sprite leaves the present face, so a button without a hovered or hint face keeps what
  // it shows.
  if (background && sprite) background->sprite = sprite;
}

void UIButton::ColorCaption(Color letters, Color outline) {
  if (!text) return;
  text->color = letters;
  text->style.outlineColor = outline;
}

void UIButton::ShowHint(bool hintState) {
  hintState_ = hintState;
  // The hint is remembered in any case. While the disabled face is up it is not drawn, and for the
  // Color kind it appears once the button is enabled.
  if (interactable_ || !unClickSprite) ShowFace(Face());
}

void UIButton::SetScaleLarge() { ScaleTo(largeScale); }

void UIButton::SetScaleNormal() { ScaleTo(normalScale); }

void UIButton::ScaleTo(float scale) { RestartRoutine("Scale", ScaleTowards(&GetNode(), scale, sizeSpeed)); }

void UIButton::OnPointerEnter(const PointerEvent&) {
  mouseEnter_ = true;
  if (interactable_ && !uiToggle) {
    On();
    if (auto* audio = AudioManager::GetInstance()) audio->MouseEnterAudio();
  }
  // This does not ask whether the button is enabled, so a disabled one still explains the skill.
  // The exit closes the tooltip on the same terms.
  if (showHeroSkillInfo && !heroSkillInfo_) {
    heroSkillInfo_ = &CreateHeroSkillInfo(GetNode().GlobalRect().At(kTop));
  }
}

void UIButton::OnPointerExit(const PointerEvent&) {
  mouseEnter_ = false;
  if (interactable_ && !uiToggle) Off();
  CloseTooltip(heroSkillInfo_);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
  if (!interactable_ || event.button != MouseButton::Left) return;
  if (auto* audio = AudioManager::GetInstance(); audio && playSound) audio->MouseDownAudio();
  if (clickOff) Off();
  if (uiToggle) uiToggle->OnClick(*this);
  // Listeners hear the click last, when the group already names this button as selected.
  clicked();
}

Routine UIButton::AutoPlay() {
  if (stayTime > 0) co_await Seconds(stayTime);
  Return();
}

void UIButton::Return() {
  if (!deeper_) BackPackManager::GetInstance()->ShowUnlockCards();
}

void UIButton::StartDeep() {
  deeper_ = true;
  RestartRoutine("Deeper", Deeper());
}

Routine UIButton::Deeper() {
  // At the default step of 0.02 a fade from 0 takes about 50 frames, whatever their length. Until
  // it ends `deeper_` makes Return do nothing.
  while (background->color.a < 1) {
    background->color.a = std::min(background->color.a + fadeStep, 1.f);
    co_await NextFrame();
  }
  SetInteractable(true);
  if (textT) textT->SetActive(true);
  deeper_ = false;
}

void UIButton::DestroyPanel() {
  if (panel) panel->Destroy();
  // The hub leaves out screens that are being destroyed, so time can run again at once.
  UIManager::GetInstance()->ContinuePlay();
}

void UIToggle::Start() {
  if (selectButton) selectButton->On();
}

void UIToggle::OnClick(UIButton& uiButton) {
  // The old button is turned off before the selection moves. A click on the selected one skips
  // this, so it does not flicker through its normal look.
  if (selectButton && selectButton != &uiButton) selectButton->Off();
  selectButton = &uiButton;
  uiButton.On();
}

}  // namespace tavrin
