/*
 * Checks the camera's two modes: following the hero at an offset, and a tour along waypoints that
 * suspends the following and then returns. Positions are compared at chosen times, so the expected
 * values follow from speed, travel and stay.
 */
#include <gtest/gtest.h>

#include "engine/driver.h"
#include "presentation/camera/main_camera_follow.h"

namespace tavrin {
namespace {

class CameraFollowTest : public testing::Test {
 protected:
  CameraFollowTest() {
    follow.offset = {5, 1};
    follow.speed = 2;
    follow.Init(hero);
  }

  Engine engine;
  Driver driver{engine};
  Node& hero = engine.GetStage().World().AddChild("Hero").At({10, 0});
  Node& node = engine.GetStage().World().AddChild("Camera");
  Camera& camera = node.Add<Camera>();
  MainCameraFollow& follow = node.Add<MainCameraFollow>();
};

TEST_F(CameraFollowTest, ItClosesAShareOfTheGapAndStaysWhenTheHeroIsGone) {
  EXPECT_EQ(node.position, (Vec2{15, 1}));
  hero.At({20, 0});
  // The goal is 20 + 5 = 25, a gap of 10. Speed 2 over 0.05 s closes a tenth of it, so x goes from
  // 15 to 16.
  engine.Frame(0.05f);
  EXPECT_FLOAT_EQ(node.position.x, 16);
  follow.LookAtTarget();
  EXPECT_EQ(node.position, (Vec2{25, 1}));

  hero.Destroy();
  driver.Run(1);
  follow.LookAtTarget();
  EXPECT_EQ(node.position, (Vec2{25, 1}));
}

TEST_F(CameraFollowTest, ATourVisitsEachWaypointAndIsBackASecondLater) {
  follow.cameraTransforms = {{{0, 0}, 3, 1, 0.5f}, {{30, 4}, 8, 1, 0.5f}};
  follow.Test();
  // Each waypoint takes 1 s of travel and 0.5 s of stay. The looks at 1.25 s and 2.75 s fall into
  // the two stays; the way back runs from 3 s to 4 s.
  driver.Run(1.25f);
  EXPECT_EQ(node.position, (Vec2{0, 0}));
  EXPECT_EQ(camera.orthographicSize, 3);
  driver.Run(1.5f);
  EXPECT_EQ(node.position, (Vec2{30, 4}));
  EXPECT_EQ(camera.orthographicSize, 8);

  driver.Run(1.1f);
  EXPECT_FALSE(follow.IsFollowing());
  driver.Run(0.3f);
  EXPECT_TRUE(follow.IsFollowing());
  EXPECT_EQ(node.position, (Vec2{15, 1}));
  EXPECT_EQ(camera.orthographicSize, 5.4f);
}

TEST_F(CameraFollowTest, ATourThatGoesNowhereInNoTimeStillStaysAndEnds) {
  follow.cameraTransforms = {{node.position, camera.orthographicSize, 0, 0.5f}};
  follow.Test();
  driver.Run(0.4f);
  EXPECT_FALSE(follow.IsFollowing());
  // The stay ends at 0.5 s. Following is on again by 0.6 s, so a way back without distance does
  // not take the usual second.
  driver.Run(0.2f);
  EXPECT_TRUE(follow.IsFollowing());
}

}  // namespace
}  // namespace tavrin
