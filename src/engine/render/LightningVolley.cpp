#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/LightningBolt.h"

namespace gm {
namespace {

// For tuning a bolt's look: the space key fires a volley, each bolt as the one before it ends.
class Test : public Component {
public:
    void Describe(Fields& f) override {
        f("lightningBolt", lightningBolt_);
        f("tfStart", tfStart);
        f("tfEnd", tfEnd);
        f("boltCount", boltCount);
        f("delay", delay);
    }

private:
    void Update() override {
        if (!Input::KeyWentDown("Space")) return;
        float wait = delay;
        for (int i = 0; i < boltCount; ++i)
            wait += lightningBolt_->Fire(tfStart->WorldPosition(), tfEnd->WorldPosition(), wait);
    }

    Ref<LightningBolt> lightningBolt_;
    Ref<Node> tfStart, tfEnd;
    int boltCount = 1;
    float delay = 0;
};

GM_COMPONENT(Test);

}  // namespace
}  // namespace gm
