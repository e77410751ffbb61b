#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Notice.h"

namespace gm {

enum class Language { English, VietNam, Indo };

// The game's texts in every language, from the files assets/text/*.json.
class Localization {
public:
    static constexpr Language Languages[] = {Language::English, Language::VietNam, Language::Indo};

    static inline Notice<> OnLanguageChanged;

    static Language CurrentLanguage();
    static void SetLanguage(Language language);

    static bool Has(std::string_view key);
    // An unknown key is logged as an error, and stands in for its text.
    static const std::string& Get(std::string_view key);

    // The text with {0}, {1}... replaced by the arguments.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return Fill(key, fmt::make_format_args(args...));
    }

    static std::vector<std::string> Keys();
    // Empty where a translation is missing; Get then gives the English one.
    static const std::string& Translation(std::string_view key, Language language);

private:
    static std::string Fill(std::string_view key, fmt::format_args args);
};

}  // namespace gm
