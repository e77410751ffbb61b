/*
 * Keeps the values in memory and writes the changed ones to a PreferenceFile. Construction reads
 * the file, then either copies it or recovers from what is left. Set and DeleteKey record the old
 * state, edit the value and its digest together, and list the key in changed_, which Flush hands
 * to the file. While a Transaction lives, Flush writes nothing; the outermost one flushes when it
 * ends normally, and one ended by an exception rolls back through undo_.
 */
#include "engine/storage/Preferences.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceFile.h"

namespace gm {

using Reading = PreferenceFile::Reading;

Preferences::Preferences(const DataFolder& folder, Check isSound)
    : folder_(folder), isSound_(std::move(isSound)), file_(std::make_unique<PreferenceFile>(folder.PathOf(FileName))) {
    const Reading reading = file_->Read(values_);
    // A failure to read proves no damage, and recovering here could push good values aside.
    if (reading == Reading::Unreadable)
        throw std::runtime_error(fmt::format("{} cannot be read: {}", folder_.PathOf(FileName), file_->Failure()));
    digest_ = ValuesDigest::Of(values_);
    // Only values that pass both tests replace the copy; otherwise a bad file would overwrite what
    // Recover falls back on.
    if (reading == Reading::Sound && Holds(values_)) KeepCopy();
    // A file cut down to nothing looks like a first start, except that an earlier start has left its copy.
    else if (reading != Reading::Blank || folder_.Exists(CopyName))
        Recover(reading == Reading::Sound || reading == Reading::Altered, reading == Reading::Altered);
    // The player hears of it at once, rather than after the first thing that would have been kept.
    if (!failing_ && !file_->Writable()) {
        failing_ = true;
        Log::Error("Progress cannot be saved in {}: {}", folder_.Path(), file_->Failure());
    }
}

Preferences::~Preferences() = default;

// A value of another type counts as missing: GetInt on a key that holds 2.0f returns the fallback.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    // Must come before the edit, as it records the old value and whether the key was already
    // waiting to be stored.
    Remember(key);
    Put(key, std::move(value));
    changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (!values_.contains(key)) return;
    Remember(key);
    Put(key, std::nullopt);
    changed_.emplace(key);
}

// Adjusts the digest for this key alone, without going through the rest. The old value leaves it
// before being overwritten, and the new one joins before being moved from.
void Preferences::Put(std::string_view key, std::optional<Value> value) {
    const auto entry = values_.find(key);
    const bool found = entry != values_.end();
    if (found) digest_.Remove(key, entry->second);
    if (value) digest_.Add(key, *value);
    if (found && value)
        entry->second = std::move(*value);
    else if (found)
        values_.erase(entry);
    else if (value)
        values_.emplace(std::string(key), std::move(*value));
}

void Preferences::Remember(std::string_view key) {
    if (transactions_ == 0) return;
    const auto entry = values_.find(key);
    undo_.push_back({std::string(key), entry == values_.end() ? std::nullopt : std::optional(entry->second),
                     changed_.contains(key)});
}

void Preferences::TakeBack(size_t undone) {
    // Newest first, so that a key set from 5 to 7 to 9 passes back through 7 and ends at 5. An
    // empty previous value erases the key.
    for (; undo_.size() > undone; undo_.pop_back()) {
        Undo& change = undo_.back();
        Put(change.key, std::move(change.previous));
        // A key that was waiting before the change stays listed, since its earlier value has still
        // not reached the file.
        if (!change.wasChanged) changed_.erase(change.key);
    }
}

const std::string& Preferences::Failure() const { return file_->Failure(); }
int Preferences::SystemError() const { return file_->SystemError(); }

bool Preferences::Flush() {
    if (transactions_ > 0) return !failing_;
    if (changed_.empty()) {
        TellStored();
        return true;
    }
    const bool stored = file_->Store(changed_, values_, digest_);
    // After a failure the keys stay listed, so the next Flush tries them again along with newer
    // ones.
    if (stored) changed_.clear();
    if (!stored && !failing_)
        Log::Error("Progress cannot be saved in {} for now: {}", folder_.Path(), file_->Failure());
    failing_ = !stored;
    if (stored) TellStored();
    return stored;
}

void Preferences::TellStored() const {
    if (follower_) follower_->Stored();
}

void Preferences::KeepCopy() {
    const std::string draft = fmt::format("{}.new", CopyName);
    // The old copy stays until the new one is complete. A leftover draft has to go first, as
    // VACUUM INTO refuses a file that has content.
    if (folder_.Delete(draft) && file_->CopyTo(folder_.PathOf(draft)) && folder_.Rename(draft, CopyName)) return;
    folder_.Delete(draft);
    Log::Warning("No new copy of the preferences could be made: {}", file_->Failure());
}

