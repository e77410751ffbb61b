/*
 * Stores the profile as its serialized text under one key and a checksum of that text under
 * another. Reading computes the checksum again and deserializes only when both agree, and it falls
 * back to a new profile in every other case, so its caller gets no null.
 */
#include "core/player/UserUtils.h"

#include <fmt/core.h>

#include "core/player/CurrentUser.h"
#include "core/utility/Utils.h"
#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"

namespace gm::UserUtils {
namespace {

constexpr std::string_view userSaveKey = "currentUser", userCheckSumKey = "currentUser@";

// Writing and reading must share this format, since the sums are compared as text.
std::string CheckSumText(std::string_view text) { return fmt::format("{:.15G}", Utils::CheckSum(text)); }

}  // namespace

void WriteProfileOnDevice(CurrentUser& user) {
    Preferences& prefs = Platform::I().Prefs();
    // Serialized once, so that the checksum covers exactly the stored text.
    const std::string text = user.Serialize();
    prefs.SetString(userSaveKey, text);
    prefs.SetString(userCheckSumKey, CheckSumText(text));
    prefs.Flush();
}

std::unique_ptr<CurrentUser> ReadProfileFromDevice() {
    const Preferences& prefs = Platform::I().Prefs();
    if (!prefs.HasKey(userSaveKey)) return std::make_unique<CurrentUser>();
    const std::string text = prefs.GetString(userSaveKey);
    if (prefs.GetString(userCheckSumKey) == CheckSumText(text))
        if (auto user = CurrentUser::Deserialize(text)) return user;
    // A damaged or altered profile silently starts afresh, and stays stored until the next save.
    return std::make_unique<CurrentUser>();
}

void RemoveProfileFromDevice() {
    Platform::I().Prefs().DeleteKey(userSaveKey);
    Platform::I().Prefs().DeleteKey(userCheckSumKey);
}

}  // namespace gm::UserUtils
