/*
 * Names the data keys of one sound's clip and playback settings.
 */
#include "core/heroes/SoundData.h"

#include "engine/data/Fields.h"

namespace gm {

void SoundData::Describe(Fields& f) {
    f("soundIndex", soundIndex);
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("isLoop", isLoop);
}

}  // namespace gm
