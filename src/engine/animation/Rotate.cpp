#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

// Turns its node for ever: about the y axis, like a coin on its edge, or about z, like a wheel.
class Rotate : public Component {
public:
    enum class Axis { Y, Z };

    void Describe(Fields& f) override {
        f("axis", axis_);
        f("speed", speed_);
        f("unscaled", unscaled_);
    }

private:
    void Started() override { fullWidth_ = node->scale.x; }

    void Update() override {
        const float step = speed_ * Time::Delta(unscaled_);
        if (axis_ == Axis::Z) {
            node->rotation = std::fmod(node->rotation + step, 360.f);
        } else {
            angle = std::fmod(angle + step, 360.f);
            node->scale.x = fullWidth_ * std::cos(Radians(angle));
        }
    }

    Axis axis_ = Axis::Y;
    float speed_ = 100;
    bool unscaled_ = false;
    float angle = 0, fullWidth_ = 1;
};

GM_COMPONENT(Rotate);

}  // namespace
}  // namespace gm
