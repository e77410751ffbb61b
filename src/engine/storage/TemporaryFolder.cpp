/*
 * mkdtemp picks the folder's name by overwriting the X's in path_ itself, so Path() gives the real
 * folder once the constructor returns.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace gm {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "galemask-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("No temporary folder can be made at " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports failure there instead of throwing out of the
    // destructor.
    std::error_code alreadyGone;
    std::filesystem::remove_all(path_, alreadyGone);
}

}  // namespace gm
