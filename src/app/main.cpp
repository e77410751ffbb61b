/*
 * Sets up the process and runs the game until its window loop ends. The objects in Play are built
 * in order of need and torn down in reverse, and a standard exception thrown on the way becomes a
 * logged line and a failure code.
 */
#include <cstdlib>
#include <stdexcept>

#include "core/player/DataManager.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/window/Folders.h"
#include "engine/window/GameWindow.h"

namespace gm {
namespace {

constexpr int BootScene = 0;

// Accepts no arguments or exactly "--data FOLDER"; "--data" alone throws the usage text, which
// main logs.
std::string DataFolderFrom(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return UsualDataFolder();
    if (arguments.size() == 2 && arguments[0] == "--data") return arguments[1];
    throw std::runtime_error("Usage: galemask [--data FOLDER]");
}

int Play(std::string dataFolder) {
    Assets::SetRoot(FindAssetsFolder());
    Platform platform(std::move(dataFolder), std::nullopt, DataManager::HoldsSoundRecord);
    // The platform has to exist by now, since its settings hold the window title.
    const auto display = Display::Open({.title = platform.Config().Text("app/name"), .vsync = true});
    if (!display) return EXIT_FAILURE;
    GameWindow window(*display);
    Random::Seed(platform.Now());
    Scenes::LoadNow(BootScene);
    window.Run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace gm

int main(int argc, char** argv) {
    try {
        // Leaves out argv[0], the program's own name.
        return gm::Play(gm::DataFolderFrom({argv + 1, argv + argc}));
    } catch (const std::exception& failure) {
        gm::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
