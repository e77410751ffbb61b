/*
 * Moves a highlight across its parent while fading it in and out. Created finds the child and
 * notes where it starts, Enabled starts the Flash routine, and that calls Sweep, then waits for
 * Interval in real seconds.
 */
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/render/Decoration.h"
#include "engine/ui/Image.h"

namespace gm {
namespace {

constexpr float BrightestAlpha = 0.8f;

// Sweeps the child named "UIFlashFX" from where it starts to the opposite side, again and again.
class UIFlashFX : public Component {
    void Describe(Fields& f) override {
        f("Duration", Duration);
        f("Interval", Interval);
    }

    void Created() override {
        const Node* shine = node->Find("UIFlashFX");
        // Without such a child mFlashFX stays null, and Enabled starts nothing.
        if (!shine) return;
        mFlashFX = shine->Get<Image>();
        mFXInitPos = shine->position;
    }

    void Enabled() override {
        if (mFlashFX) Start(Flash());
    }

    Routine Flash() {
        // Neighbours would otherwise all flash together.
        co_await RealSeconds{decoration.Range(0.f, 1.f)};
        while (true) {
            Sweep();
            co_await RealSeconds{Interval};
        }
    }

    void Sweep() {
        // If Duration is longer than Interval, the last sweep is still running here and has to
        // stop before the next begins.
        Tween::StopAll(this);
        Tween::StopAll(mFlashFX->node);
        const auto setAlpha = [this](float alpha) { mFlashFX->color = Color{}.WithAlpha(alpha); };
        setAlpha(0);
        // With Duration 1, alpha climbs from 0 to 0.8 in half a second and falls back in the next
        // half, just as the move ends.
        Tween::Value(this, 0, BrightestAlpha, Duration * 0.5f, setAlpha).Loops(2, Tween::Loop::Yoyo).Unscaled();
        mFlashFX->node->position = mFXInitPos;
        Tween::Move(this, mFlashFX->node, -mFXInitPos, Duration).Unscaled();
    }

    float Duration = 1, Interval = 3;
    Ref<Image> mFlashFX;
    Vec2 mFXInitPos{0, 0};
};

GM_COMPONENT(UIFlashFX);

}  // namespace
}  // namespace gm
