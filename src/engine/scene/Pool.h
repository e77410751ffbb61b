#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

// A component on the root of a pooled object derives from this too, to hear when it is handed out and taken back.
class Pooled {
public:
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

protected:
    ~Pooled() = default;
};

// Hands out instances of templates and takes them back for reuse. It goes by its node's name, and keeps the idle
// instances hidden below that node.
class Pool : public Component {
public:
    // Null when no such pool exists.
    static Pool* Named(std::string_view name);
    // The pool that made the instance, or null.
    static Pool* Of(const Node& instance);

    // Makes instances ahead of their use, until there are that many.
    void Preload(const Template& source, int count);
    // An active instance at that place in the world, with its template's scale. Null for an empty or broken template.
    Node* Spawn(const Template& source, Vec2 position = {0, 0}, float rotation = 0, Node* parent = nullptr);
    // Does nothing for an instance that is not out.
    void Despawn(Node& instance);
    // After that much game time, unless it is taken back earlier.
    void Despawn(Node& instance, float seconds);
    void DespawnAll();
    bool IsSpawned(const Node& instance) const;

private:
    struct Instance {
        Template source;
        Ref<Node> node;
        Vec2 scale;
        bool out = false;
        Job takeBack;
    };

    void Created() override;
    void Destroyed() override;
    bool Make(const Template& source);
    Instance* Find(const Node& instance);

    std::vector<Instance> instances_;
};

}  // namespace gm