std::string Preferences::SetAside(std::string_view name) {
    if (name == FileName) file_->Close();
    std::string aside;
    for (int number = 1; aside.empty() || folder_.Exists(aside); ++number)
        aside = fmt::format("preferences.damaged-{}.db", number);
    // The log moves first: if that fails, the file has not moved either.
    for (const std::string_view suffix : {"-wal", ""}) {
        const std::string part = fmt::format("{}{}", name, suffix);
        if (!folder_.Exists(part) || folder_.Rename(part, aside + std::string(suffix))) continue;
        const int refusal = errno;
        // The log goes back beside its file, which the next start would otherwise read without it.
        if (suffix.empty() && folder_.Exists(aside + "-wal"))
            folder_.Rename(aside + "-wal", fmt::format("{}-wal", name));
        // Storing anything now could write over what may be the only progress left: nothing is kept until the next
        // start.
        file_->Refuse(refusal);
        leftInPlace_ = true;
        return fmt::format("left in place, as it cannot be set aside ({})", file_->Failure());
    }
    return "set aside as " + aside;
}

void Preferences::Recover(bool fileRead, bool altered) {
    Values copy;
    const bool hadCopy = folder_.Exists(CopyName);
    const Reading copyReading = hadCopy ? PreferenceFile(folder_.PathOf(CopyName)).Read(copy) : Reading::Blank;
    const bool copyRead = copyReading == Reading::Sound || copyReading == Reading::Altered;
    const bool copyHolds = copyReading == Reading::Sound && Holds(copy);
    const bool existed = folder_.Exists(FileName);
    // Values that read back, even altered or failing the check, still beat nothing, the newer first: the game keeps
    // what of them it can. A file that reads as it was stored stays where it is, so that a check it keeps failing
    // does not set it aside at every start; an altered one is set aside, and what it reads is stored anew.
    started_ = copyHolds  ? existed ? Start::Restored : Start::Sound
               : fileRead ? Holds(values_) ? Start::KeptAltered : Start::KeptInPart
               : copyRead ? Holds(copy) ? Start::RestoredAltered : Start::RestoredInPart
                          : Start::Afresh;
    const bool fileGoes = copyHolds || !fileRead || altered;
    std::string what = existed ? "does not read whole" : "is missing";
    if (altered) what = "does not read as it was stored";
    if (existed && fileGoes) what += fmt::format(" and is {}", SetAside(FileName));
    if (hadCopy && !copyHolds)
        what += fmt::format("; its copy does not read whole either and is {}", SetAside(CopyName));
    Log::Error("{} {}; starting {}", folder_.PathOf(FileName), what,
               copyHolds  ? "from the last good copy"
               : fileRead ? "from its own values, as there is no good copy"
               : copyRead ? "from the copy's values, as there is no good copy"
                          : "afresh, as there is no good copy");
    // SetAside has run by now, so the store inside does not write into the old file. When the file
    // stays, values_ and digest_ already match it and nothing needs storing.
    if (fileGoes) StartFrom(copyHolds || !fileRead ? std::move(copy) : std::move(values_));
}

void Preferences::StartFrom(Values values) {
    values_ = std::move(values);
    digest_ = ValuesDigest::Of(values_);
    changed_.clear();
    // Store writes only the listed keys, and a new file holds none, so each key must be listed.
    for (const auto& [key, value] : values_) changed_.insert(key);
    Flush();
}

// undoFrom_ marks where its own entries begin: one opened with 2 entries in undo_ that adds 3 goes
// back to 2 on failure, leaving the enclosing transaction's changes alone.
Preferences::Transaction::Transaction(Preferences& preferences)
    : preferences_(preferences), undoFrom_(preferences.undo_.size()), exceptions_(std::uncaught_exceptions()) {
    ++preferences_.transactions_;
}

Preferences::Transaction::~Transaction() {
    // Compared by count, since a transaction opened while another exception unwinds would
    // otherwise look failed.
    const bool failed = std::uncaught_exceptions() > exceptions_;
    if (failed) preferences_.TakeBack(undoFrom_);
    if (preferences_.follower_) preferences_.follower_->Ended(preferences_.transactions_, failed);
    if (--preferences_.transactions_ > 0) return;
    // Entries of inner transactions last until here, as an outer one may still fail and must take
    // them back too.
    preferences_.undo_.clear();
    if (!failed) preferences_.Flush();
}

}  // namespace gm
