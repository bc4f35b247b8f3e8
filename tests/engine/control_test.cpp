/*
 * Operates buttons, toggles, sliders, scroll views and input fields as a user would, through
 * simulated pointer, wheel, touch and keyboard input. The fixtures put a control on the canvas, by
 * default around kMiddle, and the Driver sends input and advances frames. ScrollViewTest links a
 * view with its scrollbar, and InputFieldTest clicks its field first so that it has the keyboard.
 * Results are read from the controls' values, nodes and callbacks.
 */
#include <gmock/gmock.h>

#include "engine/driver.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/window.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle = kLayoutSize / 2;

class ControlTest : public testing::Test {
 protected:
  template <class T>
  T& Add(Vec2 size, Vec2 position = {}) {
    return engine.GetStage().Canvas().AddChild("control").At(position).Sized(size).template Add<T>();
  }

  Engine engine;
  Driver driver{engine};
};

TEST_F(ControlTest, AButtonAnswersTheLeftButtonWhileInteractable) {
  auto& button = Add<Button>({200, 80});
  int clicks = 0;
  std::vector<ControlState> states;
  button.clicked.Add([&] { ++clicks; });
  button.stateChanged.Add([&](ControlState state) { states.push_back(state); });

  driver.Click(kMiddle);
  driver.Click(kMiddle, MouseButton::Right);
  button.SetInteractable(false);
  driver.Click(kMiddle);
  button.SetInteractable(true);
  button.GetNode().SetActive(false);

  using enum ControlState;
  EXPECT_EQ(clicks, 1);
  // The click gives Hovered, Pressed, Hovered. Disabling gives Disabled, and enabling returns to
  // Hovered because the pointer is still over the button. Hiding the node ends in Normal. The
  // right button and the click while disabled add nothing.
  EXPECT_THAT(states, ElementsAre(Hovered, Pressed, Hovered, Disabled, Hovered, Normal));
}

