#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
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

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndLosesNothing) {
    Store(40);
    std::optional<FullDisk> full(std::in_place);
    std::optional<Preferences> preferences(folder);
    EXPECT_EQ(preferences->GetInt("gems"), 40);
    preferences->SetInt("coins", 9);
    EXPECT_FALSE(preferences->Flush());
    EXPECT_FALSE(preferences->Flush());
    full.reset();
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_TRUE(preferences->Flush());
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

TEST_F(StoredPreferences, AFolderThatIsHeldOrCannotBeMadeIsRefused) {
    EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    folder.Write("file", "");
    EXPECT_THAT([&] { DataFolder inFile(folder.PathOf("file/data")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace gm
