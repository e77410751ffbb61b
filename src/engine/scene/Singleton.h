#pragma once

#include <typeinfo>

#include "engine/scene/World.h"

namespace gm {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

// Base of the managers that live as components. Base is what T would otherwise derive from.
template <class T, class Base = Component>
class SingletonMono : public Base {
public:
    // The instance in use, else the first on an active node, else a new one on a node of its own.
    static T& I() {
        if (!singleton_) singleton_ = World::FindFirst<T>();
        if (!singleton_) {
            Node& node = Node::Create("[@" + TypeName(typeid(T)) + "]");
            singleton_ = &node.Add<T>();
        }
        return *singleton_;
    }

    // Neither searches nor creates.
    static bool IsInstanceValid() { return static_cast<bool>(singleton_); }

    // The instance in use, else the first on an active node, else null.
    static T* Existing() {
        if (!singleton_) singleton_ = World::FindFirst<T>();
        return singleton_.Get();
    }

private:
    static inline Ref<T> singleton_;
};

// Base of a plain object that is made on first use.
template <class T>
class Singleton {
public:
    static T& I() {
        static T singleton;
        return singleton;
    }
};

// Base of a component whose first instance registers itself; later ones live on unregistered.
template <class T>
class ManualSingletonMono : public Component {
public:
    static inline Ref<T> I;

protected:
    void Created() override {
        if (!I) I = static_cast<T*>(this);
    }
};

// Base of a component that publishes its most recently constructed instance.
template <class T>
class ComponentAssistant : public Component {
public:
    ComponentAssistant() { main_ = this; }

    // Null before the first instance, and once the newest is destroyed.
    static T* main() { return static_cast<T*>(main_.Get()); }

private:
    static inline Ref<Component> main_;
};

}  // namespace gm
