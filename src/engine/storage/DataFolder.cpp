#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

bool Put(const std::string& path, std::string_view content, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    return file.write(content.data(), std::ssize(content)).flush().good();
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    std::error_code failure;
    fs::create_directories(path_, failure);
    // A folder that cannot be written still lets the game run: the preferences then refuse every save, and the
    // player is told so on screen instead of seeing the game close at once.
    if (failure || access(path_.c_str(), R_OK | W_OK | X_OK) != 0)
        Log::Error("The data folder {} cannot be written: {}", path_,
                   failure ? failure.message() : std::strerror(errno));
    // A lock on the folder itself needs no file, and the system lifts it however the game ends.
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error(fmt::format("The data folder {} is in use by a running copy of the game", path_));
    }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::PathOf(std::string_view name) const { return fs::path(path_) / name; }

bool DataFolder::Exists(std::string_view name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

size_t DataFolder::SizeOf(std::string_view name) const {
    std::error_code missing;
    const auto size = fs::file_size(PathOf(name), missing);
    return missing ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    std::string content(SizeOf(name), '\0');
    if (!std::ifstream(PathOf(name), std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool DataFolder::Write(std::string_view name, std::string_view content) const {
    const std::string draft = fmt::format("{}.new", name);
    if (Put(PathOf(draft), content, std::ios::trunc) && Rename(draft, name)) return true;
    Delete(draft);
    return false;
}

bool DataFolder::Append(std::string_view name, std::string_view content) const {
    return Put(PathOf(name), content, std::ios::app);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) const {
    return std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
}

bool DataFolder::Delete(std::string_view name) const { return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT; }

}  // namespace gm
