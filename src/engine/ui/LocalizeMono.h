#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace gm {

class Text;

// Binds a text element to a localization key and a rule for letter case.
struct LocalizeMono {
    enum class TypeText { abc = 0, ABC = 1, Abc = 2, AbcAbc = 3, AsWritten };

    Ref<Text> textsLocalize;
    std::string key;
    TypeText typeText = TypeText::AsWritten;
    // Turns each backslash that is followed by an n into a line break.
    bool isNewLine = false;

    // Fills the text element in the current language.
    void OnShow() const;
};

}  // namespace gm
