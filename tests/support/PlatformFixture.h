#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {

// Gives a test a simulated device with an empty data folder. Its clock starts at 2027-01-04T09:00:00.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture();

    static Preferences& Prefs() { return Platform::I().Prefs(); }
    // Ends the platform in order, and starts another on the same data folder that much later.
    void RestartPlatform(Ticks later = 0);

private:
    TemporaryFolder folder_;
    std::optional<Platform> platform_;
};

}  // namespace gm
