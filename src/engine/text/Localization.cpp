/*
 * Serves the texts from one sheet, merged from the JSON files at the first lookup and kept
 * unchanged from then on. A lookup takes the current language, then English where that translation
 * is empty; a key that is not in the sheet comes back as its own text. The references handed out
 * stay valid across language changes, since neither the sheet's strings nor the kept unknown keys
 * move.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace gm {
namespace {

// In the order of Language, whose value is the index into each entry's translations.
constexpr const char* Codes[] = {"en", "vi", "id"};

using Translations = std::array<std::string, std::size(Codes)>;
using Sheet = std::map<std::string, Translations, std::less<>>;

Language current = Language::English;

void Merge(Sheet& sheet, const std::string& path) {
    const auto file = nlohmann::json::parse(Assets::Read(path).value_or(""));
    for (const auto& [key, texts] : file.items()) {
        Translations translations;
        // A language the entry lacks becomes an empty text, which is what makes Get fall back to
        // English.
        for (size_t i = 0; i < translations.size(); ++i) translations[i] = Utf8::Composed(texts.value(Codes[i], ""));
        // The first file to name a key wins. A repeat with the same texts passes silently; one
        // with other texts is logged and dropped.
        const auto [known, isNew] = sheet.emplace(key, translations);
        if (!isNew && known->second != translations)
            Log::Error("{}: \"{}\" has other texts in another file", path, key);
    }
}

const Sheet& TheSheet() {
    static const Sheet sheet = [] {
        Sheet merged;
        for (const std::string& path : Assets::List("text", ".json")) {
            // Each file is caught by itself, so a malformed one costs its own texts and not those
            // of the others.
            try {
                Merge(merged, path);
            } catch (const nlohmann::json::exception& error) {
                Log::Error("{}: {}", path, error.what());
            }
        }
        return merged;
    }();
    return sheet;
}

const std::string& Unknown(std::string_view key) {
    // Keeps each unknown key for two reasons: it is logged only once, and the reference returned
    // outlives the caller's view, as a set never moves its elements.
    static std::set<std::string> reported;
    const auto [kept, isNew] = reported.emplace(key);
    if (isNew) Log::Error("There is no text \"{}\"", key);
    return *kept;
}

}  // namespace

Language Localization::CurrentLanguage() { return current; }

void Localization::SetLanguage(Language language) {
    // The language is switched before the notice goes out, so whoever is told already reads the
    // new texts. Setting the same language again tells nobody.
    if (language != std::exchange(current, language)) OnLanguageChanged();
}

bool Localization::Has(std::string_view key) { return TheSheet().contains(key); }

const std::string& Localization::Get(std::string_view key) {
    const std::string& text = Translation(key, current);
    return text.empty() ? Translation(key, Language::English) : text;
}

std::vector<std::string> Localization::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, translations] : TheSheet()) keys.push_back(key);
    return keys;
}

const std::string& Localization::Translation(std::string_view key, Language language) {
    const auto found = TheSheet().find(key);
    return found == TheSheet().end() ? Unknown(key) : found->second[static_cast<int>(language)];
}

std::string Localization::Fill(std::string_view key, fmt::format_args args) {
    try {
        return fmt::vformat(Get(key), args);
    } catch (const fmt::format_error& error) {
        Log::Error("The text \"{}\" does not suit its arguments: {}", key, error.what());
        // The text is shown with its placeholders unfilled rather than letting the error reach the
        // caller.
        return Get(key);
    }
}

}  // namespace gm
