#include "presentation/audio/audio_db.h"

#include <algorithm>

#include "core/content/content.h"

namespace tavrin {

const AudioDB& AudioDB::LoadDB() { return LoadTable<AudioDB>(); }

Soundscape AudioDB::GetSoundscape(std::string_view scene) const {
  const auto found = std::ranges::find(soundscapes, scene, &Soundscape::scene);
  return found == soundscapes.end() ? Soundscape{} : *found;
}

}  // namespace tavrin
