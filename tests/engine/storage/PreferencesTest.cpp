#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// While one lives, no file can grow past the room given (none by default), as on a full disk.
struct FullDisk {
    explicit FullDisk(rlim_t room = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

    rlimit usual{};
};

// While one lives, the file or folder cannot be written, by root neither: root ignores the mode, and so the
// system's flag that forbids any change is set instead.
class Unwritable {
public:
    explicit Unwritable(std::string path) : path_(std::move(path)), held_(Hold(true)) {}
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() { Hold(false); }

    bool Held() const { return held_; }

private:
    bool Hold(bool held) const {
        struct stat entry {};
        if (stat(path_.c_str(), &entry) != 0) return false;
        if (geteuid() != 0)
            return chmod(path_.c_str(), (S_ISDIR(entry.st_mode) ? 0500 : 0400) | (held ? 0 : 0200)) == 0;
        const int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool changed = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = held ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        changed = changed && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0) close(file);
        return changed;
    }

    std::string path_;
    bool held_;
};

struct StoredPreferences : testing::Test {
    void Store(int gems) {
        Preferences preferences(folder);
        preferences.SetInt("gems", gems);
        ASSERT_TRUE(preferences.Flush());
    }
    // Stores the gems and is killed at once, before the log is folded into the file.
    void StoreAndDie(int gems) {
        const auto storeAndDie = [&] {
            Preferences preferences(folder);
            preferences.SetInt("gems", gems);
            preferences.Flush();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
    }
    int StoredGems() { return Preferences(folder).GetInt("gems"); }

    TemporaryFolder temporary;
    DataFolder folder{temporary.Path()};
};

TEST_F(StoredPreferences, KeepTheirTypesAndOnlyWhatWasFlushed) {
    const std::string text("12\0ả", 6);
    {
        Preferences preferences(folder);
        preferences.SetInt("int", -7);
        preferences.SetFloat("real", 2);
        preferences.SetString("text", text);
        preferences.SetInt("deleted", 1);
        preferences.Flush();
        preferences.DeleteKey("deleted");
        preferences.Flush();
        preferences.SetInt("unflushed", 1);
    }
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.All(), (Preferences::Values{{"int", -7}, {"real", 2.f}, {"text", text}}));
    EXPECT_EQ(preferences.GetInt("text", 5), 5);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(StoredPreferences, SurviveAKillOnceFlushed) {
    StoreAndDie(40);
    EXPECT_EQ(StoredGems(), 40);

    // What a kill left in the log is kept with a damaged file.
    folder.Write(Preferences::FileName, "");
    EXPECT_EQ(StoredGems(), 40);
    EXPECT_GT(folder.SizeOf("preferences.damaged-1.db-wal"), 0u);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideForTheCopyFromTheLastStart) {
    Store(40);
    Store(50);
    const std::string sound = *folder.Read(Preferences::FileName);
    const std::string damages[] = {"", sound.substr(0, 50), sound.substr(0, sound.size() / 2),
                                   std::string(sound.size(), 'x'),
                                   sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, 'x')};
    size_t count = 0;
    for (const std::string& damaged : damages) {
        folder.Write(Preferences::FileName, damaged);
        EXPECT_EQ(StoredGems(), 40);
        EXPECT_EQ(folder.Read(fmt::format("preferences.damaged-{}.db", ++count)), damaged);
        EXPECT_EQ(StoredGems(), 40);
        ASSERT_EQ(Log::Errors().size(), count);
        EXPECT_THAT(Log::Errors().back(), HasSubstr("last good copy"));
    }
}

