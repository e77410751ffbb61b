/*
 * Hands out slots from a shared table and raises a slot's generation when its object expires,
 * which makes all Ids of that life stale at once.
 */
#include "engine/base/Ref.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace gm {
namespace {

struct Slots {
    std::vector<uint32_t> generations, free;
};

// Never destroyed: objects with static storage still expire while the process exits.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the array, so the shared pointer is taken anew.
        generations_ = slots.generations.data();
    }
    id_ = {slots.free.back(), generations_[slots.free.back()]};
    slots.free.pop_back();
}

void Tracked::Expire() {
    // An early Expire is followed by the one in the destructor, and the slot must be freed once.
    if (!IsAlive()) return;
    ++generations_[id_.slot];
    TheSlots().free.push_back(id_.slot);
}

void FailOnAbsentHandle() {
    Log::Error("A handle was used although its target is absent");
    std::abort();
}

}  // namespace gm
