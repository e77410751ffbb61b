#include "support/PlatformFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gm {
namespace {

// Every test starts with the engine as a new process has it, whatever the tests before it in the same process left:
// no node, the focus, nothing held, the first frame, the usual screen and the baked assets, with or without a fixture.
struct FreshEngine : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        if (World::Root().ChildCount() > 0) World::Quit();
        World::SetFocus(true);
        Input::ReleaseAll();
        Controls::ReleaseScripted();
        Assets::SetRoot(GALEMASK_BAKED_ASSETS);
        Log::ForgetErrors();
        Time::Reset();
        Screen::SetSize({1280, 720});
    }
};

const bool freshEngine = (testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine), true);

}  // namespace

PlatformFixture::PlatformFixture(Preferences::Check soundPreferences) : soundPreferences_(std::move(soundPreferences)) {
    platform_.emplace(folder_.Path(), Platform::Simulation{*ParseDate("2027-01-04T09:00:00")}, soundPreferences_);
}

PlatformFixture::~PlatformFixture() {
    if (World::Root().ChildCount() > 0) World::Quit();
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
