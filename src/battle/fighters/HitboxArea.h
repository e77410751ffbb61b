#pragma once

#include "engine/scene/Component.h"

namespace gm {

class BaseCharacter;

// Marks a collider as the place where skills hurt a fighter.
class HitboxArea : public Component {
public:
    Ref<BaseCharacter> parent;

private:
    void Created() override;
};

}  // namespace gm
