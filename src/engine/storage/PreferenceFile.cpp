#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <filesystem>

namespace gm {
namespace {

// The system's error behind a failure that reached the disk, or 0. SQLite's own words are the same for a full disk
// and for a folder that may not be written ("unable to open database file"); these tell the two apart.
int SystemErrorOf(sqlite3* database) {
    const int kind = sqlite3_errcode(database) & 0xff;
    const bool fromSystem = kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR || kind == SQLITE_FULL ||
                            kind == SQLITE_PERM || kind == SQLITE_READONLY;
    if (!fromSystem) return 0;
    // A write that the disk refused for want of room leaves no error of its own.
    const int code = sqlite3_system_errno(database);
    return code == 0 && kind == SQLITE_FULL ? ENOSPC : code;
}

// Why no new file can be made beside the one at the path, or 0 when one can. SQLite retries a file that it cannot
// create as read-only, and keeps the retry's error ("no such file"), which hides a full disk or a locked folder.
int CreationRefusal(const std::string& path) {
    const std::string probe = path + "-probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int refusal = file < 0 && errno != EEXIST ? errno : 0;
    if (file >= 0) close(file);
    if (refusal == 0) unlink(probe.c_str());
    return refusal;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// 0 for a file that is missing.
off_t SizeOf(const std::string& path) {
    struct stat file {};
    return stat(path.c_str(), &file) == 0 ? file.st_size : 0;
}

// A log no longer than its header holds no pages.
constexpr off_t LogHeaderSize = 32;

// Marks, in the file's header, a file that holds the digest of its values. One stored before there was a digest has
// neither, and is judged by SQLite alone until its next commit gives it both. A bit flipped in either shows as the
// one without the other.
constexpr int DigestMark = 0x476d6431;

// The file as it stands, never written and never locked.
std::string UnchangingUri(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path)
        uri += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    return uri + "?immutable=1";
}

}  // namespace

// Bound values are not copied, and must outlive the step that uses them.
class PreferenceFile::Statement {
public:
    Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
    void Bind(int place, sqlite3_int64 value) { sqlite3_bind_int64(statement_, place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(statement_, place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    bool NextRow() {
        result_ = statement_ ? sqlite3_step(statement_) : SQLITE_ERROR;
        return result_ == SQLITE_ROW;
    }
    bool Finished() const { return result_ == SQLITE_DONE; }
    bool Run() { return !NextRow() && Finished(); }

    sqlite3_int64 Integer(int column) { return sqlite3_column_int64(statement_, column); }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    Preferences::Value Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            // A wider integer than the game stores stops at the nearest end of the range rather than wrap.
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(statement_, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int result_ = SQLITE_OK;
};

PreferenceFile::Reading PreferenceFile::Read(Preferences::Values& values) {
    // Opening an empty file would make SQLite delete the log beside it, which may be all that is left.
    // No file at all, in a folder that is missing or cannot be made, holds nothing either.
    if (struct stat file{}; stat(path_.c_str(), &file) == 0 ? file.st_size == 0 : errno == ENOENT || errno == ENOTDIR)
        return Reading::Blank;
    const bool logLeft = Exists(path_ + "-wal") || Exists(path_ + "-journal");
    // A log beside a file or folder that may not be written cannot be folded in. Opened as usual, the two would fail
    // to read, or take writes (the folder's own files may still be written) while the player is told none are kept.
    if (logLeft && !Writable()) return ReadBesideLog(values, systemError_);
    const Reading reading = Open() ? ReadOpened(values, false) : FailReading();
    // A folder with no room for the log, or a file or folder that may not be written at all, can still be read, as
    // long as no log is left: the file then holds it all. SQLite fails these with different words.
    const int kind = sqlite3_errcode(database_) & 0xff;
    const bool unwritable = reading == Reading::Unreadable &&
                            (kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR || kind == SQLITE_READONLY) &&
                            (CreationRefusal(path_) != 0 || !Writable());
    if (!unwritable || logLeft) return reading;
    Close();
    OpenAsItStands();
    const Reading unchanged = ReadOpened(values, true);
    // Writing opens it again, the usual way.
    Close();
    asItStands_ = true;
    return unchanged;
}

// Copies of the file and its log, made elsewhere, read as the file will once the log is folded in; when none can be
// made, the file as it stands, without the log, is judged by its digest like any other. Either way the two are left
// as they are, and nothing is stored beside them until a start that may write folds the log in.
PreferenceFile::Reading PreferenceFile::ReadBesideLog(Preferences::Values& values, int refusal) {
    Reading reading = CopyWithLog() ? replayed_->Read(values) : Reading::Unreadable;
    if (reading == Reading::Unreadable) {
        replayed_.reset();
        scratch_.reset();
        OpenAsItStands();
        reading = ReadOpened(values, true);
    }
    asItStands_ = true;
    Refuse(refusal);
    return reading;
}

bool PreferenceFile::CopyWithLog() {
    try {
        scratch_ = std::make_unique<TemporaryFolder>();
        const std::string copy = scratch_->Path() + "/" + std::filesystem::path(path_).filename().string();
        // The copies take the files' modes, which may forbid writing them too.
        for (const std::string suffix : {"", "-wal", "-journal"}) {
            if (!Exists(path_ + suffix)) continue;
            std::filesystem::copy_file(path_ + suffix, copy + suffix);
            std::filesystem::permissions(copy + suffix, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
        replayed_ = std::make_unique<PreferenceFile>(copy);
        return replayed_->Writable();
    } catch (const std::exception& failure) {
        failure_ = failure.what();
        return false;
    }
}

PreferenceFile::Reading PreferenceFile::ReadOpened(Preferences::Values& values, bool asItStands) {
    Statement check(database_, "PRAGMA integrity_check(1)");
    if (!check.NextRow()) return FailReading();
    if (check.Text(0) != "ok") return Reading::Damaged;
    // SQLite only reads a file whose header asks for a later version than its own, although the system would let
    // it be written: a damaged header. And one that it left whole is so many pages long, unless a log still holds
    // pages that it has not folded in; a cut elsewhere may leave nothing that it reads amiss.
    bool whole = asItStands || sqlite3_db_readonly(database_, "main") != 1 || !Writable();
    Statement pageSize(database_, "PRAGMA page_size");
    if (pageSize.NextRow() && SizeOf(path_ + "-wal") <= LogHeaderSize &&
        SizeOf(path_) % std::max<sqlite3_int64>(pageSize.Integer(0), 1) != 0)
        whole = false;
    if (Statement(database_, "SELECT 1 FROM sqlite_schema").Run()) return whole ? Reading::Blank : Reading::Damaged;

    Preferences::Values found;
    Statement rows(database_, "SELECT key, value FROM preferences");
    while (rows.NextRow()) found.emplace(rows.Text(0), rows.Value(1));
    if (!rows.Finished()) return FailReading();
    whole = whole && HoldsDigestOf(found);
    values = std::move(found);
    return whole ? Reading::Sound : Reading::Altered;
}

bool PreferenceFile::HoldsDigestOf(const Preferences::Values& values) {
    Statement mark(database_, "PRAGMA application_id");
    marked_ = mark.NextRow() && mark.Integer(0) == DigestMark;
    const bool hasTable = Statement(database_, "SELECT 1 FROM sqlite_schema WHERE name='digest'").NextRow();
    if (!marked_) return !hasTable;
    Statement digest(database_, "SELECT value FROM digest WHERE row=0");
    return hasTable && digest.NextRow() && digest.Integer(0) == ValuesDigest::Of(values).Stored();
}

bool PreferenceFile::Store(const Preferences::Keys& keys, const Preferences::Values& values,
                           const ValuesDigest& digest) {
    if (refused_) return false;
    if (!writing_) {
        // The log is folded into the file every few pages and cut back, so that a long session asks the disk for
        // little more room than its values take: a nearly full one would otherwise refuse it far too soon.
        if (!Open() || !Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=16; "
                            "PRAGMA journal_size_limit=65536"))
            return Fail();
        sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        writing_ = true;
    }
    // The tables are made with their first rows, so that no crash leaves an empty one to pass for a sound file.
    if (Run("BEGIN; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
        StoreEach(keys, values) && StoreDigest(digest) && Run("COMMIT")) {
        // Only now: a commit that fails takes the mark back with the rest.
        marked_ = true;
        return true;
    }
    Fail();
    Run("ROLLBACK");
    return false;
}

bool PreferenceFile::StoreEach(const Preferences::Keys& keys, const Preferences::Values& values) const {
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const bool kept = entry != values.end();
        Statement change(database_,
                         kept ? "REPLACE INTO preferences VALUES(?, ?)" : "DELETE FROM preferences WHERE key=?");
        change.Bind(1, key);
        if (kept) std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
        if (!change.Run()) return false;
    }
    return true;
}

bool PreferenceFile::StoreDigest(const ValuesDigest& digest) {
    // A marked file has its table already.
    const std::string marking = fmt::format(
        "CREATE TABLE IF NOT EXISTS digest(row INTEGER PRIMARY KEY, value INTEGER); PRAGMA application_id={}",
        DigestMark);
    if (!marked_ && !Run(marking.c_str())) return false;
    Statement change(database_, "REPLACE INTO digest VALUES(0, ?)");
    change.Bind(1, sqlite3_int64{digest.Stored()});
    return change.Run();
}

bool PreferenceFile::CopyTo(const std::string& path) {
    // A log that could not be folded in is copied with the copy it was read from.
    if (replayed_) {
        if (replayed_->CopyTo(path)) return true;
        failure_ = replayed_->Failure();
        systemError_ = replayed_->SystemError();
        return false;
    }
    // A file that could only be read as it stands is copied so too: the usual way asks to write beside it.
    if (asItStands_) OpenAsItStands();
    if (!Open()) return Fail();
    bool copied = false;
    {
        Statement copy(database_, "VACUUM INTO ?");
        copy.Bind(1, path);
        copied = copy.Run() || Fail();
    }
    if (asItStands_) Close();
    return copied;
}

void PreferenceFile::Close() {
    // A statement that is still alive (one whose failure closes the file) holds the connection until it is finalized.
    sqlite3_close_v2(database_);
    database_ = nullptr;
    writing_ = false;
    marked_ = false;
}

bool PreferenceFile::Writable() {
    const std::string folder = std::filesystem::path(path_).parent_path();
    if (access(folder.c_str(), W_OK | X_OK) == 0 && (access(path_.c_str(), W_OK) == 0 || errno == ENOENT)) return true;
    systemError_ = errno;
    failure_ = std::strerror(systemError_);
    return false;
}

void PreferenceFile::Refuse(int systemError) {
    Close();
    refused_ = true;
    systemError_ = systemError;
    failure_ = std::strerror(systemError_);
}

void PreferenceFile::OpenAsItStands() {
    Close();
    sqlite3_open_v2(UnchangingUri(path_).c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

bool PreferenceFile::Open() {
    if (!database_ && sqlite3_open(path_.c_str(), &database_) != SQLITE_OK) return false;
    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Exclusive use spares the log its shared index, which a full disk would have no room for.
    return Run("PRAGMA locking_mode=EXCLUSIVE");
}

bool PreferenceFile::Run(const char* sql) const {
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PreferenceFile::NoteFailure() {
    systemError_ = SystemErrorOf(database_);
    // On a folder that may not be written, SQLite's own cause is the lock or the log it could not make.
    if (const int kind = sqlite3_errcode(database_) & 0xff; kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR)
        if (const int refusal = CreationRefusal(path_)) systemError_ = refusal;
    failure_ = sqlite3_errmsg(database_);
    if (systemError_ != 0) failure_ += std::string(": ") + std::strerror(systemError_);
}

bool PreferenceFile::Fail() {
    NoteFailure();
    if (sqlite3_errcode(database_) == SQLITE_CANTOPEN) Close();
    return false;
}

PreferenceFile::Reading PreferenceFile::FailReading() {
    NoteFailure();
    const int code = sqlite3_errcode(database_);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ? Reading::Damaged
                                                                                   : Reading::Unreadable;
}

}  // namespace gm
