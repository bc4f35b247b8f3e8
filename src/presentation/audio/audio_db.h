#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_name.h"
#include "engine/record.h"

namespace tavrin {

// The sounds of the interface and the cards.
struct AudioClips {
  Sound killDeathAudio;
  Sound mouseEnterAudio;
  Sound mouseDownAudio;
  Sound passDownAudio;
  Sound openUIAudio;
  Sound drawCardAudio;
  Sound pickupCardAudio;
  Sound putdownCardAudio;
  Sound rewardCoinAudio;
  Sound rewardCardAudio;
  Sound destoryCardAudio;
  Sound unlockCardAudio;
};
TAVRIN_RECORD(AudioClips, killDeathAudio, mouseEnterAudio, mouseDownAudio, passDownAudio, openUIAudio,
              drawCardAudio, pickupCardAudio, putdownCardAudio, rewardCoinAudio, rewardCardAudio,
              destoryCardAudio, unlockCardAudio)

// The music and the ambience of one scene.
struct Soundscape {
  std::string scene;
  std::vector<Sound> sceneMusics;
  std::vector<Sound> bossMusics;
  Sound environmentAudio;
};
TAVRIN_RECORD(Soundscape, scene, sceneMusics, bossMusics, environmentAudio)

// The table that names every sound which does not belong to a skill or a unit.
struct AudioDB {
  AudioClips clips;
  std::vector<Soundscape> soundscapes;

  static const AudioDB& LoadDB();

  // Silence for a scene without a row.
  Soundscape GetSoundscape(std::string_view scene) const;
};
TAVRIN_RECORD(AudioDB, clips, soundscapes)

}  // namespace tavrin
