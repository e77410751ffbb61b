#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace gm {

// A change spread over game time. It belongs to a component and ends with it, or with the node it moves:
//     Tween::Scale(this, star, {2, 2}, 0.5f).With(Ease::OutBack).Delay(0.2f).Then([this] { Land(); });
// It starts from the value found when its delay is over. Keep it as a Job to stop it.
class Tween : public Task {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    static Tween& Move(Component* owner, Ref<Node> node, Vec2 to, float seconds);
    static Tween& MoveX(Component* owner, Ref<Node> node, float to, float seconds);
    static Tween& MoveY(Component* owner, Ref<Node> node, float to, float seconds);
    static Tween& MoveWorld(Component* owner, Ref<Node> node, Vec2 to, float seconds);
    static Tween& Scale(Component* owner, Ref<Node> node, Vec2 to, float seconds);
    static Tween& Rotate(Component* owner, Ref<Node> node, float toDegrees, float seconds);
    static Tween& Fade(Component* owner, Ref<Node> node, float toOpacity, float seconds);
    // Hands each value on the way to the setter.
    static Tween& Value(Component* owner, float from, float to, float seconds, std::function<void(float)> set);

    // Stops every tween of the node, or every Value tween of the component, where it is.
    static void StopAll(const Tracked* subject) { StopAllOn(subject); }

    // The default is Ease::OutQuad.
    Tween& With(Ease ease);
    Tween& Delay(float seconds);
    Tween& Loops(int count, Loop kind = Loop::Restart);
    // For what must move over a frozen fight.
    Tween& Unscaled();
    Tween& Then(std::function<void()> done);

private:
    enum class Property { Value, Position, X, Y, WorldPosition, Scale, Rotation, Opacity };

    Tween(Component* owner, Property property, Vec2 to, float seconds);
    static Tween& OfNode(Component* owner, Ref<Node> node, Property property, Vec2 to, float seconds);
    void Run(Phase phase) override;
    Vec2 Read() const;
    void Write(Vec2 value) const;

    Property property_;
    Ref<Node> node_;
    Vec2 from_{}, to_;
    float seconds_;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    Loop loop_ = Loop::Restart;
    bool unscaled_ = false, begun_ = false;
    std::function<void(float)> set_;
    std::function<void()> done_;
};

}  // namespace gm
