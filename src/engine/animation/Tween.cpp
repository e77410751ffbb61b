/*
 * Moves a node property, or feeds numbers to a setter, a step at a time. The factories all go
 * through OfNode, which hands the new tween to Adopt, and the chained calls then adjust it. Run
 * adds up time, takes the start value once and writes the eased mix of start and target until the
 * last round is done.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Time.h"

namespace gm {

Tween::Tween(Component* owner, Property property, Vec2 to, float seconds)
    : Task(owner, Kind::Tween), property_(property), to_(to), seconds_(seconds) {}

Tween& Tween::OfNode(Component* owner, Ref<Node> node, Property property, Vec2 to, float seconds) {
    auto& tween = static_cast<Tween&>(Adopt(std::unique_ptr<Task>(new Tween(owner, property, to, seconds))));
    tween.node_ = node;
    if (property != Property::Value) tween.subject_ = node ? node->Identity() : Id{};
    return tween;
}

Tween& Tween::Move(Component* owner, Ref<Node> node, Vec2 to, float seconds) {
    return OfNode(owner, node, Property::Position, to, seconds);
}

Tween& Tween::MoveX(Component* owner, Ref<Node> node, float to, float seconds) {
    return OfNode(owner, node, Property::X, Vec2(to), seconds);
}

Tween& Tween::MoveY(Component* owner, Ref<Node> node, float to, float seconds) {
    return OfNode(owner, node, Property::Y, Vec2(to), seconds);
}

Tween& Tween::MoveWorld(Component* owner, Ref<Node> node, Vec2 to, float seconds) {
    return OfNode(owner, node, Property::WorldPosition, to, seconds);
}

Tween& Tween::Scale(Component* owner, Ref<Node> node, Vec2 to, float seconds) {
    return OfNode(owner, node, Property::Scale, to, seconds);
}

Tween& Tween::Rotate(Component* owner, Ref<Node> node, float toDegrees, float seconds) {
    return OfNode(owner, node, Property::Rotation, Vec2(toDegrees), seconds);
}

Tween& Tween::Fade(Component* owner, Ref<Node> node, float toOpacity, float seconds) {
    return OfNode(owner, node, Property::Opacity, Vec2(toOpacity), seconds);
}

Tween& Tween::Value(Component* owner, float from, float to, float seconds, std::function<void(float)> set) {
    Tween& tween = OfNode(owner, nullptr, Property::Value, Vec2(to), seconds);
    tween.from_ = Vec2(from);
    tween.set_ = std::move(set);
    return tween;
}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

// The wait is negative elapsed time: Delay(0.2f) sets -0.2, and whatever a frame runs past zero
// already counts towards the tween.
Tween& Tween::Delay(float seconds) {
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
    loops_ = count;
    loop_ = kind;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::Then(std::function<void()> done) {
    done_ = std::move(done);
    return *this;
}

void Tween::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    elapsed_ += Time::Delta(unscaled_);
    if (elapsed_ < 0) return;
    // Read once, after the delay, so a change made to the property during the wait becomes the
    // start.
    if (!std::exchange(begun_, true)) from_ = Read();

    // At 0.5 seconds a round and 0.8 elapsed, rounds is 1.6: round 1, share 0.6, and a Yoyo on
    // that odd round runs back at 0.4. A length of zero is never divided by.
    const double rounds = seconds_ > 0 ? elapsed_ / seconds_ : std::max(loops_, 1);
    // The margin lets frame times that add up to just under the end count as finished. The share
    // is then exactly 1, which a Yoyo of two loops turns into 0, back at the start.
    const bool finished = loops_ != Forever && rounds + 1e-5 >= loops_;
    const double round = finished ? loops_ - 1 : std::floor(rounds);
    const float share = finished ? 1 : static_cast<float>(rounds - round);
    const bool returning = loop_ == Loop::Yoyo && std::fmod(round, 2) == 1;
    Write(glm::mix(from_, to_, Eased(ease_, returning ? 1 - share : share)));
    // The setter may have ended this tween, hence the second look. Stop comes first so that the
    // callback finds the tween over, and it must leave the object in place, as done_ is read after
    // it.
    if (!finished || !IsAlive()) return;
    Stop();
    if (done_) done_();
}

Vec2 Tween::Read() const {
    switch (property_) {
        case Property::Value: return from_;
        case Property::WorldPosition: return node_->WorldPosition();
        case Property::Scale: return node_->scale;
        case Property::Rotation: return Vec2(node_->rotation);
        case Property::Opacity: return Vec2(node_->opacity);
        default: return node_->position;
    }
}

void Tween::Write(Vec2 value) const {
    switch (property_) {
        case Property::Value: set_(value.x); break;
        case Property::Position: node_->position = value; break;
        // X and Y each write one component, so a MoveX and a MoveY can run together on one node.
        case Property::X: node_->position.x = value.x; break;
        case Property::Y: node_->position.y = value.y; break;
        case Property::WorldPosition: node_->SetWorldPosition(value); break;
        case Property::Scale: node_->scale = value; break;
        case Property::Rotation: node_->rotation = value.x; break;
        case Property::Opacity: node_->opacity = value.x; break;
    }
}

}  // namespace gm
