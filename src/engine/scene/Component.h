#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Notice.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace gm {

class Fields;

// A behaviour attached to a node. The engine calls it at each step of its life, in the order declared here.
class Component : public Tracked {
public:
    Node* node = nullptr;

    // Lists the fields that a template fills and the handlers that it may call.
    virtual void Describe(Fields&) {}

    // A disabled component gets no frame calls, and is neither drawn nor hit.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return live_; }
    void SetActive(bool active) { node->SetActive(active); }

    // Runs the routine up to its first wait. It ends when the node is deactivated, and never starts on an inactive one.
    Job Start(Routine routine);
    void StopAllRoutines() { Task::StopAll(this, Task::Kind::Routine); }
    // Calls the action after that much game time, whether or not the node is still active.
    Job After(float seconds, std::function<void()> action);
    void CancelDelayedCalls() { Task::StopAll(this, Task::Kind::DelayedCall); }

    // Whether a touch inside the node's rectangle stops here.
    virtual bool BlocksPointer() const { return false; }

protected:
    // Once, when the whole template has been filled, active or not; children come before their parent.
    virtual void Created() {}
    virtual void Enabled() {}
    // Once, before the first frame call.
    virtual void Started() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void FocusChanged(bool /*focused*/) {}
    // The canvas has changed shape, because the window was resized. Only live components hear of it, in tree order, at
    // the start of a frame; one that sleeps through it must fit itself again as it is enabled.
    virtual void Reshaped() {}
    // The game is about to quit; everything is still in place.
    virtual void Quitting() {}

private:
    friend class Action;
    friend class Fields;
    friend class Node;
    friend class Template;
    friend class World;

    enum Call { UpdateCall, AnimateCall, LateUpdateCall, CallCount };

    // The frame calls. A component that does not override one is taken off that call's list.
    virtual void Update() { ignores_[UpdateCall] = true; }
    virtual void Animate() { ignores_[AnimateCall] = true; }
    virtual void LateUpdate() { ignores_[LateUpdateCall] = true; }

    void Create();
    void RefreshLive();
    void End();

    struct NamedHandler {
        std::string_view name;
        std::function<void(int)> call;
    };

    std::vector<NamedHandler> handlers_;
    bool enabled_ = true, created_ = false, started_ = false, live_ = false, hasRoutines_ = false;
    bool ignores_[CallCount] = {}, listed_[CallCount] = {};
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponentType(std::string_view name, ComponentFactory make);

// Makes a component type known to templates under its own name. It goes at the end of the type's .cpp file.
#define GM_COMPONENT(Type)                                \
    [[maybe_unused]] static const bool registered##Type = \
        ::gm::RegisterComponentType(#Type, [] { return std::unique_ptr<::gm::Component>(new Type); })

}  // namespace gm
