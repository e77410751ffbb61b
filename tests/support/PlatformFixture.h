#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {

// Gives a test a simulated device with an empty data folder. Its clock starts at 2027-01-04T09:00:00.
class PlatformFixture : public testing::Test {
protected:
    // The check is the game's test of stored preferences that it can go on from.
    explicit PlatformFixture(Preferences::Check soundPreferences = {});
    // Quits whatever the test left in the world while the device still stands.
    ~PlatformFixture() override;

    static Preferences& Prefs() { return Platform::I().Prefs(); }
    // The files of the data folder as they stand, by name.
    using StoredFiles = std::map<std::string, std::string>;
    StoredFiles ReadStoredFiles() const;

    // Ends the platform in order, and starts another on the same data folder that much later. With files, the folder
    // holds only those when the next one starts, whatever the last one wrote as it ended.
    void RestartPlatform(Ticks later = 0, const std::optional<StoredFiles>& files = {});

private:
    TemporaryFolder folder_;
    const Preferences::Check soundPreferences_;
    std::optional<Platform> platform_;
};

}  // namespace gm
