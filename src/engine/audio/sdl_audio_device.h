#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace tavrin {

// The system's sound output. Where there is none it warns and answers a silent device.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace tavrin