TEST_F(StoredPreferences, AFlippedBitOrACutAnywhereInTheFileNeverChangesWhatIsRead) {
    {
        Preferences preferences(folder);
        for (int key = 0; key < 60; ++key) preferences.SetInt(fmt::format("campaign.star.{}", key), key % 2);
        preferences.SetFloat("volume", 0.75f);
        preferences.SetString("record", R"({"coins":1234567,"gems":40})" + std::string(1500, ' '));
        ASSERT_TRUE(preferences.Flush());
    }
    // This start leaves the copy.
    const Preferences::Values sound = Preferences(folder).All();
    const std::string bytes = *folder.Read(Preferences::FileName);
    const size_t record = bytes.find("1234567"), bits = bytes.size() * 8;
    ASSERT_NE(record, std::string::npos);

    std::vector<std::pair<std::string, bool>> damages;  // each with whether it must be found
    const auto flip = [&](size_t bit, bool mustBeFound) {
        std::string damaged = bytes;
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        damages.emplace_back(damaged, mustBeFound);
    };
    for (size_t bit = 0; bit < bits; bit += bits / 150 | 1) flip(bit, false);
    // The versions that SQLite must be to write it, and to read it.
    for (const size_t bit : {18 * 8, 18 * 8 + 2, 19 * 8, 19 * 8 + 2}) flip(bit, true);
    for (size_t bit = record * 8; bit < (record + 7) * 8; bit += 3) flip(bit, true);
    for (const size_t length : {size_t{100}, size_t{4095}, size_t{8191}, bytes.size() / 2, bytes.size() - 1})
        damages.emplace_back(bytes.substr(0, length), true);

    for (size_t each = 0; each < damages.size(); ++each) {
        const auto& [damaged, mustBeFound] = damages[each];
        folder.Delete(fmt::format("{}-wal", Preferences::FileName));
        folder.Write(Preferences::FileName, damaged);
        const Preferences preferences(folder);
        EXPECT_EQ(preferences.All(), sound) << "damage " << each;
        // What is found gives way to the copy; what is not has changed nothing that is read.
        if (mustBeFound) {
            EXPECT_EQ(preferences.Started(), Preferences::Start::Restored) << "damage " << each;
        }
        Preferences::Values copy;
        EXPECT_EQ(PreferenceFile(folder.PathOf(Preferences::CopyName)).Read(copy), PreferenceFile::Reading::Sound);
        EXPECT_EQ(copy, sound) << "damage " << each;
    }
}

TEST_F(StoredPreferences, AFileFromBeforeTheDigestIsJudgedBySQLiteAloneUntilItsNextCommit) {
    Store(40);
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(folder.PathOf(Preferences::FileName).c_str(), &file), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(file, "DROP TABLE digest; PRAGMA application_id=0; UPDATE preferences SET value=41", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);
    EXPECT_EQ(StoredGems(), 41);
    Store(42);
    std::string flipped = *folder.Read(Preferences::FileName);
    const size_t gems = flipped.rfind("gems");
    ASSERT_NE(gems, std::string::npos);
    flipped[gems] ^= 4;
    folder.Write(Preferences::FileName, flipped);
    // The copy is from the start before the last commit.
    EXPECT_EQ(StoredGems(), 41);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("last good copy")));
}

// The game's test of a file it can go on from: its "record" must not be "broken".
bool RecordHolds(const Preferences::Values& values) {
    const auto record = values.find("record");
    return record == values.end() || record->second != Preferences::Value("broken");
}

struct StoredRecord : StoredPreferences {
    void Store(std::string_view record, int gems) {
        Preferences preferences(folder, RecordHolds);
        preferences.SetString("record", record);
        preferences.SetInt("gems", gems);
        ASSERT_TRUE(preferences.Flush());
    }
    Preferences::Values Copy() {
        Preferences::Values values;
        PreferenceFile(folder.PathOf(Preferences::CopyName)).Read(values);
        return values;
    }
};

TEST_F(StoredRecord, ThatDoesNotHoldGivesWayToTheCopyThatDoes) {
    Store("good", 40);
    Store("broken", 50);
    const std::string broken = *folder.Read(Preferences::FileName);
    {
        const Preferences preferences(folder, RecordHolds);
        EXPECT_EQ(preferences.Started(), Preferences::Start::Restored);
        EXPECT_EQ(preferences.All(), (Preferences::Values{{"gems", 40}, {"record", "good"}}));
    }
    EXPECT_EQ(folder.Read("preferences.damaged-1.db"), broken);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("last good copy")));
    const Preferences again(folder, RecordHolds);
    EXPECT_EQ(again.Started(), Preferences::Start::Sound);
    EXPECT_EQ(again.GetInt("gems"), 40);
}

