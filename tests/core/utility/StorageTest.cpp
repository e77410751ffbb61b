/*
 * Checks what is kept on the device: save files, hashed preferences and the timing helpers beside
 * them. SaveGameManager collects JSON from registered objects, scrambles it and writes it, keeping
 * the file before as a backup. HashedPreferences stores a check beside each value and gives the
 * default when the two no longer agree. The tests change files, keys or the device's time behind
 * the code's back and then read again.
 */
#include <nlohmann/json.hpp>

#include "core/utility/HashedPreferences.h"
#include "core/utility/SaveGameManager.h"
#include "core/utility/Timing.h"
#include "engine/base/Log.h"
#include "engine/services/Settings.h"
#include "engine/storage/DataFolder.h"
#include "support/PlatformFixture.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace gm {
namespace {

struct Score : ISaveData {
    int points = 0;
    // Differs from the empty text that Load hands over when there is no usable data, so a SetData
    // that never came would show.
    std::string loaded = "never";

    nlohmann::ordered_json GetData() override { return {{"points", points}}; }
    void SetData(const std::string& json) override { loaded = json; }
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("score", *this); }
};

class SaveFiles : public PlatformFixture {
protected:
    SaveFiles() { score.RegisterSaveData(); }

    void Save(int points) {
        score.points = points;
        SaveGameManager::I().Save();
    }

    std::string Load() {
        SaveGameManager::I().Load();
        return score.loaded;
    }

    const DataFolder& files = Platform::I().Files();
    const std::string file = SaveGameManager::MANDATORY_SAVE_NAME;
    Score score;
};

TEST_F(SaveFiles, AreScrambledAndKeepTheirPredecessorAsBackup) {
    EXPECT_EQ(Load(), "");
    // Two saves are needed: the second moves the first into the backup.
    Save(1);
    Save(2);
    std::string bytes = *files.Read(file);
    // Scrambling twice gives the text back, so the same call also unscrambles.
    SaveGameManager::SimpleEncrypt(bytes);
    EXPECT_EQ(bytes, R"({"_keys":["score"],"_values":["{\"points\":2}"]})");
    EXPECT_NE(bytes, files.Read(file));
    // Only mandatory data was registered, so no optional file is written.
    EXPECT_FALSE(files.Exists(SaveGameManager::OPTIONAL_SAVE_NAME));
    EXPECT_EQ(Load(), R"({"points":2})");

    files.Write(file, "garbage");
    // A damaged file is not replaced by its backup; only a missing one is, as the next lines show
    // with the 1 point of the first save.
    EXPECT_EQ(Load(), "");
    files.Delete(file);
    EXPECT_EQ(Load(), R"({"points":1})");
    SaveGameManager::I().DeleteAll();
    EXPECT_FALSE(SaveGameManager::LoadMandatoryFile());
}

TEST_F(SaveFiles, AFailedWriteTouchesNeitherTheFileNorItsBackup) {
    Save(1);
    Save(2);
    const auto current = files.Read(file), backup = files.Read("_" + file);
    // New data goes to the .next file first. A directory of that name makes opening it fail with
    // EISDIR, before the current file or its backup is touched.
    mkdir(files.PathOf(file + ".next").c_str(), 0700);
    Save(3);
    ASSERT_FALSE(Log::Errors().empty());
    // The log says why, in the platform's words.
    EXPECT_NE(Log::Errors().back().find(std::strerror(EISDIR)), std::string::npos) << Log::Errors().back();
    EXPECT_EQ(files.Read(file), current);
    EXPECT_EQ(files.Read("_" + file), backup);
}

TEST_F(SaveFiles, TextsSurviveBase64AndAnEmptyKey) {
    for (std::string text : {"", "a", "ab", "xin chào"})
        EXPECT_EQ(SaveGameManager::EncryptBase64ToString(SaveGameManager::StringToEncryptBase64(text)), text);
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("not base64!"), "");
    // The byte 0xFF is not valid UTF-8, so it comes back as the replacement character.
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString(SaveGameManager::StringToEncryptBase64("a\xff")), "a\uFFFD");
    std::string bytes = "plain";
    SaveGameManager::SimpleEncrypt(bytes, "");
    EXPECT_EQ(bytes, "plain");
}

using HashedValues = PlatformFixture;

TEST_F(HashedValues, ReadAsTheDefaultOnceAnythingIsAltered) {
    const std::function<void()> alterations[] = {
        [] { Prefs().SetInt("k", 6); },
        [] { Prefs().DeleteKey("k_encryption_check"); },
        [] { Prefs().SetInt("k_used_key", 4); },
        [] { HashedPreferences::SetDeviceID("another"); },
        [] { HashedPreferences::DeleteKey("k"); },
        [] { Platform::I().Config().Override("hashedPreferences/privateKey", "another"); }};
    for (const auto& alter : alterations) {
        // Stored anew in each round, because earlier alterations such as the other device ID stay
        // in force and the check must match them.
        HashedPreferences::SetInt("k", 5);
        EXPECT_EQ(HashedPreferences::GetInt("k", 7), 5);
        alter();
        EXPECT_EQ(HashedPreferences::GetInt("k", 7), 7);
    }
    // A failed check is silent: it gives the default and logs nothing.
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(HashedValues, TagRealsByTheirThousandths) {
    EXPECT_EQ(HashedPreferences::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The check covers the value times 1000 without its fraction. 1.2345 and 1.2349 both give
    // 1234, so the swap goes unnoticed; 1.2351 gives 1235 and is refused.
    HashedPreferences::SetFloat("k", 1.2345f);
    Prefs().SetFloat("k", 1.2349f);
    EXPECT_EQ(HashedPreferences::GetFloat("k"), 1.2349f);
    Prefs().SetFloat("k", 1.2351f);
    EXPECT_EQ(HashedPreferences::GetFloat("k"), 0);
}

using DeviceTiming = PlatformFixture;

TEST_F(DeviceTiming, AccessIsGrantedOncePerSpan) {
    // The flag false lets the first request through at once; with true, as in the last line, the
    // span has to pass first.
    DelayedAccess access(0.5f, false);
    EXPECT_TRUE(access.GetAccess());
    Platform::I().Update(0.25);
    EXPECT_FALSE(access.GetAccess());
    Platform::I().Update(0.25);
    // The span runs from the last grant: the refusal at 0.25 did not restart it, and reaching
    // exactly 0.5 is enough.
    EXPECT_TRUE(access.GetAccess());
    access.Break();
    EXPECT_TRUE(access.GetAccess());
    EXPECT_FALSE(DelayedAccess(0.5f, true).GetAccess());
}

TEST_F(DeviceTiming, TheStopwatchReportsEachLap) {
    ExecutionTimer timer("Load");
    Platform::I().Update(0.25);
    EXPECT_EQ(timer.Report(), "Load: 250 ms.");
    timer.Flash("tables");
    Platform::I().Update(0.0625);
    timer.Flash();
    // Once there are laps, the report lists the total and the time of each; a lap without a name
    // is numbered. The steps are sums of powers of two, so the milliseconds come out exact.
    EXPECT_EQ(timer.Report(), "Load:\nTotal: 312.5 ms.\ntables: 250 ms.\nCheckpoint1: 62.5 ms.");
}

}  // namespace
}  // namespace gm
