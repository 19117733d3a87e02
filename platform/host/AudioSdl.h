#pragma once

#include "platform/host/Audio.h"

namespace host {

// The real output: an SDL audio device (float stereo, 512-frame buffers)
// whose callback renders an AudioMixer.
AudioBackend& sdlAudioBackend();

}  // namespace host
