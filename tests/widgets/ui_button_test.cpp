/*
 * Drives a themed button with the Sandbox's pointer and checks two things: how often its callback
 * ran, and which sprite, outline or font size it shows. The fixture puts one button on a pop
 * panel, and its callback raises a counter that starts at zero for each test. Tests that need more
 * controls add them to the same panel at other heights, so that a click by name reaches the one
 * that is meant.
 */
#include "widgets/ui_button.h"

#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "dev/sandbox.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "widgets/drawn_shapes.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// The order of the members matters, since they are initialised from top to bottom: the Sandbox is
// up before the UI manager is asked for a panel, and the panel exists before the button is added
// to it.
class ButtonTest : public testing::Test {
 protected:
  const Sprite& Face() const { return button.background->sprite; }

  Sandbox game;
  Node& screen = UIManager::GetInstance()->CreatePopPanel("Test", true);
  int clicks = 0;
  UIButton& button = AddButton(screen, "Button", "CardsClose", [this] { ++clicks; });
};

TEST_F(ButtonTest, OnlyALeftClickOnAnEnabledButtonCounts) {
  game.Click(button.GetNode().GlobalPosition(), MouseButton::Right);
  EXPECT_EQ(clicks, 0);
  game.Click("Button");
  EXPECT_EQ(clicks, 1);

  // Sent to the event manager and not to the button, yet it disables the button all the same: the
  // next click leaves the count at 1.
  EventManager::Interactable(false);
  game.Click("Button");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Face(), button.unClickSprite);

  // Enabling picks the face from where the pointer is now, without waiting for it to enter again.
  button.SetInteractable(true);
  EXPECT_EQ(Face(), button.highLightSprite) << "the pointer is still on it";
}

TEST_F(ButtonTest, DisabledUnderATriggerItNeverClicksAndItsTooltipStillGoes) {
  // The Ref becomes empty when its node is destroyed, so it tells whether the tooltip is still
  // there.
  Ref<Node> tooltip;
  UITrigger::AddTo(button.GetNode(), [&] { return tooltip = &CreateTextInfo("a", "b", {}); }).uiButton =
      &button;
  game.Hover("Button");
  ASSERT_TRUE(tooltip);

  // Disabled while the tooltip is open. The leave that follows must still reach the trigger, or
  // the tooltip would stay behind.
  button.SetInteractable(false);
  game.Click("Button");
  game.Leave();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(tooltip);
  EXPECT_EQ(Face(), button.unClickSprite);

  game.Hover("Button");
  EXPECT_FALSE(tooltip);
}

TEST_F(ButtonTest, TheHintFacesWaitForADisabledButton) {
  button.hintNormalSprite = {"ui/button_primary"};
  button.hintHighLightSprite = {"ui/button_primary_lit"};
  game.Hover("Button");
  button.ShowHint(true);
  EXPECT_EQ(Face(), button.hintHighLightSprite);

  // The disabled face wins over the hint, but the hint is remembered: enabling brings up the
  // hint's normal face, as the pointer has left by then.
  button.SetInteractable(false);
  button.ShowHint(true);
  game.Leave();
  EXPECT_EQ(Face(), button.unClickSprite);
  button.SetInteractable(true);
  EXPECT_EQ(Face(), button.hintNormalSprite);
}

TEST_F(ButtonTest, InAGroupOnlyTheSelectedOneIsLit) {
  UIButton& other = AddButton(screen, "Other", "CardsClose", {});
  other.GetNode().At({0, 200});
  auto& group = screen.Add<UIToggle>();
  // Both buttons share one group, and its selection decides which is lit. Hovering the unselected
  // one therefore leaves it on its normal face, and a click moves the light over for good, even
  // after the pointer has gone.
  button.uiToggle = other.uiToggle = &group;
  group.selectButton = &other;

  game.Step();
  game.Hover("Button");
  EXPECT_EQ(Face(), button.normalSprite);
  EXPECT_EQ(other.background->sprite, other.highLightSprite);
  game.Click("Button");
  game.Leave();
  EXPECT_EQ(Face(), button.highLightSprite);
  EXPECT_EQ(other.background->sprite, other.normalSprite);
}

TEST_F(ButtonTest, TheCaptionFollowsThePointerAndTheLanguage) {
  button.lineEnterColor = theme::kGold;
  button.cursorText = &AddText(button.GetNode(), "Pointer", ">", theme::kBody);
  // The two sizes differ from each other and from the caption's, so a mix-up would show.
  button.cnfontSize = 21;
  button.cnCursorSize = 17;
  game.Hover("Button");
  EXPECT_EQ(button.text->style.outlineColor, theme::kGold);
  // The pointer is still on the button, but the disabled outline takes precedence over the hover
  // colour.
  button.SetInteractable(false);
  EXPECT_EQ(button.text->style.outlineColor, button.lineUnClickColor);

  EXPECT_EQ(button.text->style.size, theme::kCaption.size);
  // The button takes up its cn sizes on the switch itself, without being built again.
  Lang::GetInstance()->SelectLanguage(1);
  EXPECT_EQ(button.text->style.size, 21);
  EXPECT_EQ(button.cursorText->style.size, 17);
}

TEST_F(ButtonTest, ItLeavesForTheMenuOnlyOnceItHasFadedIn) {
  button.background->color.a = 0;
  button.SetInteractable(false);
  button.StartDeep();
  // The fade has only begun and the button is disabled, so this must not start loading; the same
  // call after the fade does.
  button.Return();
  EXPECT_FALSE(game.FindNode("Loading"));
  game.Await("the end of the fade", [this] { return button.IsInteractable(); });
  EXPECT_EQ(button.background->color.a, 1);
  button.Return();
  EXPECT_TRUE(game.FindNode("Loading"));
}

TEST_F(ButtonTest, TheThemesControlsAnswerThePointer) {
  bool on = false;
  float value = 0;
  AddToggle(screen, "Toggle", on, [&](bool now) { on = now; }).GetNode().At({0, 200});
  AddSlider(screen, "Slider", value, [&](float now) { value = now; }).GetNode().At({0, -200});
  InputField& field = AddField(screen, "Field", "CardsClose");
  field.GetNode().At({0, 400});

  game.Click("Toggle");
  // The click lands in the middle of the slider, hence a value of about one half.
  game.Click("Slider");
  // The field is clicked last, so that it has the focus when the text is typed.
  game.Click("Field");
  game.Type("Hale");
  EXPECT_TRUE(on);
  EXPECT_NEAR(value, 0.5f, 0.01f);
  EXPECT_EQ(field.GetText(), "Hale");
}

TEST_F(ButtonTest, APieSweepsFromTheLeftByItsFill) {
  auto& shape = screen.AddChild("Pie").Sized({100, 100}).Add<DrawSquald>();
  // Each step is one triangle of three indices: a full pie has 1080 of them, a half 537, and a
  // sliver of 0.005 none.
  for (const auto [amount, steps] : {std::pair{1.f, 360u}, {0.5f, 179u}, {0.005f, 0u}}) {
    shape.fillAmount = amount;
    EXPECT_EQ(shape.BuildMesh().indices.size(), 3 * steps);
  }
  shape.fillAmount = 1;
  shape.fill = false;
  const Mesh ring = shape.BuildMesh();
  // The shape is 100 wide, so the outline starts at x -50, on the left. The fourth vertex lies at
  // -45 on the inner edge, which makes the ring 5 thick.
  EXPECT_EQ(ring.vertices[0].position, (Vec2{-50, 0}));
  EXPECT_EQ(ring.vertices[3].position, (Vec2{-45, 0}));
}

}  // namespace
}  // namespace tavrin
