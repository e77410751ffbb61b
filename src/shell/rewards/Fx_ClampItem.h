#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace gm {

class Image;
class Particles;
class Text;

// One coin or gem on its way to the top bar. It destroys itself once it has landed.
class Fx_ClampItem : public Component {
public:
    void Describe(Fields& f) override;

    // From a place in the world to one in its parent.
    void OnRun(Vec2 from, Vec2 to, float duration, float delay, Callback done, int value);

private:
    void Fly(Vec2 to, float duration, float delay, Callback done);
    Routine Finish();

    Ref<Image> icon;
    Ref<Particles> particleDone;
    Ref<Text> txtValue;
    // Swell for a second before flying.
    bool useScaleIcon = false;
};

}  // namespace gm
