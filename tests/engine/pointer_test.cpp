/*
 * Plays clicks, moves and drags into a running engine and checks which nodes hear of them.
 * Clickable and Draggable record what their handlers receive, Driver moves the pointer and steps
 * frames, and the tests compare those records or ask HitTest directly.
 */
#include "engine/input/pointer.h"

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"
#include "engine/driver.h"

namespace tavrin {
namespace {

class Clickable : public Component, public HoverHandler, public ClickHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerClick(const PointerEvent& event) override {
    heard += event.clickCount > 1 ? "double " : "click ";
  }

  std::string heard;
};

class Draggable : public Component, public DragHandler {
 public:
  void OnDrag(const PointerEvent& event) override { way += event.delta; }

  Vec2 way;
};

class PointerTest : public testing::Test {
 protected:
  static Clickable& AddClickable(Node& parent, Vec2 size) {
    Node& node = parent.AddChild("button").Sized(size);
    node.Add<HitArea>();
    return node.Add<Clickable>();
  }

  static constexpr Vec2 kMiddle = kLayoutSize / 2;
  Engine engine;
  Driver driver{engine};
  Node& canvas = engine.GetStage().Canvas();
};

TEST_F(PointerTest, AMouseStaysWhereItClickedAndAFingerLeaves) {
  Clickable& button = AddClickable(canvas, {200, 100});
  driver.Click("button");
  driver.Click("button");
  driver.MoveTo({5, 5});
  // The one exit comes from the move to {5, 5}, as a mouse goes on hovering after a click.
  // Emptying the record lets the touch half start from nothing.
  EXPECT_EQ(std::exchange(button.heard, ""), "enter click double exit ");

  driver.Run(1);
  driver.touch = true;
  driver.Click("button");
  EXPECT_EQ(button.heard, "enter click exit ");
}

TEST_F(PointerTest, APopUpShieldsWhatLiesBeneathUntilItIsDestroyed) {
  Clickable& button = AddClickable(canvas, {200, 100});
  Node& popUp = canvas.AddChild("pop-up").Fill();
  popUp.Add<HitArea>();
  driver.Click(kMiddle);
  EXPECT_EQ(button.heard, "");
  EXPECT_THROW(driver.Reach("button", 1), std::runtime_error);

  popUp.Destroy();
  driver.Step();
  // The pointer still rests at kMiddle, so the button is entered without a move.
  EXPECT_EQ(button.heard, "enter ");
}

TEST_F(PointerTest, DraggingAListByItsButtonDoesNotClickIt) {
  Node& list = canvas.AddChild("list").Sized({400, 400});
  list.clipsChildren = true;
  auto& dragged = list.Add<Draggable>();
  Clickable& button = AddClickable(list, {1000, 300});
  // The list ends 200 from the middle and the button 500, so only clipping keeps this point from
  // hitting.
  EXPECT_EQ(HitTest(kMiddle + Vec2{300, 0}), nullptr);

  driver.Drag(kMiddle, kMiddle + Vec2{0, 90});
  EXPECT_EQ(button.heard, "enter ");
  EXPECT_NEAR(dragged.way.y, 90, 0.01);
}

TEST_F(PointerTest, WorldObjectsAreHitThroughTheCameraByTheirOrder) {
  Node& world = engine.GetStage().World();
  world.AddChild("camera").At({50, 0}).Add<Camera>();
  Clickable& front = AddClickable(world, {1, 1});
  Clickable& back = AddClickable(world, {3, 3});
  front.GetNode().At({52, 0}).sortingOrder = 1;
  back.GetNode().At({52, 0});
  // At 100 layout units to a world unit, these points are x = 52 and x = 53. Both nodes cover 52,
  // where the higher sortingOrder wins; front ends at 52.5, back at 53.5.
  EXPECT_EQ(HitTest(kMiddle + Vec2{200, 0}), &front.GetNode());
  EXPECT_EQ(HitTest(kMiddle + Vec2{300, 0}), &back.GetNode());
}

}  // namespace
}  // namespace tavrin
