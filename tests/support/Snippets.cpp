#include "support/Snippets.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Step(Time::FrameSeconds);
}

void WriteSnippet(const std::string& path, const std::string& content) {
    static const TemporaryFolder folder;
    const auto file = std::filesystem::path(folder.Path()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
    if (const auto fonts = std::filesystem::path(folder.Path()) / "fonts"; !std::filesystem::exists(fonts))
        std::filesystem::create_directory_symlink(Assets::FullPath("fonts"), fonts);
    Assets::SetRoot(folder.Path());
}

Node& BuildSnippet(const std::string& xml) {
    static int count = 0;
    const std::string name = "snippet" + std::to_string(++count);
    WriteSnippet(name + ".xml", xml);
    return *Ref<Node>(Template::Find(name).Instantiate());
}

}  // namespace gm
