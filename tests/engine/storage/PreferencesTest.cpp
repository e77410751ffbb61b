#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>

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

struct StoredPreferences : testing::Test {
    void Store(int gems) {
        Preferences preferences(folder);
        preferences.SetInt("gems", gems);
        ASSERT_TRUE(preferences.Flush());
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
    const auto flushAndDie = [&] {
        Preferences preferences(folder);
        preferences.SetInt("gems", 40);
        preferences.Flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(flushAndDie(), testing::KilledBySignal(SIGKILL), "");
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
    // Both hold the broken record now: the file is kept as it is, with its other values, and nothing is set aside.
    Store("broken", 90);
    {
        const Preferences preferences(folder, RecordHolds);
        EXPECT_EQ(preferences.Started(), Preferences::Start::Sound);
        EXPECT_EQ(preferences.GetInt("gems"), 90);
    }
    EXPECT_EQ(Copy().at("gems"), Preferences::Value(80));
    EXPECT_FALSE(folder.Exists("preferences.damaged-1.db"));
    EXPECT_THAT(Log::Errors(), testing::Each(HasSubstr("no good copy")));
}

TEST_F(StoredPreferences, IntegersWiderThanTheGameStoresStopAtTheNearestLimit) {
    const std::pair<sqlite3_int64, int> cases[] = {
        {2147483648, INT_MAX}, {sqlite3_int64{1} << 40, INT_MAX}, {-2147483649, INT_MIN}, {-7, -7}};
    Store(0);
    for (const auto& [stored, read] : cases) {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open(folder.PathOf(Preferences::FileName).c_str(), &file), SQLITE_OK);
        const std::string change = fmt::format("UPDATE preferences SET value={} WHERE key='gems'", stored);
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