TEST_F(StoredRecord, ThatDoesNotHoldNeverBecomesTheCopyAndStaysWhenTheCopyIsNoBetter) {
    Store("broken", 50);
    Store("broken", 60);
    EXPECT_FALSE(folder.Exists(Preferences::CopyName));
    Store("good", 70);
    Store("broken", 80);
    std::filesystem::copy_file(folder.PathOf(Preferences::FileName), folder.PathOf(Preferences::CopyName),
                               std::filesystem::copy_options::overwrite_existing);
    // Both hold the broken record now: the file is kept where it is, with its other values, and the copy that is no
    // better is set aside.
    Store("broken", 90);
    for (int start = 0; start < 2; ++start) {
        const Preferences preferences(folder, RecordHolds);
        EXPECT_EQ(preferences.Started(), Preferences::Start::KeptInPart);
        EXPECT_EQ(preferences.GetInt("gems"), 90);
    }
    EXPECT_FALSE(folder.Exists(Preferences::CopyName));
    Preferences::Values aside;
    PreferenceFile(folder.PathOf("preferences.damaged-1.db")).Read(aside);
    EXPECT_EQ(aside.at("gems"), Preferences::Value(80));
    EXPECT_FALSE(folder.Exists("preferences.damaged-2.db"));
    EXPECT_THAT(Log::Errors(), testing::Each(HasSubstr("no good copy")));
}

// The bytes of a file that holds those values, as an orderly quit leaves it.
std::string StoredFile(std::string_view record, int gems) {
    const TemporaryFolder scratch;
    const DataFolder folder(scratch.Path());
    {
        Preferences preferences(folder, RecordHolds);
        preferences.SetString("record", record);
        preferences.SetInt("gems", gems);
        preferences.Flush();
    }
    return *folder.Read(Preferences::FileName);
}

TEST(BothCopies, WhenDamagedAreBothKeptAsideAndTheStartTakesWhatReadsWhole) {
    using enum Preferences::Start;
    const std::string garbled(8192, 'x'), newer = StoredFile("broken", 60), older = StoredFile("broken", 50);
    // One bit flipped in a value, so that it still reads, and its record holds: "good" reads "goof".
    std::string altered = StoredFile("good", 70);
    altered[altered.rfind("good") + 3] ^= 2;
    const Preferences::Values fromNewer{{"gems", 60}, {"record", "broken"}},
        fromOlder{{"gems", 50}, {"record", "broken"}}, fromAltered{{"gems", 70}, {"record", "goof"}};
    const std::nullopt_t missing = std::nullopt;
    const struct {
        std::optional<std::string> file, copy;
        Preferences::Start start;
        Preferences::Values values;
        std::vector<std::string> aside;
        Preferences::Start then;
    } cases[] = {
        {garbled, garbled, Afresh, {}, {garbled, garbled}, Sound},
        {"", garbled, Afresh, {}, {"", garbled}, Sound},
        {garbled, older, RestoredInPart, fromOlder, {garbled, older}, KeptInPart},
        {missing, older, RestoredInPart, fromOlder, {older}, KeptInPart},
        // A file that reads as it was stored stays in use, and its values are the newer.
        {newer, garbled, KeptInPart, fromNewer, {garbled}, KeptInPart},
        {newer, older, KeptInPart, fromNewer, {older}, KeptInPart},
        // One that reads otherwise is all there is: it is set aside, and its values are stored anew.
        {altered, garbled, KeptAltered, fromAltered, {altered, garbled}, Sound},
        {altered, missing, KeptAltered, fromAltered, {altered}, Sound},
        // A copy that reads otherwise still beats nothing, when the file does not read at all.
        {garbled, altered, RestoredAltered, fromAltered, {garbled, altered}, Sound},
        {missing, altered, RestoredAltered, fromAltered, {altered}, Sound},
    };
    for (size_t each = 0; each < std::size(cases); ++each) {
        const auto& [file, copy, start, values, aside, then] = cases[each];
        const TemporaryFolder temporary;
        const DataFolder folder(temporary.Path());
        if (file) folder.Write(Preferences::FileName, *file);
        if (copy) folder.Write(Preferences::CopyName, *copy);
        {
            const Preferences preferences(folder, RecordHolds);
            EXPECT_EQ(preferences.Started(), start) << "case " << each;
            EXPECT_EQ(preferences.All(), values) << "case " << each;
        }
        for (size_t number = 1; number <= aside.size(); ++number)
            EXPECT_EQ(folder.Read(fmt::format("preferences.damaged-{}.db", number)), aside[number - 1])
                << "case " << each;
        EXPECT_FALSE(folder.Exists(fmt::format("preferences.damaged-{}.db", aside.size() + 1))) << "case " << each;
        // What it started from is stored, and values that do not hold never become the copy.
        const Preferences again(folder, RecordHolds);
        EXPECT_EQ(again.All(), values) << "case " << each;
        EXPECT_EQ(again.Started(), then) << "case " << each;
        EXPECT_EQ(folder.Exists(Preferences::CopyName), then == Sound && !values.empty()) << "case " << each;
    }
}

