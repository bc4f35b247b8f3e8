/*
 * Checks how the effect manager hands out, reuses, mirrors and clears effects made of animated
 * layers. An effect with a pool ID may be given out again once its last layer has ended, while one
 * without an ID or one attached to an owner stays outside the pool. The tests let time pass with
 * the driver and compare node identity, since a reused copy is the same node.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/assets.h"
#include "engine/driver.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/presentation.h"
#include "support/inline_content.h"

namespace tavrin {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// The arc lasts 0.6 s. The sparks start at 0.3 s and last 0.5 s, so a slash is busy until 0.8 s.
// "once" has no ID and so belongs to no pool.
constexpr const char* kEffects = R"([
  {"name": "slash", "id": 3, "scale": 2, "offsetY": 0.25,
   "animations": [{"rig": "arc"}, {"rig": "sparks", "delay": 0.3}]},
  {"name": "once", "animations": [{"rig": "arc"}]}
])";
const EffectName kSlash{"slash"};

class EffectTest : public testing::Test {
 protected:
  EffectTest() {
    PutRig("arc", 0.6f);
    PutRig("sparks", 0.5f);
    ProvideContent(engine, {{"tables/EffectDB.json", kEffects}}, {AddPresentationContent});
  }

  static void PutRig(const std::string& name, float seconds) {
    const Json rig = {{"parts", Json::array()}, {"clips", {{"appear", {{"seconds", seconds}}}}}};
    Service<Assets>().Put({name}, Rig::FromJson(rig));
  }

  // Lists the active layers in child order; an effect that has ended gives an empty string.
  static std::string ShownLayers(const Node& effect) {
    std::string shown;
    for (const Node& layer : effect.Children()) {
      if (layer.IsActive()) shown += layer.name + " ";
    }
    return shown;
  }

  Engine engine;
  Driver driver{engine};
  Node& world = engine.GetStage().World();
  EffectManager& effects = engine.GetStage().Managers().Add<EffectManager>();
};

TEST_F(EffectTest, AnEffectIsReusedOnlyOnceItsLastLayerHasEnded) {
  Node* first = effects.GetEffect(kSlash, {});
  driver.Run(0.2f);
  EXPECT_EQ(ShownLayers(*first), "arc ");
  driver.Run(0.2f);
  EXPECT_EQ(ShownLayers(*first), "arc sparks ");
  driver.Run(0.3f);
  EXPECT_EQ(ShownLayers(*first), "sparks ");
  // At 0.7 s the arc is over but the sparks still play, so a second copy has to be made.
  EXPECT_NE(effects.GetEffect(kSlash, {}), first);

  driver.Run(0.2f);
  EXPECT_EQ(ShownLayers(*first), "");
  // At 0.9 s the first copy is idle and the second still busy. The first is placed anew, with the
  // offset of 0.25 added to the height of 1.
  ASSERT_EQ(effects.GetEffect(kSlash, {4, 1}), first);
  driver.Step();
  EXPECT_EQ(ShownLayers(*first), "arc ");
  EXPECT_EQ(first->position, (Vec2{4, 1.25f}));
  EXPECT_EQ(first->scale, (Vec2{2, 2}));
  EXPECT_NE(effects.GetEffect(kSlash, {}), first);
}

TEST_F(EffectTest, ClearingDestroysOnlyIdlePooledEffects) {
  const Ref<Node> idle = effects.GetEffect(kSlash, {});
  const Ref<Node> unpooled = effects.GetEffect({"once"}, {});
  driver.Run(0.5f);
  const Ref<Node> playing = effects.GetEffect(kSlash, {});
  driver.Run(0.5f);
  // At 1 s the first slash has been idle since 0.8 s, while the second, begun at 0.5 s, plays
  // until 1.3 s. "once" ended at 0.6 s but is left alone, as clearing deals with the pool.
  effects.ClearAllEffect();
  driver.Run(1);
  EXPECT_FALSE(idle);
  ASSERT_TRUE(unpooled && playing);
  // The spared copy is still known to the pool and is reused after it ends, whereas "once" is made
  // afresh.
  EXPECT_EQ(effects.GetEffect(kSlash, {}), playing.Get());
  EXPECT_NE(effects.GetEffect({"once"}, {}), unpooled.Get());
}

TEST_F(EffectTest, OneCopyIsMirroredAnewForEachBlow) {
  // An attacker to the right of the target or level with it mirrors the effect. One second
  // outlasts the slash, so the same copy serves all three blows; its scale must be set outright,
  // since flipping what the last blow left would go wrong.
  const std::pair<float, float> attackerXAndScale[] = {{9, -2}, {0, 2}, {5, -2}};
  for (const auto& [attackerX, scaleX] : attackerXAndScale) {
    effects.ShowTargetEffectObject(kSlash, attackerX, {5, 2});
    driver.Run(1);
    EXPECT_EQ(world.Child(0).scale.x, scaleX);
    // The height is 1.25 although the target stands at 2, so the target's height is not added to
    // the offset.
    EXPECT_EQ(world.Child(0).position, (Vec2{5, 1.25f}));
  }
  effects.ShowAttackerEffectObject(kSlash, {});
  effects.ShowAttackerEffectObject({}, {});
  EXPECT_EQ(world.Child(0).scale.x, 2);
  EXPECT_EQ(world.ChildCount(), 1);
}

TEST_F(EffectTest, AnAttachedEffectStaysWithItsOwnerAndOutOfThePool) {
  Node& owner = world.AddChild("Owner").At({3, 0});
  const Ref<Node> aura = EffectManager::AttachEffect(kSlash, owner, {3, 1});
  owner.At({7, 0});
  // Two seconds are well past the slash's 0.8 s. Both layers must still show, because an attached
  // effect does not end by itself.
  driver.Run(2);
  effects.ClearAllEffect();
  driver.Step();
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->GlobalPosition(), (Vec2{7, 1}));
  EXPECT_EQ(ShownLayers(*aura), "arc sparks ");
}

TEST_F(EffectTest, TheContentCheckFindsClashesAndUnknownEffects) {
  ContentLoader loader;
  AddCoreContent(loader);
  AddPresentationContent(loader);
  const ContentFiles files = {
      {"tables/EffectDB.json",
       R"([{"name": "a", "id": 1}, {"name": "a", "id": 100}, {"name": "b", "id": 1}])"},
      {"tables/SkillDB.json", R"([{"ID": 1, "effectObjectOnSelf": "c"}])"}};
  // Extra faults are allowed, because the other tables are absent here and may cause some of their
  // own.
  EXPECT_THAT(loader.Check(files).faults,
              IsSupersetOf({HasSubstr("the name is taken"), HasSubstr("there is no pool 100"),
                            HasSubstr("pool 1 is taken"), HasSubstr("no effect \"c\"")}));
}

}  // namespace
}  // namespace tavrin
