#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services/Ticks.h"
#include "engine/storage/Preferences.h"

namespace gm {

class AdService;
class AnalyticsService;
class AppsService;
class AttributionService;
class DataFolder;
class HapticsService;
class NotificationService;
class RemoteConfigService;
class Settings;
class SocialService;
class StoreService;
struct Sandboxes;

// The world outside the game: the device, what is stored on it, and the services. Whoever runs the game makes one
// before the first scene loads, and keeps it until the last object is gone.
class Platform {
public:
    // A device with no person at it: its clock moves with the frames alone, ads and purchases answer themselves,
    // and links are only noted.
    struct Simulation {
        Ticks date = 0;
        std::string language = "en";
    };

    // Throws std::runtime_error, with one line for the player, when the assets or the data folder cannot be used.
    // The game tells what stored preferences it can go on from.
    explicit Platform(std::string dataFolder, std::optional<Simulation> simulation = std::nullopt,
                      Preferences::Check soundPreferences = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    // Flushes the preferences.
    ~Platform();

    static Platform& I();

    // Called before every frame, with its unscaled length.
    void Update(double seconds);

    // The device's local clock.
    Ticks Now() const;
    const std::string& DeviceId() const;
    // A two-letter code such as "en" or "vi".
    std::string SystemLanguage() const;
    static std::string Version();

    Settings& Config();
    const DataFolder& Files() const;
    Preferences& Prefs();

    AdService& Ads();
    StoreService& Store();
    AnalyticsService& Analytics();
    RemoteConfigService& RemoteConfig();
    AttributionService& Attribution();
    NotificationService& Notifications();
    HapticsService& Haptics();
    AppsService& Apps();
    SocialService& Social();
    // The far side of those services, for the panels that stand in for them and for tests.
    Sandboxes& Sandbox();

private:
    struct Parts;

    std::optional<Simulation> simulation_;
    double simulatedSeconds_ = 0;
    std::unique_ptr<Parts> parts_;
};

}  // namespace gm