TEST_F(StoredPreferences, IntegersWiderThanTheGameStoresStopAtTheNearestLimit) {
    const std::pair<sqlite3_int64, int> cases[] = {
        {2147483648, INT_MAX}, {sqlite3_int64{1} << 40, INT_MAX}, {-2147483649, INT_MIN}, {-7, -7}};
    Store(0);
    for (const auto& [stored, read] : cases) {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(folder.PathOf(Preferences::FileName).c_str(), &file), SQLITE_OK);
        // As a file stored before values had their digest holds them.
        const std::string change = fmt::format(
            "UPDATE preferences SET value={} WHERE key='gems'; DROP TABLE IF EXISTS digest; PRAGMA application_id=0",
            stored);
        EXPECT_EQ(sqlite3_exec(file, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
        EXPECT_EQ(StoredGems(), read) << stored;
    }
}

TEST_F(StoredPreferences, ARefusalNamesTheSystemsReason) {
    Preferences preferences(folder);
    std::filesystem::create_directory(folder.PathOf(Preferences::FileName));
    preferences.SetInt("gems", 1);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_TRUE(preferences.Failing());
    EXPECT_EQ(preferences.SystemError(), EISDIR);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr(std::strerror(EISDIR))));
}

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndLosesNothing) {
    Store(40);
    std::optional<FullDisk> full(std::in_place);
    std::optional<Preferences> preferences(folder);
    EXPECT_EQ(preferences->GetInt("gems"), 40);
    preferences->SetInt("coins", 9);
    EXPECT_FALSE(preferences->Flush());
    EXPECT_FALSE(preferences->Flush());
    EXPECT_EQ(preferences->SystemError(), EFBIG);
    full.reset();
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_TRUE(preferences->Flush());
    EXPECT_FALSE(preferences->Failing());
    preferences.emplace(folder);
    EXPECT_EQ(preferences->All(), (Preferences::Values{{"coins", 9}, {"gems", 40}}));
}

TEST_F(StoredPreferences, AFirstCommitThatAFullDiskRefusedIsStoredWholeOnceThereIsRoom) {
    {
        // Room for the file's first page, and not for the commit's.
        std::optional<FullDisk> full(std::in_place, 8192);
        Preferences preferences(folder);
        preferences.SetInt("gems", 40);
        preferences.SetString("record", std::string(6000, 'r'));
        EXPECT_FALSE(preferences.Flush());
        full.reset();
        EXPECT_TRUE(preferences.Flush());
    }
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.Started(), Preferences::Start::Sound);
    EXPECT_EQ(preferences.GetInt("gems"), 40);
    EXPECT_EQ(preferences.GetString("record").size(), 6000u);
}

