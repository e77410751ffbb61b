/*
 * Passes each read and write straight to the preferences and keeps no copy, so an absent key reads
 * as the fallback.
 */
#include "core/player/StoredInt.h"

#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"

namespace gm {

int StoredInt::Get() const { return Platform::I().Prefs().GetInt(key, fallback); }
bool StoredInt::Exists() const { return Platform::I().Prefs().HasKey(key); }
void StoredInt::Set(int value) const { Platform::I().Prefs().SetInt(key, value); }

}  // namespace gm
