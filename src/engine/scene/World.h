#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Holds every node and runs the frame.
class World {
public:
    // One frame, in a fixed order: scene loading, a change of the canvas's shape, input, Started, Update, routines and
    // delayed calls, tweens, Animate, end-of-frame routines, LateUpdate, destruction.
    static void Step(double seconds);

    // The hidden node whose children stand at the top of the scene.
    static Node& Root();
    static Node* FindWithTag(std::string_view tag);

    // The first T on an active node, or null.
    template <class T>
    static T* FindFirst() {
        for (T* each : Root().AllInChildren<T>())
            if (each->node->IsActiveInHierarchy()) return each;
        return nullptr;
    }

    static bool HasFocus();
    static void SetFocus(bool focused);

    // Asks whoever runs the frames to stop and call Quit.
    static void RequestQuit();
    static void WithdrawQuitRequest();
    static bool IsQuitRequested();
    // Tells every component, then disables every node, then destroys them.
    static void Quit();
    static bool IsQuitting();

private:
    friend class Component;
    friend class Node;

    static void Enlist(Component& component);
    static void DestroyLater(Node& node);
    static void Bury(std::unique_ptr<Node> node);
    static void StartNewcomers();
    static void FollowCanvasShape();
    static void CallAll(Component::Call call, void (Component::*operation)());
    static void FinishDestruction();
};

}  // namespace gm
