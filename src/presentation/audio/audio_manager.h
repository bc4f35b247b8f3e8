#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "presentation/audio/audio_db.h"
#include "presentation/audio/stored_volume.h"

namespace tavrin {

// Plays all that is not music: the ambience, the sounds of the interface, cards and skills, and the
// hero's footsteps.
class AudioManager : public Manager<AudioManager> {
 public:
  AudioManager() = default;
  AudioManager(AudioClips clips, Sound environmentAudio);

  // Gives a scene that has no manager one with the table's clips and no ambience.
  static void Init();

  // Nothing for no clip, while a battle is set up, or for the one-shot that was played a moment ago.
  // A loop replaces the ambience.
  void PlaySound(const Sound& clip, bool loop = false);

  void DrawCardAudio() { PlaySound(clips_.drawCardAudio); }
  void OpenUIAudio() { PlaySound(clips_.openUIAudio); }
  void RewardCoinAudio() { PlaySound(clips_.rewardCoinAudio); }
  void RewardCardAudio() { PlaySound(clips_.rewardCardAudio); }
  void DestoryCardAudio() { PlaySound(clips_.destoryCardAudio); }
  void PickUpCardAudio() { PlaySound(clips_.pickupCardAudio); }
  void PutDownCardAudio() { PlaySound(clips_.putdownCardAudio); }
  void UnlockCardAudio() { PlaySound(clips_.unlockCardAudio); }
  void KillDeathAudio() { PlaySound(clips_.killDeathAudio); }
  void MouseEnterAudio() { PlaySound(clips_.mouseEnterAudio); }
  void MouseDownAudio() { PlaySound(clips_.mouseDownAudio); }
  void PassDownAudio() { PlaySound(clips_.passDownAudio); }

  // Starts or stops the hero's footsteps.
  void PlayerRunAudio(bool play);
  // Holds or resumes them; nothing unless he is running.
  void PauseRunAudio(bool pause);

  // These three act on the loop.
  void Pause() { audioSource_->Pause(); }
  void Stop() { audioSource_->Stop(); }
  void Contine() { audioSource_->Resume(); }

  // From 0 to 1; it is stored.
  void SetAudioVolume(float val);
  float GetAudioVolume() const { return audioVolume_; }
  // The listener's volume, which scales one-shots and footsteps.
  void SetSFXVolume(float val);
  float GetSFXVolume() const { return sfxVolume_; }

  void Awake() override;
  void Start() override;

 private:
  void ApplyVolume();
  Routine ClearLastClip();

  AudioClips clips_;
  Sound environmentAudio_;
  Ref<AudioSource> audioSource_;
  Ref<AudioSource> runAudioSource_;
  float sfxVolume_ = kDefaultVolume;
  float audioVolume_ = kDefaultVolume;
  Sound lastClip_;
};

}  // namespace tavrin