TEST_F(ControlTest, AToggleShowsItsMarkAndReportsOnlyChanges) {
  auto& toggle = Add<Toggle>({80, 80});
  Node& mark = toggle.GetNode().AddChild("mark");
  toggle.SetMark(mark);
  std::vector<bool> heard;
  toggle.valueChanged.Add([&](bool on) { heard.push_back(on); });

  toggle.SetOnWithoutNotify(true);
  // The toggle is already on, so this is no change and is not reported; the one report comes from
  // the click.
  toggle.SetOn(true);
  EXPECT_TRUE(mark.IsActive());
  driver.Click(kMiddle);
  EXPECT_FALSE(mark.IsActive());
  EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(ControlTest, ASliderFollowsThePointerEvenWhenScaled) {
  auto& slider = Add<Slider>({200, 40});
  // At scale 2 the 200 wide slider spans 400, from 200 left of the middle to 200 right of it. A
  // click 100 to the right lies at 300 / 400, or 0.75.
  slider.GetNode().scale = {2, 2};
  Node& handle = slider.GetNode().AddChild("handle");
  slider.SetHandle(handle);

  driver.Click(kMiddle + Vec2{100, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(handle.GlobalPosition(), (kMiddle + Vec2{100, 0}));
  // The drag ends far beyond the slider's left end, and the value is held at 0.
  driver.Drag(kMiddle, {0, 0});
  EXPECT_EQ(slider.Value(), 0);
}

class ScrollViewTest : public ControlTest {
 protected:
  ScrollViewTest() {
    view.SetContentHeight(2000);
    bar.SetHandle(bar.GetNode().AddChild("handle"));
    view.SetScrollbar(bar);
    // With game time stopped, scrolling and gliding have to run on real time.
    Time::SetScale(0);
    driver.MoveTo(kMiddle);
  }

  ScrollView& view = Add<ScrollView>({400, 400});
  Scrollbar& bar = Add<Scrollbar>({40, 400}, {300, 0});
};

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItAndEachOther) {
  // The view is already at its top, so scrolling up must neither move it nor be stored up against
  // the two steps down.
  driver.Wheel(5);
  driver.Wheel(-2);
  driver.Run(1);
  EXPECT_NEAR(view.Offset(), 2 * view.wheelStep, 0.01f);
  EXPECT_NEAR(bar.Value(), 1 - 2 * view.wheelStep / 1600, 0.001f);

  // The handle is 80 long and travels 320; taken off centre, it must not jump.
  view.SetValue(0.5f);
  // The step lets the bar take up the new offset of 800 before it is dragged. Moving the handle 80
  // down its 320 of travel is a quarter of the 1600 the content can move, so 400 is added and the
  // offset is 1200.
  driver.Step();
  driver.Drag(kMiddle + Vec2{300, 30}, kMiddle + Vec2{300, -50});
  EXPECT_NEAR(view.Offset(), 1200, 0.1f);

  // Content shorter than the 400 high view leaves nothing to scroll: the offset returns to 0 and
  // the bar is hidden.
  view.SetContentHeight(300);
  driver.Step();
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_FALSE(bar.GetNode().IsActive());
}

TEST_F(ScrollViewTest, AFlingGlidesOnButAFingerThatStoppedDoesNot) {
  driver.touch = true;
  driver.Press();
  driver.Glide(kMiddle + Vec2{0, 150});
  driver.Run(0.5f);
  driver.Release();
  driver.Run(2);
  EXPECT_NEAR(view.Offset(), 150, 0.1f);

  driver.Drag(kMiddle, kMiddle + Vec2{0, 150});
  driver.Run(2);
  // The second drag brings the offset from 150 to 300, so anything above 400 has to come from the
  // glide after release.
  EXPECT_GT(view.Offset(), 400);
}

TEST_F(ScrollViewTest, RevealsARowFromEitherSide) {
  const Node& row = view.Content().AddChild("row").Pin(kTop, {0, -1000}).Sized({100, 100});
  view.Reveal(row);
  // The row lies from 1000 to 1100. Coming from above, the view moves just until the row's lower
  // edge shows: 1100 - 400 is 700. From the bottom it stops at the row's upper edge, 1000.
  EXPECT_FLOAT_EQ(view.Offset(), 700);
  view.SetValue(0);
  view.Reveal(row);
  EXPECT_FLOAT_EQ(view.Offset(), 1000);
}

class InputFieldTest : public ControlTest {
 protected:
  InputFieldTest() {
    field.SetLabel(label);
    driver.Click(kMiddle);
  }

  InputField& field = Add<InputField>({400, 80});
  Text& label = field.GetNode().AddChild("label").Fill().Add<Text>();
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
  driver.Type("a名字b");
  // The keys remove 字 before the caret, jump to the start, where Backspace has nothing to remove,
  // and delete the a. That leaves 名b, and the typed tag goes in front of it as plain characters.
  for (const KeyCode key :
       {KeyCode::LeftArrow, KeyCode::Backspace, KeyCode::Home, KeyCode::Backspace, KeyCode::Delete}) {
    driver.Tap(key);
  }
  driver.Type("<color=red>");
  EXPECT_EQ(label.PlainText(), "<color=red>名b");

  // The tag has 11 characters and 名 is the twelfth, so a click just past that edge puts the caret
  // between 名 and b.
  driver.Click({label.GetNode().GlobalRect().min.x + label.CharacterX(12) + 1, kMiddle.y});
  driver.Type("!");
  EXPECT_EQ(field.GetText(), "<color=red>名!b");
}

TEST_F(InputFieldTest, APasteIsCleanedAndCutToTheLimit) {
  field.characterLimit = 4;
  Service<Window>().SetClipboard("a\n\xFF牌bcd");
  // Only the press is posted, so Control is still held when V is tapped.
  Service<Input>().Post({.kind = InputEvent::Kind::KeyDown, .key = KeyCode::LeftControl});
  driver.Tap(KeyCode::V);
  driver.Type("z");
  // The newline is dropped and the invalid byte becomes U+FFFD. The limit counts characters and
  // not bytes: four are kept, and the later z is refused.
  EXPECT_EQ(field.GetText(), "a\uFFFD牌b");
}

TEST_F(InputFieldTest, GivesUpTheKeyboard) {
  // Hiding the node has to stay last, since the loop makes the field interactable again but does
  // not show its node.
  const std::function<void()> endings[] = {
      [&] { driver.Tap(KeyCode::Return); },
      [&] { driver.Click(Vec2{5, 5}); },
      [&] { field.SetInteractable(false); },
      [&] { field.GetNode().SetActive(false); },
  };
  for (const auto& end : endings) {
    field.SetInteractable(true);
    driver.Click(kMiddle);
    EXPECT_TRUE(InputField::IsTyping());
    end();
    driver.Type("x");
    driver.Step();
    EXPECT_FALSE(InputField::IsTyping());
    EXPECT_EQ(field.GetText(), "");
  }
}

}  // namespace
}  // namespace tavrin
