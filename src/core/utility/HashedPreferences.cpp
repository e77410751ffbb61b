/*
 * Stores each value with two companions: an MD5 tag and the index of the key text that was mixed
 * into it. Setters write the value, then the tag and the index. Getters read the value, compute
 * its tag again with the stored index, and give the fallback when the tags differ. The device id
 * is shared by all calls and goes into each tag, so it must be the same when a value is written
 * and when it is read.
 */
#include "core/utility/HashedPreferences.h"

#include <fmt/core.h>
#include <md5.h>

#include "engine/base/Random.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/storage/Preferences.h"

namespace gm::HashedPreferences {
namespace {

constexpr int KeyCount = 4;
constexpr char TagSuffix[] = "_encryption_check", UsedKeySuffix[] = "_used_key";

std::string device_id_;

// A value as it goes into its tag.
struct Tagged {
    std::string kind, text;

    Tagged(int value) : kind("intTag"), text(std::to_string(value)) {}
    // The tag covers whole thousandths, rounded down: 1.2345 becomes 1234.
    Tagged(float value) : kind("floatTag"), text(fmt::format("{:.7G}", std::floor(value * 1000))) {}
    Tagged(const std::string& value) : kind("stringTag"), text(value) {}
};

Preferences& Prefs() { return Platform::I().Prefs(); }
std::string Setting(const std::string& name) { return Platform::I().Config().Text("hashedPreferences/" + name); }

// The order of the parts and the settings behind them belong to the stored format: after a change
// to either, values that were tagged before read as the fallback.
std::string TagOf(const Tagged& value, int usedKey) {
    return Md5(fmt::format("{}_{}_{}_{}_{}", device_id_, Setting(value.kind), Setting("privateKey"),
                           Setting("keys/" + std::to_string(usedKey)), value.text));
}

void WriteTag(const std::string& key, const Tagged& value) {
    const int usedKey = Random::Range(0, KeyCount);
    Prefs().SetString(key + TagSuffix, TagOf(value, usedKey));
    Prefs().SetInt(key + UsedKeySuffix, usedKey);
}

template <class T>
T Checked(const std::string& key, const T& value, const T& fallback) {
    const int usedKey = Prefs().GetInt(key + UsedKeySuffix);
    // The range is checked first, so an index outside 0 to 3 never asks for a key setting.
    const bool sound =
        usedKey >= 0 && usedKey < KeyCount && Prefs().GetString(key + TagSuffix) == TagOf(value, usedKey);
    return sound ? value : fallback;
}

}  // namespace

void SetInt(const std::string& key, int value) {
    Prefs().SetInt(key, value);
    WriteTag(key, value);
}

void SetFloat(const std::string& key, float value) {
    Prefs().SetFloat(key, value);
    WriteTag(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
    WriteTag(key, value);
}

int GetInt(const std::string& key, int fallback) { return Checked(key, Prefs().GetInt(key), fallback); }

float GetFloat(const std::string& key, float fallback) { return Checked(key, Prefs().GetFloat(key), fallback); }

std::string GetString(const std::string& key, const std::string& fallback) {
    return Checked(key, Prefs().GetString(key), fallback);
}

bool HasKey(const std::string& key) { return Prefs().HasKey(key); }

void DeleteKey(const std::string& key) {
    // The companions go with the value, so no old tag stays behind for a later value under this
    // key.
    for (const char* suffix : {"", TagSuffix, UsedKeySuffix}) Prefs().DeleteKey(key + suffix);
}

void SetDeviceID(std::string id) { device_id_ = std::move(id); }

std::string Md5(const std::string& text) {
    // Room for 32 digits and the closing zero. MD5Data returns this buffer, which is copied into
    // the result before it goes out of scope.
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits);
}

}  // namespace gm::HashedPreferences
