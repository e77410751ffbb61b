/*
 * Carries one icon from its start to its target, tells the caller, and then removes itself. OnRun
 * either flies at once or swells the icon first; both ways end in Fly, whose landing calls the
 * callback and starts Finish.
 */
#include "shell/rewards/Fx_ClampItem.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

constexpr float SwollenScale = 1.5f, SwellSeconds = 1;

}  // namespace

void Fx_ClampItem::Describe(Fields& f) {
    f("icon", icon);
    f.Optional("particleDone", particleDone);
    f.Optional("txtValue", txtValue);
    f("useScaleIcon", useScaleIcon);
}

void Fx_ClampItem::OnRun(Vec2 from, Vec2 to, float duration, float delay, Callback done, int value) {
    node->SetWorldPosition(from);
    if (txtValue) txtValue->SetText("x" + std::to_string(value));
    if (!useScaleIcon) return Fly(to, duration, delay, std::move(done));
    const Vec2 scale = icon->node->scale;
    // The delay counts from the end of the swelling: with a delay of 0.1 and a duration of 1, the
    // icon lands after 1 + 0.1 + 1 = 2.1 s. It shrinks back during the flight.
    Tween::Scale(this, icon->node, scale * SwollenScale, SwellSeconds).Unscaled().Then([=, this] {
        Tween::Scale(this, icon->node, scale, duration).Delay(delay).With(Ease::InBack).Unscaled();
        Fly(to, duration, delay, done);
    });
}

void Fx_ClampItem::Fly(Vec2 to, float duration, float delay, Callback done) {
    Tween::Move(this, node, to, duration)
        .Delay(delay)
        .With(Ease::InBack)
        .Unscaled()
        .Then([this, done = std::move(done)] {
            if (done) done();
            Start(Finish());
        });
}

Routine Fx_ClampItem::Finish() {
    if (txtValue) txtValue->SetText("");
    // Only the icon is hidden, because the node must last until the particles have played out.
    icon->SetEnabled(false);
    if (particleDone) particleDone->Play();
    while (particleDone && particleDone->IsPlaying()) co_await NextFrame{};
    node->Destroy();
}

GM_COMPONENT(Fx_ClampItem);

}  // namespace gm
