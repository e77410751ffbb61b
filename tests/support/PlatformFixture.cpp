#include "support/PlatformFixture.h"

#include "engine/base/Assets.h"

namespace gm {
namespace {

// Every test reads the baked assets, with or without a fixture.
struct BakedAssets : testing::Environment {
    void SetUp() override { Assets::SetRoot(GALEMASK_BAKED_ASSETS); }
};

const auto* const bakedAssets = testing::AddGlobalTestEnvironment(new BakedAssets);

}  // namespace

PlatformFixture::PlatformFixture() {
    platform_.emplace(folder_.Path(), Platform::Simulation{*ParseDate("2027-01-04T09:00:00")});
}

void PlatformFixture::RestartPlatform(Ticks later) {
    platform_.emplace(folder_.Path(), Platform::Simulation{platform_->Now() + later});
}

}  // namespace gm
