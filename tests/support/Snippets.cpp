/*
 * Lets a test build nodes from template text by writing it to a temporary folder that becomes the
 * asset root. The folder and the snippet counter are shared by the whole process, so a listener
 * resets both before each test.
 */
#include "support/Snippets.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {
namespace {

// Each test writes its snippets into a folder of its own, numbered from 1.
std::optional<TemporaryFolder> folder;
int count = 0;

struct FreshSnippets : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        folder.reset();
        count = 0;
    }
};

const bool freshSnippets = (testing::UnitTest::GetInstance()->listeners().Append(new FreshSnippets), true);

// Created on first use, so a test without snippets makes no folder.
const std::string& FolderPath() {
    if (!folder) folder.emplace();
    return folder->Path();
}

}  // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Step(Time::FrameSeconds);
}

void WriteSnippet(const std::string& path, const std::string& content) {
    const auto file = std::filesystem::path(FolderPath()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
    // Linked once per folder, and before the root moves below: the full path of the fonts must
    // still lead to the previous assets, not to this link itself.
    if (const auto fonts = std::filesystem::path(FolderPath()) / "fonts"; !std::filesystem::exists(fonts))
        std::filesystem::create_directory_symlink(Assets::FullPath("fonts"), fonts);
    Assets::SetRoot(FolderPath());
}

Node& BuildSnippet(const std::string& xml) {
    const std::string name = "snippet" + std::to_string(++count);
    WriteSnippet(name + ".xml", xml);
    return *Ref<Node>(Template::Find(name).Instantiate());
}

}  // namespace gm
