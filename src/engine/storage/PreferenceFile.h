#pragma once

#include <string>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace gm {

// The SQLite file behind the preferences. It comes into being with the first values stored.
class PreferenceFile {
public:
    enum class Reading { Sound, Blank, Damaged, Unreadable };

    explicit PreferenceFile(std::string path) : path_(std::move(path)) {}
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile() { Close(); }

    // Changes the values only when the file is sound.
    Reading Read(Preferences::Values& values);
    // One transaction. A key without a value is deleted.
    bool Store(const Preferences::Keys& keys, const Preferences::Values& values);
    bool CopyTo(const std::string& path);
    void Close();

    // Why the last failed operation failed, and the system's error number behind it (0 when the system had none).
    const std::string& Failure() const { return failure_; }
    int SystemError() const { return systemError_; }

private:
    class Statement;

    bool Open();
    Reading ReadOpened(Preferences::Values& values);
    bool Run(const char* sql) const;
    bool StoreEach(const Preferences::Keys& keys, const Preferences::Values& values) const;
    void NoteFailure();
    bool Fail();
    Reading FailReading();

    std::string path_;
    std::string failure_;
    int systemError_ = 0;
    sqlite3* database_ = nullptr;
    bool writing_ = false;
};

}  // namespace gm
