/*
 * Loads the shipped art and checks the names, events and curves that battles and drawing lean on.
 * The fixture owns the assets and hands every rig whose name starts with a given prefix to a
 * lambda, which looks up clips and parts by name. The sprite test decodes each image file on its
 * own, outside the fixture.
 */
#include <gtest/gtest.h>

#include "engine/animation/rig.h"
#include "engine/assets.h"
#include "engine/platform/bitmap.h"

namespace tavrin {
namespace {

int CountEvents(const Clip& clip, std::string_view name) {
  return static_cast<int>(std::ranges::count_if(clip.events, [&](const Clip::Event& event) {
    return event.name == name && event.time <= clip.seconds;
  }));
}

class ShippedRigTest : public testing::Test {
 protected:
  // Calls `check` for every rig of a kind, of which there must be some.
  void ForEach(std::string_view kind, const std::function<void(const Rig&)>& check) const {
    const std::vector<RigName> names = assets.RigsStartingWith(kind);
    // Without this, a misspelt kind would match nothing and its test would pass unchecked.
    EXPECT_FALSE(names.empty()) << kind;
    for (const RigName& name : names) {
      SCOPED_TRACE(name.name);
      check(*assets.Get(name));
    }
  }

  Assets assets;
};

// A battle waits for these events, and hangs without them.
TEST_F(ShippedRigTest, FiguresHaveEveryClipEventAndAnchor) {
  struct Expected {
    const char* clip;
    int attacks, recoveries, deaths;
  };
  // The counts are exact, so a doubled event fails just like a lost one.
  constexpr Expected kClips[] = {{"idle_1", 0, 0, 0},  {"walk", 0, 0, 0},     {"run", 0, 0, 0},
                                 {"skill_1", 1, 1, 0}, {"skill_2", 1, 1, 0},  {"skill_3", 1, 1, 0},
                                 {"skill_4", 1, 1, 0}, {"skill_5", 1, 1, 0},  {"skill_6", 1, 1, 0},
                                 {"skill_7", 0, 1, 0}, {"hit_1", 0, 1, 0},    {"hit_2", 0, 1, 0},
                                 {"death", 0, 0, 1},   {"disappear", 0, 0, 1}};
  for (const char* kind : {"hero/", "enemy/", "boss/", "death/"}) {
    ForEach(kind, [&](const Rig& rig) {
      for (const auto& [name, attacks, recoveries, deaths] : kClips) {
        const Clip* clip = rig.FindClip(name);
        // ASSERT leaves only the lambda: the rest of this rig's clips go unchecked, but the next
        // rig still gets its turn.
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->tracks.empty()) << name;
        EXPECT_EQ(CountEvents(*clip, "AttackStart"), attacks) << name;
        EXPECT_EQ(CountEvents(*clip, "RecoverEvent"), recoveries) << name;
        EXPECT_EQ(CountEvents(*clip, "Dead"), deaths) << name;
      }
      for (const char* anchor : {"top", "footLeft", "footRight"}) EXPECT_GE(rig.PartIndex(anchor), 0);
    });
  }
  ForEach("hero/", [](const Rig& rig) { EXPECT_GE(rig.PartIndex("playerCard"), 0); });
}

TEST_F(ShippedRigTest, PropsSwitchOnAndOff) {
  ForEach("prop/", [](const Rig& rig) { EXPECT_TRUE(rig.FindClip("on") && rig.FindClip("off")); });
}

// A part that its motion set does not know would stand there frozen, and then blink out.
TEST_F(ShippedRigTest, EveryPartOfAnEffectFadesAway) {
  ForEach("effect/", [](const Rig& rig) {
    const Clip* clip = rig.FindClip("appear");
    // A looping clip would start again instead of resting on its last values, which the check
    // below reads.
    ASSERT_TRUE(clip && !clip->loop);
    for (const std::size_t part : rig.drawOrder) {
      EXPECT_TRUE(std::ranges::any_of(clip->tracks, [&](const Clip::Track& track) {
        // The comparison is exact, so a fade that ends on 0.01 fails. A part needs an alpha track
        // of its own, as no other part's fade is considered.
        return track.part == part && track.channel == &PartPose::alpha && track.curve.At(clip->seconds) == 0;
      })) << rig.parts[part].name;
    }
  });
}

TEST(ShippedSpriteTest, EachDecodesAndShowsSomething) {
  const Assets assets;
  for (const Sprite& sprite : assets.SpritesStartingWith("")) {
    const Bitmap bitmap = Bitmap::Load(assets.Get(sprite).file);
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }))
        << sprite.name;
  }
}

}  // namespace
}  // namespace tavrin
