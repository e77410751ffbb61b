/*
 * Sets up the device, its stored data and the services once, then hands out references to them for
 * as long as the Platform lives. I() finds the latest Platform through one file-wide pointer. The
 * state sits in Parts, and the service getters return members of its single Sandboxes, so the
 * services share one set of settings, folder and preferences. Update moves the simulated clock
 * before it passes the time on, and Now picks that clock or the real one.
 */
#include "engine/services/Platform.h"

#include <SDL_locale.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/services/Settings.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace gm {
namespace {

constexpr std::string_view DeviceIdFile = "device-id";
constexpr size_t DeviceIdLength = 32;

Platform* current = nullptr;

// Four draws of eight digits each make the 32 that KeptDeviceId asks for. The zero padding
// matters: a draw of 255 must give 000000ff, or the stored id would be too short and be replaced
// on the next run.
std::string RandomDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// The id ends up in the saved profile, so simulated devices share one: their runs must repeat.
std::string KeptDeviceId(const DataFolder& folder, bool simulated) {
    std::string id = folder.Read(DeviceIdFile).value_or("");
    // An id stored earlier wins, even on a simulated device. Another length or a capital letter
    // makes it count as no id.
    if (id.size() == DeviceIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    id = simulated ? "0123456789abcdef0123456789abcdef" : RandomDeviceId();
    if (!folder.Write(DeviceIdFile, id)) Log::Warning("The device id cannot be kept in {}", folder.Path());
    return id;
}

}  // namespace

struct Platform::Parts {
    Parts(std::string dataFolder, bool simulated, Preferences::Check soundPreferences)
        : folder(std::move(dataFolder)),
          preferences(folder, std::move(soundPreferences)),
          deviceId(KeptDeviceId(folder, simulated)),
          sandboxes(settings, folder, preferences, simulated) {}

    // Members are built in this order and destroyed in reverse, so the sandboxes go while the
    // preferences they refer to still exist.
    Settings settings;
    DataFolder folder;
    Preferences preferences;
    std::string deviceId;
    Sandboxes sandboxes;
};

Platform::Platform(std::string dataFolder, std::optional<Simulation> simulation, Preferences::Check soundPreferences)
    : simulation_(std::move(simulation)),
      parts_(std::make_unique<Parts>(std::move(dataFolder), simulation_.has_value(), std::move(soundPreferences))) {
    current = this;
    Runs::Begin();
}

// The flush comes while the sandboxes, whose analytics follow the preferences, are still whole.
// The pointer is cleared only if no later Platform has taken it over.
Platform::~Platform() {
    parts_->preferences.Flush();
    if (current == this) current = nullptr;
}

Platform& Platform::I() {
    if (!current) throw std::logic_error("There is no platform");
    return *current;
}

void Platform::Update(double seconds) {
    simulatedSeconds_ += seconds;
    parts_->sandboxes.Update(Now());
}

Ticks Platform::Now() const {
    if (!simulation_) return LocalTimeNow();
    // Capping the passed time before rounding keeps the sum within 64 bits: two terms of about
    // 3.2e18 stay below 9.2e18.
    const double passed = std::min(simulatedSeconds_ * TicksPerSecond, static_cast<double>(LastDate));
    return std::min<Ticks>(simulation_->date + std::llround(passed), LastDate);
}

const std::string& Platform::DeviceId() const { return parts_->deviceId; }

std::string Platform::SystemLanguage() const {
    if (simulation_) return simulation_->language;
    // SDL hands over the list, so it must be freed with SDL_free. The first entry is the preferred
    // one.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

std::string Platform::Version() { return GALEMASK_VERSION; }

Settings& Platform::Config() { return parts_->settings; }
const DataFolder& Platform::Files() const { return parts_->folder; }
Preferences& Platform::Prefs() { return parts_->preferences; }

AdService& Platform::Ads() { return Sandbox().ads; }
StoreService& Platform::Store() { return Sandbox().store; }
AnalyticsService& Platform::Analytics() { return Sandbox().analytics; }
RemoteConfigService& Platform::RemoteConfig() { return Sandbox().remoteConfig; }
AttributionService& Platform::Attribution() { return Sandbox().analytics; }
NotificationService& Platform::Notifications() { return Sandbox().notifications; }
HapticsService& Platform::Haptics() { return Sandbox().device; }
AppsService& Platform::Apps() { return Sandbox().device; }
SocialService& Platform::Social() { return Sandbox().device; }
Sandboxes& Platform::Sandbox() { return parts_->sandboxes; }

}  // namespace gm
