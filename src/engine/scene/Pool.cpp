/*
 * Reuses instances of templates instead of making a new one for each spawn. A pool lists what it
 * made in instances_, where out tells the spawned from the idle; Spawn takes an idle one or makes
 * another, and Despawn puts it back under the pool's node. Pools add themselves to a shared list
 * while they live, which Named and Of search.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

namespace gm {
namespace {

std::vector<Pool*> pools;

void Tell(const Node& instance, void (Pooled::*notice)()) {
    for (size_t i = 0; i < instance.Components().size(); ++i)
        if (auto* pooled = dynamic_cast<Pooled*>(instance.Components()[i].get())) (pooled->*notice)();
}

}  // namespace

Pool* Pool::Named(std::string_view name) {
    const auto found = std::ranges::find_if(pools, [&](const Pool* pool) { return pool->node->name == name; });
    return found == pools.end() ? nullptr : *found;
}

Pool* Pool::Of(const Node& instance) {
    const auto found = std::ranges::find_if(pools, [&](Pool* pool) { return pool->Find(instance) != nullptr; });
    return found == pools.end() ? nullptr : *found;
}

void Pool::Created() { pools.push_back(this); }

void Pool::Destroyed() { std::erase(pools, this); }

bool Pool::Make(const Template& source) {
    Node* made = source.InstantiateHidden(node);
    if (made) instances_.push_back({source, made, made->scale});
    return made;
}

void Pool::Preload(const Template& source, int count) {
    // Instances in use count too: with 2 out and 1 idle, a count of 5 makes 2 more.
    auto have = std::ranges::count(instances_, source, &Instance::source);
    while (have < count && Make(source)) ++have;
}

Node* Pool::Spawn(const Template& source, Vec2 position, float rotation, Node* parent) {
    // An instance destroyed elsewhere leaves its entry with an empty node, and is passed over.
    auto idle = std::ranges::find_if(
        instances_, [&](const Instance& each) { return !each.out && each.node && each.source == source; });
    if (idle == instances_.end()) {
        if (!Make(source)) return nullptr;
        idle = instances_.end() - 1;
    }
    idle->out = true;
    Node& instance = *idle->node;
    instance.scale = idle->scale;
    instance.rotation = rotation;
    // The parent comes first, as the world position is worked out within it, and the instance is
    // activated only once it is in place.
    if (parent) instance.SetParent(parent);
    instance.SetWorldPosition(position);
    instance.SetActive(true);
    Tell(instance, &Pooled::OnSpawned);
    return &instance;
}

Pool::Instance* Pool::Find(const Node& instance) {
    const auto found = std::ranges::find_if(instances_, [&](const Instance& each) { return each.node == &instance; });
    return found == instances_.end() ? nullptr : &*found;
}

void Pool::Despawn(Node& instance) {
    Instance* known = Find(instance);
    // Clearing the flag before anything else makes a repeated Despawn, even one from OnDespawned,
    // do nothing.
    if (!known || !std::exchange(known->out, false)) return;
    // A timed return still pending would otherwise take the instance away from its next user.
    known->takeBack.Stop();
    Tell(instance, &Pooled::OnDespawned);
    instance.SetActive(false);
    if (instance.Parent() != node) instance.SetParent(node);
}

void Pool::Despawn(Node& instance, float seconds) {
    Instance* known = Find(instance);
    if (!known || !known->out) return;
    known->takeBack.Stop();
    // Holds an index, not the pointer, since Make may reallocate instances_ before the time is up.
    known->takeBack = After(seconds, [this, index = known - instances_.data()] {
        if (Node* due = instances_[index].node.Get()) Despawn(*due);
    });
}

void Pool::DespawnAll() {
    for (size_t i = 0; i < instances_.size(); ++i)
        if (Node* instance = instances_[i].node.Get()) Despawn(*instance);
}

bool Pool::IsSpawned(const Node& instance) const {
    return std::ranges::any_of(instances_, [&](const Instance& each) { return each.out && each.node == &instance; });
}

GM_COMPONENT(Pool);

}  // namespace gm
