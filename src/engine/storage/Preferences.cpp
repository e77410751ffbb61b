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
    if (reading == Reading::Unreadable)
        throw std::runtime_error(fmt::format("{} cannot be read: {}", folder_.PathOf(FileName), file_->Failure()));
    if (reading == Reading::Sound && Holds(values_)) {
        KeepCopy();
        return;
    }
    // A file cut down to nothing looks like a first start, except that an earlier start has left its copy.
    if (reading == Reading::Blank && !folder_.Exists(CopyName)) return;
    Recover(reading == Reading::Sound);
}

Preferences::~Preferences() = default;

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
    Remember(key);
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (!values_.contains(key)) return;
    Remember(key);
    values_.erase(std::string(key));
    changed_.emplace(key);
}

void Preferences::Remember(std::string_view key) {
    if (transactions_ == 0) return;
    const auto entry = values_.find(key);
    undo_.push_back({std::string(key), entry == values_.end() ? std::nullopt : std::optional(entry->second),
                     changed_.contains(key)});
}

void Preferences::TakeBack(size_t undone) {
    for (; undo_.size() > undone; undo_.pop_back()) {
        Undo& change = undo_.back();
        if (change.previous)
            values_.insert_or_assign(change.key, std::move(*change.previous));
        else
            values_.erase(change.key);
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
    const bool stored = file_->Store(changed_, values_);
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
    if (folder_.Delete(draft) && file_->CopyTo(folder_.PathOf(draft)) && folder_.Rename(draft, CopyName)) return;
    folder_.Delete(draft);
    Log::Warning("No new copy of the preferences could be made: {}", file_->Failure());
}

std::string Preferences::SetAside() {
    std::string name;
    for (int number = 1; name.empty() || folder_.Exists(name); ++number)
        name = fmt::format("preferences.damaged-{}.db", number);
    file_->Close();
    for (const std::string_view suffix : {"-wal", ""}) {
        const std::string part = fmt::format("{}{}", FileName, suffix);
        if (folder_.Exists(part) && !folder_.Rename(part, fmt::format("{}{}", name, suffix)))
            throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside", folder_.PathOf(part)));
    }
    return name;
}

void Preferences::Recover(bool fileRead) {
    Values copy;
    const bool copyRead = PreferenceFile(folder_.PathOf(CopyName)).Read(copy) == Reading::Sound;
    // Values that read back but do not hold together still beat nothing: only a copy that holds replaces them.
    if (fileRead && !(copyRead && Holds(copy)))
        return Log::Error("{} holds damaged values, and there is no good copy to go back to", folder_.PathOf(FileName));
    const bool existed = folder_.Exists(FileName);
    const std::string keptAs = SetAside();
    values_ = copyRead ? std::move(copy) : Values{};
    started_ = !copyRead ? Start::Afresh : existed ? Start::Restored : Start::Sound;
    Log::Error("{} is {}; starting {}", folder_.PathOf(FileName),
               existed ? "damaged and has been set aside as " + keptAs : "missing",
               copyRead ? "from the last good copy" : "afresh, as there is no good copy");
    for (const auto& [key, value] : values_) changed_.insert(key);
    Flush();
}

Preferences::Transaction::Transaction(Preferences& preferences)
    : preferences_(preferences), undoFrom_(preferences.undo_.size()), exceptions_(std::uncaught_exceptions()) {
    ++preferences_.transactions_;
}

Preferences::Transaction::~Transaction() {
    const bool failed = std::uncaught_exceptions() > exceptions_;
    if (failed) preferences_.TakeBack(undoFrom_);
    if (preferences_.follower_) preferences_.follower_->Ended(preferences_.transactions_, failed);
    if (--preferences_.transactions_ > 0) return;
    preferences_.undo_.clear();
    if (!failed) preferences_.Flush();
}

}  // namespace gm
