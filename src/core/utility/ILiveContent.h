#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace gm {

// Base of the objects that Content makes from its templates. They are listed for as long as they live.
class ILiveContent : public Component {
public:
    template <class T>
    using Condition = std::function<bool(const T&)>;

    // The template that the object was made from, if Content made it.
    Ref<Node> original;

    static void Add(ILiveContent& object);
    void Kill();
    static void KillEverything();

    // Both are copies of one template, or one is the other's template.
    bool EqualContent(const ILiveContent* other) const;

    // The objects of that kind, oldest first; with a model, only those made from the model's node.
    template <class T = ILiveContent>
    static std::vector<T*> GetAll(const Condition<T>& condition = {}, const Component* model = nullptr) {
        std::vector<T*> matches;
        for (const Ref<ILiveContent>& each : all)
            if (T* object = dynamic_cast<T*>(each.Get()))
                if ((!model || object->original == model->node) && (!condition || condition(*object)))
                    matches.push_back(object);
        return matches;
    }

    template <class T = ILiveContent>
    static int Count(const Condition<T>& condition = {}, const Component* model = nullptr) {
        return static_cast<int>(GetAll<T>(condition, model).size());
    }

    template <class T = ILiveContent>
    static bool Contains(const Condition<T>& condition = {}, const Component* model = nullptr) {
        return Count<T>(condition, model) > 0;
    }

protected:
    virtual void Initialize() {}
    virtual void OnKill() {}

private:
    static inline std::vector<Ref<ILiveContent>> all;
};

}  // namespace gm
