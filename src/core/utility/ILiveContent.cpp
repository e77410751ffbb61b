/*
 * Keeps the shared list of live objects: an object is initialized before it is listed, and leaves
 * the list before its OnKill() runs and its node is destroyed.
 */
#include "core/utility/ILiveContent.h"

namespace gm {

void ILiveContent::Add(ILiveContent& object) {
    object.Initialize();
    all.push_back(&object);
}

void ILiveContent::Kill() {
    std::erase(all, this);
    OnKill();
    node->Destroy();
}

void ILiveContent::KillEverything() {
    // Walks a copy, because Kill() erases from the list itself.
    for (const Ref<ILiveContent>& object : std::vector(all))
        if (object) object->Kill();
    all.clear();
}

bool ILiveContent::EqualContent(const ILiveContent* other) const {
    if (!other) return false;
    if (other == this) return true;
    if (original && other->original) return original == other->original;
    return other->original == node || original == other->node;
}

}  // namespace gm
