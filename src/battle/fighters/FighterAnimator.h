#pragma once

#include "engine/scene/Component.h"

namespace gm {

class BaseCharacter;
class Skeleton;

// Plays a fighter's animations, and arms its attack collider from a blow's strike to the end of that animation.
class FighterAnimator : public Component {
public:
    // Does nothing if that animation is the current one. Those named "idle" loop.
    void Play(std::string_view name);
    // Starts it over in any case.
    void PlayAny(std::string_view name);
    void ChangeSkin(std::string_view name);
    // The blink of a fighter who is hurt.
    void Flash();

private:
    void Created() override;
    void OnEvent(std::string_view animation, std::string_view event);
    void Disarm(std::string_view animation);

    Ref<Skeleton> mSkeletonAnimation;
    Ref<Node> mAttackCollider;
    Ref<BaseCharacter> mCharacter;
};

}  // namespace gm
