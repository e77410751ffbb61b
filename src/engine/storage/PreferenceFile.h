#pragma once

#include <memory>
#include <string>

#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/ValuesDigest.h"

struct sqlite3;

namespace gm {

// The SQLite file behind the preferences. It comes into being with the first values stored. Each commit stores the
// digest of all the values with them, and a file whose values do not match theirs reads as damaged. A file or folder
// that may not be written is read without writing, the log left beside it included, and never written.
class PreferenceFile {
public:
    // Altered: SQLite reads it back, but not as it was stored (its digest differs, or it was cut).
    enum class Reading { Sound, Altered, Blank, Damaged, Unreadable };

    explicit PreferenceFile(std::string path) : path_(std::move(path)) {}
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;
    ~PreferenceFile() { Close(); }

    // Changes the values only when the file is sound or altered.
    Reading Read(Preferences::Values& values);
    // One transaction, with the digest of all the values after it. A key without a value is deleted.
    bool Store(const Preferences::Keys& keys, const Preferences::Values& values, const ValuesDigest& digest);
    bool CopyTo(const std::string& path);
    void Close();
    // Whether the file, or its folder while there is no file, lets itself be written; the reason when not.
    bool Writable();
    // From now on every store fails, for the system's reason given.
    void Refuse(int systemError);

    // Why the last failed operation failed, and the system's error number behind it (0 when the system had none).
    const std::string& Failure() const { return failure_; }
    int SystemError() const { return systemError_; }

private:
    class Statement;

    bool Open();
    void OpenAsItStands();
    Reading ReadBesideLog(Preferences::Values& values, int refusal);
    bool CopyWithLog();
    Reading ReadOpened(Preferences::Values& values, bool asItStands);
    bool Run(const char* sql) const;
    bool HoldsDigestOf(const Preferences::Values& values);
    bool StoreEach(const Preferences::Keys& keys, const Preferences::Values& values) const;
    bool StoreDigest(const ValuesDigest& digest);
    void NoteFailure();
    bool Fail();
    Reading FailReading();

    std::string path_;
    std::string failure_;
    int systemError_ = 0;
    sqlite3* database_ = nullptr;
    bool writing_ = false;
    bool refused_ = false;
    // Whether the file could only be read as it stands, never written and never locked.
    bool asItStands_ = false;
    // Whether the file's header carries the digest's mark.
    bool marked_ = false;
    // Copies of the file and of a log that could not be folded into it, elsewhere, read in their place.
    std::unique_ptr<TemporaryFolder> scratch_;
    std::unique_ptr<PreferenceFile> replayed_;
};

}  // namespace gm
