#pragma once

#include "shell/audio/AudioManager.h"
#include "shell/screens/ViewIndex.h"

namespace gm {

// Plays the sound, closes the light curtain and switches behind it. The new screen opens the curtain as it walks in.
void SwitchThroughCurtain(ViewIndex view, MenuSoundIndex sound);

}  // namespace gm
