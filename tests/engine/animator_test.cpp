/*
 * Drives an Animator through a small puppet rig and records the clip events it raises. The fixture
 * stores the rig under a name, adds an Animator that looks it up, and appends each event's name to
 * one string, so that a single comparison covers both order and number.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/driver.h"

namespace tavrin {
namespace {

constexpr const char* kPuppet = R"({
  "parts": [{"name": "body", "position": [0, 100], "rotation": 90},
            {"name": "top", "parent": "body", "position": [200, 0]}],
  "start": "idle",
  "clips": {
    "idle": {"seconds": 1, "loop": true},
    "swing": {"seconds": 0.5, "next": "idle", "events": [{"time": 0.3, "name": "strike"}, {"time": 0.5, "name": "rest"}]},
    "flinch": {"seconds": 0.2, "next": "idle", "events": [{"time": 0.2, "name": "recover"}]}
  }
})";

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    // The rig must be stored first, since constructing an Animator with an unknown name throws.
    Service<Assets>().Put({"puppet"}, Rig::FromJson(nlohmann::json::parse(kPuppet)));
    animator = &engine.GetStage().World().Add<Animator>(RigName{"puppet"});
    animator->clipEvent.Add([this](const std::string& name) { events += name + " "; });
  }

  Engine engine;
  Driver driver{engine};
  Animator* animator = nullptr;
  std::string events;
};

TEST_F(AnimatorTest, ALongFrameLosesNoEvent) {
  animator->SetTrigger("swing");
  // The frames end at 0.24, 0.48 and 0.72 seconds. The second passes strike at 0.3; the third
  // passes rest at 0.5, the very end of the clip, and moves on to idle.
  for (int frame = 0; frame < 3; ++frame) engine.Frame(0.24f);
  EXPECT_EQ(events, "strike rest ");
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, AnAwaitedEventSurvivesInterruptions) {
  const auto swingTwiceAndFlinch = [this] {
    animator->SetTrigger("swing");
    driver.Run(0.1f);
    animator->SetTrigger("swing");
    animator->SetTrigger("flinch");
    driver.Run(2);
    // Emptying the string here lets the second run start afresh.
    return std::exchange(events, "");
  };
  EXPECT_EQ(swingTwiceAndFlinch(), "recover ");
  animator->NeverSkip("strike");
  // Both swings are cut off before 0.3 seconds, yet each still owes its strike. The rest event was
  // not registered and stays lost.
  EXPECT_EQ(swingTwiceAndFlinch(), "strike strike recover ");
}

TEST_F(AnimatorTest, AnchorsAreInWorldUnits) {
  // The body's 90 degree turn takes (200, 0) to (0, 200), and its position adds (0, 100). The
  // resulting (0, 300) is (0, 3) in world units, so 100 rig units make one.
  EXPECT_LT(Distance(animator->AddAnchor("top").position, {0, 3}), 1e-4);
}

TEST_F(AnimatorTest, AMissingAssetIsNamed) {
  try {
    Animator missing(RigName{"../nobody"});
    FAIL();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "the rig \"../nobody\" is missing");
  }
}

}  // namespace
}  // namespace tavrin
