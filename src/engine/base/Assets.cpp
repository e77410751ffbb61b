/*
 * Finds, reads and lists files below one root folder shared by all these functions. SetRoot
 * affects later calls only; full paths already handed out stay as they were.
 */
#include "engine/base/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace gm::Assets {
namespace {

namespace fs = std::filesystem;

fs::path root = "assets";

}  // namespace

void SetRoot(std::string folder) { root = std::move(folder); }

std::string FullPath(std::string_view path) { return root / path; }

bool Exists(std::string_view path) {
    std::error_code unreadable;
    return fs::exists(root / path, unreadable);
}

std::optional<std::string> Read(std::string_view path) {
    std::error_code unreadable;
    const auto size = fs::file_size(root / path, unreadable);
    if (unreadable) return std::nullopt;
    std::string content(size, '\0');
    // Binary mode keeps the bytes as they are, and a read that falls short of the size yields
    // nothing rather than half a file.
    if (!std::ifstream(root / path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    // A missing folder gives an end iterator and so an empty list. The extension includes its dot,
    // as in ".wav".
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
        if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(root));
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace gm::Assets
