#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/ValuesDigest.h"

namespace gm {

class DataFolder;
class PreferenceFile;

// The stored key-value preferences. Reads and writes go to memory; Flush stores all changes at once or none.
// Every sound start leaves a copy behind. A damaged file is set aside, and that copy takes its place; when the copy
// is damaged too, it is set aside as well, and the start goes on from whatever of the two still reads whole.
class Preferences {
public:
    class Transaction;
    class Follower;

    using Value = StoredValue;
    using Values = StoredValues;
    using Keys = std::set<std::string, std::less<>>;
    // Whether values that SQLite reads back whole also hold together as the game needs them. A file whose values
    // fail it counts as damaged, unless the copy is no better, and never becomes the copy.
    using Check = std::function<bool(const Values&)>;
    // What the start made of the stored file.
    enum class Start {
        // The file read whole, or there was none yet.
        Sound,
        // The file was damaged, and the last good copy took its place.
        Restored,
        // The file reads back, but not as it was stored, and there is no good copy: its values are kept as they read.
        KeptAltered,
        // The file reads back, but its values fail the check, and so does any copy: they are kept as they are.
        KeptInPart,
        // The file was damaged, and the copy reads back whole but its values fail the check: they are kept.
        RestoredInPart,
        // The file was damaged, and the copy reads back, but not as it was stored: its values are kept as they read.
        RestoredAltered,
        // Neither the file nor the copy could be read: the start is a new player's.
        Afresh,
    };

    static constexpr std::string_view FileName = "preferences.db";
    static constexpr std::string_view CopyName = "preferences.last-good.db";

    // Throws std::runtime_error when a file that may well be sound cannot be read: playing on would overwrite it.
    // A file or folder that may not be written is read as it stands, and every flush fails from the start.
    explicit Preferences(const DataFolder& folder, Check isSound = {});
    ~Preferences();

    Start Started() const { return started_; }
    // Whether a damaged file that the start would have set aside could not be, and stays where it was, unchanged.
    bool LeftInPlace() const { return leftInPlace_; }

    // A key that is missing, or holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }
    const Values& All() const { return values_; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    // A failure (a full disk) is logged once, and the changes wait for the next flush. Under a transaction the
    // changes wait for its end, and the answer is whether the disk took the last ones.
    bool Flush();
    // Since the last flush failed, and why: the file's own words, then the system's, and the system's error number
    // (0 when it had none).
    bool Failing() const { return failing_; }
    const std::string& Failure() const;
    int SystemError() const;

    // The transactions open now: 0 outside any.
    int Depth() const { return transactions_; }
    // One follower at a time, told how transactions end and when their changes are on the disk; null for none.
    void Follow(Follower* follower) { follower_ = follower; }

private:
    // A change made under a transaction, and what it replaced, so that it can be taken back.
    struct Undo {
        std::string key;
        std::optional<Value> previous;
        bool wasChanged;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Put(std::string_view key, std::optional<Value> value);
    bool Holds(const Values& values) const { return !isSound_ || isSound_(values); }
    void KeepCopy();
    std::string SetAside(std::string_view name);
    void Recover(bool fileRead, bool altered);
    void StartFrom(Values values);
    void Remember(std::string_view key);
    void TakeBack(size_t undone);
    void TellStored() const;

    const DataFolder& folder_;
    const Check isSound_;
    std::unique_ptr<PreferenceFile> file_;
    Values values_;
    ValuesDigest digest_;
    Keys changed_;
    bool failing_ = false;
    Start started_ = Start::Sound;
    bool leftInPlace_ = false;
    int transactions_ = 0;
    std::vector<Undo> undo_;
    Follower* follower_ = nullptr;
};

// Whoever keeps a record of what happened alongside the preferences, and must not keep more than the disk does.
class Preferences::Follower {
public:
    virtual ~Follower() = default;
    // A transaction at this depth (1 for the outermost) is ending; one taken back has stored none of its changes and
    // never will.
    virtual void Ended(int depth, bool takenBack) = 0;
    // Outside any transaction, every change made so far is on the disk.
    virtual void Stored() = 0;
};

// Holds every flush until the outermost transaction ends, so that what is changed under it reaches the disk as one
// commit: a game killed at any instant has stored all of it or none. Transactions nest, the inner joining the
// outer. One left by an exception takes back what was changed under it, and stores none of that.
class Preferences::Transaction {
public:
    explicit Transaction(Preferences& preferences);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

private:
    Preferences& preferences_;
    size_t undoFrom_;
    int exceptions_;
};

}  // namespace gm
