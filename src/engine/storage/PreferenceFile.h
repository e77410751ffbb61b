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

    // Why the last failed operation failed.
    const std::string& Failure() const { return failure_; }

private:
    class Statement;

    bool Open();
    bool Run(const char* sql) const;
    bool StoreEach(const Preferences::Keys& keys, const Preferences::Values& values) const;
    bool Fail();
    Reading FailReading();

    std::string path_;
    std::string failure_;
    sqlite3* database_ = nullptr;
    bool writing_ = false;
};

}  // namespace gm