TEST_F(StoredPreferences, ALongSessionNeedsLittleMoreRoomThanItsValues) {
    // A few kilobytes of values, stored over and over as a session does, must not pile up in the log.
    const FullDisk nearlyFull(rlim_t{256} * 1024);
    Preferences preferences(folder);
    for (int flush = 0; flush < 150; ++flush) {
        preferences.SetString("save", std::string(3000, static_cast<char>('a' + flush % 26)));
        preferences.SetInt("flushes", flush + 1);
        ASSERT_TRUE(preferences.Flush()) << "flush " << flush;
    }
    EXPECT_TRUE(Log::Errors().empty());
}

TEST(UnwritableSaves, AreReadAsTheyStandAndKeepNothingFromTheStart) {
    const struct {
        const char* kind;
        std::vector<std::string> locked;  // under the folder that holds the save
        std::string data;
        int gems;
    } kinds[] = {
        {"a file that may not be written", {"save/preferences.db"}, "save", 40},
        {"a folder that may not be written", {"save"}, "save", 40},
        {"neither", {"save/preferences.db", "save"}, "save", 40},
        {"a folder that cannot be made", {"save"}, "save/new", 0},
    };
    for (const auto& [kind, locked, data, gems] : kinds) {
        const TemporaryFolder temporary;
        const auto path = [&](std::string_view name) { return fmt::format("{}/{}", temporary.Path(), name); };
        {
            const DataFolder folder(path("save"));
            Preferences preferences(folder);
            preferences.SetInt("gems", 40);
            ASSERT_TRUE(preferences.Flush());
        }
        std::vector<std::unique_ptr<Unwritable>> held;
        for (const std::string& name : locked) held.push_back(std::make_unique<Unwritable>(path(name)));
        if (!held.back()->Held()) GTEST_SKIP() << "Nothing here can be made unwritable";
        {
            const DataFolder folder(path(data));
            Preferences preferences(folder);
            EXPECT_EQ(preferences.GetInt("gems"), gems) << kind;
            EXPECT_TRUE(preferences.Failing()) << kind;
            EXPECT_THAT(preferences.SystemError(), testing::AnyOf(EPERM, EACCES, ENOENT)) << kind;
            preferences.SetInt("gems", 50);
            EXPECT_FALSE(preferences.Flush()) << kind;
            EXPECT_TRUE(preferences.Failing()) << kind;
        }
        held.clear();
        const DataFolder folder(path("save"));
        EXPECT_EQ(Preferences(folder).GetInt("gems"), 40) << kind;
    }
}

// A save with what a kill left in its log: the orderly start stored 40, the killed one 50 after it.
struct KilledSave : StoredPreferences {
    void SetUp() override {
        Store(40);
        StoreAndDie(50);
        ASSERT_GT(folder.SizeOf(Log), 32u);
    }
    // The bytes of the file and of its log, and of both as set aside.
    std::vector<std::optional<std::string>> Files() const {
        std::vector<std::optional<std::string>> files;
        for (const char* name :
             {"preferences.db", "preferences.db-wal", "preferences.damaged-1.db", "preferences.damaged-1.db-wal"})
            files.push_back(folder.Read(name));
        return files;
    }

    static constexpr std::string_view Log = "preferences.db-wal";
};

// While one lives, the system's temporary folder is one that does not exist.
struct NoTemporaryFolder {
    NoTemporaryFolder() { setenv("TMPDIR", "/nonexistent/temporary", 1); }
    ~NoTemporaryFolder() { usual ? setenv("TMPDIR", usual->c_str(), 1) : unsetenv("TMPDIR"); }

    std::optional<std::string> usual = getenv("TMPDIR") ? std::optional<std::string>(getenv("TMPDIR")) : std::nullopt;
};

