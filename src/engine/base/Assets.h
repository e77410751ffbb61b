#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder of baked assets. Paths are relative to it, with forward slashes.
namespace gm::Assets {

void SetRoot(std::string folder);
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// Every file below the folder that has the extension, in alphabetical order.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace gm::Assets
