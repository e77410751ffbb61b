#include "support/PlatformFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Assets.h"

namespace gm {
namespace {

// Every test reads the baked assets, with or without a fixture.
struct BakedAssets : testing::Environment {
    void SetUp() override { Assets::SetRoot(GALEMASK_BAKED_ASSETS); }
};

const auto* const bakedAssets = testing::AddGlobalTestEnvironment(new BakedAssets);

}  // namespace

PlatformFixture::PlatformFixture(Preferences::Check soundPreferences) : soundPreferences_(std::move(soundPreferences)) {
    platform_.emplace(folder_.Path(), Platform::Simulation{*ParseDate("2027-01-04T09:00:00")}, soundPreferences_);
}

PlatformFixture::StoredFiles PlatformFixture::ReadStoredFiles() const {
    StoredFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
}

void PlatformFixture::RestartPlatform(Ticks later, const std::optional<StoredFiles>& files) {
    const Ticks now = platform_->Now();
    platform_.reset();
    if (files) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry);
        for (const auto& [name, bytes] : *files)
            std::ofstream(std::filesystem::path(folder_.Path()) / name, std::ios::binary) << bytes;
    }
    platform_.emplace(folder_.Path(), Platform::Simulation{now + later}, soundPreferences_);
}

}  // namespace gm