TEST_F(KilledSave, ThatCannotBeWrittenReadsItsLogWithoutApplyingItAndTheNextStartThatCanDoes) {
    const struct {
        const char* kind;
        std::vector<std::string_view> locked;
        bool temporaryFolder;
        int gems;
    } kinds[] = {
        {"a file that may not be written", {Preferences::FileName}, true, 50},
        {"a folder that may not be written", {"."}, true, 50},
        {"neither", {Preferences::FileName, "."}, true, 50},
        // With nowhere else to read the log, the file reads as it stands, and its digest says that it holds whole.
        {"nowhere else to read the log", {"."}, false, 40},
    };
    for (const auto& [kind, locked, temporaryFolder, gems] : kinds) {
        SCOPED_TRACE(kind);
        const auto before = Files();
        {
            std::vector<std::unique_ptr<Unwritable>> held;
            for (const std::string_view name : locked)
                held.push_back(std::make_unique<Unwritable>(folder.PathOf(name)));
            if (!held.back()->Held()) GTEST_SKIP() << "Nothing here can be made unwritable";
            std::optional<NoTemporaryFolder> nowhere;
            if (!temporaryFolder) nowhere.emplace();
            Preferences preferences(folder);
            EXPECT_EQ(preferences.Started(), Preferences::Start::Sound);
            EXPECT_EQ(preferences.GetInt("gems"), gems);
            EXPECT_TRUE(preferences.Failing());
            EXPECT_THAT(preferences.SystemError(), testing::AnyOf(EPERM, EACCES));
            preferences.SetInt("gems", 60);
            EXPECT_FALSE(preferences.Flush());
        }
        EXPECT_TRUE(Files() == before) << "The file or its log changed";
    }
    // Once it may be written, the start reads the log as usual, and stores again.
    EXPECT_EQ(StoredGems(), 50);
    Store(60);
    EXPECT_EQ(StoredGems(), 60);
}

TEST_F(KilledSave, DamagedAndUnwritableIsLeftAsItIsWithItsLogAndSaysSo) {
    folder.Write(Preferences::FileName, std::string(12288, 'x'));
    const std::optional<std::string> file = folder.Read(Preferences::FileName), log = folder.Read(Log);
    // Where the folder may be written the two go aside; where it may not, they stay. A file alone that may not be
    // written goes aside too, unless the system's flag forbids even that.
    const struct {
        std::vector<std::string_view> locked;
        std::optional<bool> leftInPlace;
    } kinds[] = {
        {{}, false}, {{Preferences::FileName}, std::nullopt}, {{"."}, true}, {{Preferences::FileName, "."}, true}};
    for (const auto& [locked, left] : kinds) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(locked, " and ")));
        const TemporaryFolder scratch;
        std::filesystem::copy(folder.Path(), scratch.Path(), std::filesystem::copy_options::recursive);
        const DataFolder copied(scratch.Path());
        bool leftInPlace = false;
        {
            std::vector<std::unique_ptr<Unwritable>> held;
            for (const std::string_view name : locked)
                held.push_back(std::make_unique<Unwritable>(copied.PathOf(name)));
            if (!locked.empty() && !held.back()->Held()) GTEST_SKIP() << "Nothing here can be made unwritable";
            const Preferences preferences(copied);
            EXPECT_EQ(preferences.Started(), Preferences::Start::Restored);
            EXPECT_EQ(preferences.GetInt("gems"), 40);
            leftInPlace = preferences.LeftInPlace();
            // What is left in place is never written over.
            EXPECT_TRUE(preferences.Failing() || !leftInPlace);
        }
        EXPECT_EQ(leftInPlace, left.value_or(leftInPlace));
        // Either way the log stays with its file.
        const std::string_view kept = leftInPlace ? Preferences::FileName : "preferences.damaged-1.db";
        EXPECT_EQ(copied.Read(kept), file);
        EXPECT_EQ(copied.Read(fmt::format("{}-wal", kept)), log);
    }
}

// A folder held by another copy is refused; one that cannot be made is logged, and its preferences refuse to save.
TEST_F(StoredPreferences, AFolderThatIsHeldIsRefusedAndOneThatCannotBeMadeSavesNothing) {
    EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    folder.Write("file", "");
    const DataFolder inFile(folder.PathOf("file/data"));
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_THAT(Log::Errors()[0], HasSubstr("cannot be written"));
    Preferences preferences(inFile);
    preferences.SetInt("marker", 7);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_TRUE(preferences.Failing());
}

}  // namespace
}  // namespace gm
