/*
 * Maps languages to the numbers they are stored under and to system codes, using one table for all
 * lookups.
 */
#include "shell/LanguageSetting.h"

#include <algorithm>

#include "core/player/StoredInt.h"
#include "engine/services/Platform.h"

namespace gm::LanguageSetting {
namespace {

struct Entry {
    Language language;
    int number;
    std::string_view systemCode;
};

constexpr Entry Entries[] = {{Language::English, 10, "en"}, {Language::VietNam, 39, "vi"}, {Language::Indo, 20, "id"}};

// Finds an entry by whichever field is given. Without a match it falls back to the first, English,
// so that entry must stay in front.
template <class Value>
const Entry& EntryWith(Value Entry::*field, Value value) {
    const auto found = std::ranges::find(Entries, value, field);
    return found == std::end(Entries) ? Entries[0] : *found;
}

StoredInt Preference() {
    // The default when nothing is stored: "vi" gives 39, and a code outside the table, such as
    // "fr", gives 10.
    return {"language", EntryWith<std::string_view>(&Entry::systemCode, Platform::I().SystemLanguage()).number};
}

}  // namespace

Language Stored() { return EntryWith(&Entry::number, Preference().Get()).language; }

void Choose(Language language) {
    Preference().Set(EntryWith(&Entry::language, language).number);
    Localization::SetLanguage(language);
}

}  // namespace gm::LanguageSetting
