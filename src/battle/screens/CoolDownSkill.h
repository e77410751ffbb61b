#pragma once

#include "engine/base/Ref.h"

namespace gm {

class Fields;
class Image;
class Node;
class Text;

// The wait before a great move can be used again, shown over its button.
class CoolDownSkill {
public:
    void Describe(Fields& f);

    // Starts or stops it. The tutorial fight has no cooldowns.
    void Active(float time, bool enable);
    void OnUpdate(float deltaTime);
    bool Enable() const { return _enable; }

private:
    Ref<Node> objCoolDown;
    Ref<Image> imgCoolDown;
    Ref<Text> txtCoolDown;
    bool _enable = false;
    float _coolDown = 0, _time = 0;
};

}  // namespace gm
