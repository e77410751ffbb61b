/*
 * Checks that changes made under a transaction reach the folder together or not at all. Most of
 * the work happens on one Preferences object, while the result is read through another one opened
 * on the same folder, so the comparison is with what was stored and not with what is in memory.
 * The tests cover three ways for a transaction to go wrong: the process is killed, an exception
 * leaves the scope, or the disk refuses the write. Scopes and declaration order matter here,
 * because the end of a transaction is the event under test.
 */
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/FullDisk.h"

namespace gm {
namespace {

using Values = Preferences::Values;

struct Transactions : testing::Test {
    // Opens the folder anew on every call, so values that an earlier object still holds unflushed
    // cannot show up.
    Values Stored() { return Preferences(folder).All(); }

    // A purchase as the game makes one: each step flushes, as the balances' operations do.
    static void Buy(Preferences& preferences) {
        preferences.SetInt("gems", 10);
        preferences.Flush();
        preferences.SetInt("coins", 500);
        preferences.DeleteKey("offer");
        preferences.Flush();
    }

    void StoreBefore() {
        Preferences preferences(folder);
        preferences.SetInt("gems", 60);
        preferences.SetInt("offer", 1);
        ASSERT_TRUE(preferences.Flush());
    }

    TemporaryFolder temporary;
    // Takes its path from the member above, so it must stay declared after it.
    DataFolder folder{temporary.Path()};
    // Buy turns the first set into the second: gems go from 60 to 10, coins appear and the offer
    // is deleted.
    const Values before{{"gems", 60}, {"offer", 1}}, after{{"coins", 500}, {"gems", 10}};
};

TEST_F(Transactions, StoreNothingUntilTheOutermostEnds) {
    StoreBefore();
    // Killed in the middle, after the inner one has ended, or after the outer one: before or after, never between.
    const auto killedAfter = [&](int stage) {
        // EXPECT_EXIT runs this in a child process. The object has to be made here so that only
        // the child holds it; the folder on disk is what both processes share.
        Preferences preferences(folder);
        {
            const Preferences::Transaction outer(preferences);
            {
                const Preferences::Transaction inner(preferences);
                Buy(preferences);
                // SIGKILL cannot be caught and runs no destructors, so no transaction gets to
                // finish on the way out.
                if (stage == 0) std::raise(SIGKILL);
            }
            if (stage == 1) std::raise(SIGKILL);
            preferences.SetInt("missions", 1);
        }
        std::raise(SIGKILL);
    };
    // Both stages must leave the folder as it was, which also gives the next stage the same start.
    for (int stage : {0, 1}) {
        EXPECT_EXIT(killedAfter(stage), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Stored(), before) << stage;
    }
    EXPECT_EXIT(killedAfter(2), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Stored(), (Values{{"coins", 500}, {"gems", 10}, {"missions", 1}}));
}

TEST_F(Transactions, LeftByAnExceptionTakeBackOnlyTheirOwnChanges) {
    StoreBefore();
    const Values kept{{"energy", 3}, {"gems", 60}, {"music", 0}, {"offer", 1}};
    {
        Preferences preferences(folder);
        preferences.SetInt("music", 0);
        {
            const Preferences::Transaction outer(preferences);
            preferences.SetInt("energy", 3);
            try {
                const Preferences::Transaction inner(preferences);
                Buy(preferences);
                // Changes gems a second time, from 60 to 10 to 5. Taking back must reach 60, the
                // value before the inner transaction, and not stop at 10.
                preferences.SetInt("gems", 5);
                preferences.SetInt("music", 1);
                throw std::runtime_error("no room for the goods");
            } catch (const std::runtime_error&) {
            }
            EXPECT_EQ(preferences.All(), kept);
        }
        try {
            const Preferences::Transaction only(preferences);
            Buy(preferences);
            throw std::runtime_error("no room for the goods");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(preferences.All(), kept);
    }
    // The outer one stored its own change and the one made before it; the change taken back was never stored.
    EXPECT_EQ(Stored(), kept);
}

TEST_F(Transactions, ThatAFullDiskRefusesStoreNoPartAndWaitWholeForTheNextFlush) {
    StoreBefore();
    {
        Preferences preferences(folder);
        // Destroyed after the transaction but before the preferences, so the transaction ends
        // while the disk is still full.
        const FullDisk full;
        const Preferences::Transaction transaction(preferences);
        Buy(preferences);
    }
    EXPECT_EQ(Stored(), before);
    {
        Preferences preferences(folder);
        // Optional, so that the disk can get room again while the same Preferences object lives on
        // with its refused changes.
        std::optional<FullDisk> full(std::in_place);
        {
            const Preferences::Transaction transaction(preferences);
            Buy(preferences);
        }
        {
            // A flush under a transaction answers for the disk's last answer.
            const Preferences::Transaction transaction(preferences);
            preferences.SetInt("missions", 1);
            EXPECT_FALSE(preferences.Flush());
        }
        full.reset();
        // Nothing was set since the refusals, so this flush has to store the purchase and the
        // mission left waiting.
        EXPECT_TRUE(preferences.Flush());
    }
    // Three transactions end on a full disk, yet two errors are expected: not every refusal adds
    // one.
    EXPECT_EQ(Log::Errors().size(), 2u);
    EXPECT_EQ(Stored(), (Values{{"coins", 500}, {"gems", 10}, {"missions", 1}}));
}

}  // namespace
}  // namespace gm
