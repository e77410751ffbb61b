#pragma once

#include <functional>
#include <list>

#include "engine/base/Ref.h"

namespace gm {

// A change notice. Each handler belongs to an owner and ends with it; an owner holds at most one handler per
// notice, so adding again replaces. Handlers may be added or removed while the notice runs.
template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const Tracked* owner, Handler handler) { Append(owner, std::move(handler), false); }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // The handler is removed as it runs.
    void AddOnce(const Tracked* owner, Handler handler) { Append(owner, std::move(handler), true); }

    void Remove(const Tracked* owner) {
        for (Entry& entry : entries_)
            if (entry.owner == owner->Identity()) entry.owner = {};
    }

    void Clear() {
        for (Entry& entry : entries_) entry.owner = {};
    }

    // Runs the handlers in the order they were added. Those added meanwhile wait for the next time.
    void operator()(Args... args) {
        ++running_;
        auto entry = entries_.begin();
        for (size_t left = entries_.size(); left > 0; --left, ++entry) {
            if (!entry->owner.IsAlive()) continue;
            if (entry->once) entry->owner = {};
            entry->handler(args...);
        }
        --running_;
    }

private:
    struct Entry {
        Tracked::Id owner;
        Handler handler;
        bool once;
    };

    void Append(const Tracked* owner, Handler handler, bool once) {
        Remove(owner);
        if (running_ == 0) RetireEnded();
        if (spare_.empty()) spare_.emplace_back();
        spare_.front() = {owner->Identity(), std::move(handler), once};
        entries_.splice(entries_.end(), spare_, spare_.begin());
    }

    void RetireEnded() {
        for (auto next = entries_.begin(); next != entries_.end();)
            if (const auto entry = next++; !entry->owner.IsAlive()) spare_.splice(spare_.end(), entries_, entry);
    }

    std::list<Entry> entries_, spare_;
    int running_ = 0;
};

}  // namespace gm
