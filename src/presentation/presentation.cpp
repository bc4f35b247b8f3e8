/*
 * Connects sounds, effects, hotkeys and landscapes to the content loader, and equips nodes with
 * the managers and the camera. The two checks are registered as rules: one for references to an
 * effect, one for the effect table as a whole. The managers read the audio table and the current
 * stage, so both must exist before they are added.
 */
#include "presentation/presentation.h"

#include <set>

#include "core/content/content_loader.h"
#include "engine/draw/camera.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/music_manager.h"
#include "presentation/camera/main_camera_follow.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/hotkeys/input_manager.h"
#include "presentation/landscape.h"

namespace tavrin {
namespace {

// Puts the hero left of the middle with room for his foes, and his feet above the hand of cards.
constexpr Vec2 kCameraOffset{5.2f, 1.3f};
constexpr float kCameraSpeed = 5;

void CheckEffectName(const EffectName& effect, Inspection& check) {
  // An empty name passes, since it stands for no effect.
  if (effect && !check.Get<EffectDB>().GetEffectByName(effect)) {
    check.Fault("", "no effect \"{}\"", effect.name);
  }
}

// Two templates in one pool would show each other's pictures.
void CheckEffects(const EffectDB& table, Inspection& check) {
  std::set<int> pools;
  for (const EffectTemplate& effect : table.effects) {
    // The lookup returns the first row of that name, so a later row with the same name finds an
    // address other than its own.
    if (table.GetEffectByName({effect.name}) != &effect) check.Fault(effect.name, "the name is taken");
    // Any number of effects may go without a pool, so this id must not reach the set of taken
    // ones.
    if (effect.id == kNeverPooled) continue;
    if (!effect.IsPooled()) check.Fault(effect.name, "there is no pool {}", effect.id);
    // The insert fails for an id already in the set: of two effects with id 3, the second is
    // reported.
    if (!pools.insert(effect.id).second) check.Fault(effect.name, "pool {} is taken", effect.id);
  }
}

}  // namespace

void AddPresentationContent(ContentLoader& loader) {
  loader.AddTable<AudioDB>("AudioDB");
  loader.AddTable("EffectDB", &EffectDB::effects);
  loader.AddTable("HotkeyDB", &HotkeyDB::hotkeys);
  loader.AddTable("LandscapeDB", &LandscapeDB::landscapes);
  loader.AddRule<EffectName>(CheckEffectName);
  loader.AddRule<EffectDB>(CheckEffects);
}

void AddPresentationManagers(Node& node) {
  const AudioDB& audio = AudioDB::LoadDB();
  const Soundscape scene = audio.GetSoundscape(CurrentStage().Name());
  node.Add<MusicManager>(scene.sceneMusics, scene.bossMusics);
  node.Add<AudioManager>(audio.clips, scene.environmentAudio);
  node.Add<EffectManager>();
  node.Add<InputManager>();
}

void AddMainCamera(Node& node) {
  node.At(kCameraOffset).Add<Camera>();
  auto& follow = node.Add<MainCameraFollow>();
  follow.offset = kCameraOffset;
  follow.speed = kCameraSpeed;
}

}  // namespace tavrin
