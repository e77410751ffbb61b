#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

// The endless idle motion of a piece of scenery about the place it was given: it slides and bobs.
class Drift : public Component {
public:
    void Describe(Fields& f) override {
        f("slide", slide_);
        f("wrap", wrap_);
        f("bob", bob_);
        f("period", period_);
        if (period_ <= 0) f.Fail("period must be above zero");
        if (slide_ != 0 && wrap_ <= 0) f.Fail("whatever slides needs a wrap");
    }

private:
    void Created() override { home_ = node->position; }

    void Update() override {
        age_ += Time::Delta();
        const double slid = wrap_ > 0 ? std::remainder(age_ * slide_, wrap_) : 0;
        node->position = home_ + Vec2(slid, bob_ * std::sin(2 * Pi * age_ / period_));
    }

    // Units a second to the right, and the length of the stretch, centred on home, that it slides along over and over.
    float slide_ = 0, wrap_ = 0;
    // How far it rises and sinks, and the seconds that both take.
    float bob_ = 0, period_ = 6;
    Vec2 home_{0, 0};
    double age_ = 0;
};

GM_COMPONENT(Drift);

}  // namespace gm
