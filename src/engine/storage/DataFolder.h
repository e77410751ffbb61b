#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gm {

// The player's data folder, held by this copy of the game alone for as long as the object lives.
// The file operations take plain names and say whether they worked.
class DataFolder {
public:
    // Creates the folder if need be. Throws std::runtime_error, and changes nothing in it, when another copy of the
    // game holds it. One that cannot be written is logged, and every write to it then fails.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    size_t SizeOf(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    // Replaces the file as a whole: after a failure or a crash the old content is still there.
    bool Write(std::string_view name, std::string_view content) const;
    bool Append(std::string_view name, std::string_view content) const;
    bool Rename(std::string_view from, std::string_view to) const;
    // A file that is already missing counts as deleted.
    bool Delete(std::string_view name) const;

private:
    std::string path_;
    int lock_ = -1;
};

}  // namespace gm
