#pragma once

#include "engine/text/Localization.h"

// The player's choice of language, which is the device's until they make one.
namespace gm::LanguageSetting {

Language Stored();
// Stores the language and switches to it.
void Choose(Language language);

}  // namespace gm::LanguageSetting
