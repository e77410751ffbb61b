#include "store/wheels/WheelSpin.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {
namespace Wheel {
namespace {

constexpr float TurnSeconds = 5.5f;
constexpr int LeastTurns = 12, MostTurns = 17, MostOffset = 10;
constexpr float SwayReach = 10, SwayHalfPeriod = 3;
constexpr Ease Slowdowns[] = {Ease::OutSine,  Ease::OutQuad, Ease::OutCubic, Ease::OutQuart,
                              Ease::OutQuint, Ease::OutExpo, Ease::OutCirc};

}  // namespace

Landing Landing::Draw(int sector) {
    const int offset = Random::Range(-MostOffset, MostOffset);
    const int turns = Random::Range(LeastTurns, MostTurns + 1);
    const Ease ease = Slowdowns[Random::Range(0, std::ssize(Slowdowns))];
    return {SectorDegrees * sector - offset - 360.f * turns, ease};
}

Routine Turn(Ref<Node> wheel, Landing landing) {
    // Only the angle on screen matters, and a wheel that kept its old turns might wind the wrong way.
    const float from = std::fmod(wheel->rotation, 360.f);
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the time gone by, which need not add up exactly
    for (float elapsed = 0; elapsed < TurnSeconds; elapsed += Time::Delta()) {
        wheel->rotation = from + (landing.degrees - from) * Eased(landing.ease, elapsed / TurnSeconds);
        co_await NextFrame{};
    }
    wheel->rotation = landing.degrees;
}

float SwayDegrees(double seconds) {
    // A ping-pong between the two ends, smoothed at each; it starts in the middle, so the wheel does not jump.
    const double phase = std::fmod(seconds / SwayHalfPeriod + 0.5, 2.0);
    const auto share = static_cast<float>(phase < 1 ? phase : 2 - phase);
    const float smooth = share * share * (3 - 2 * share);
    return -SwayReach + 2 * SwayReach * smooth;
}

}  // namespace Wheel

void WheelPointer::Describe(Fields& f) {
    f("wheel", wheel);
    f("kick", kick);
    f("settle", settle);
}

void WheelPointer::Started() {
    rest_ = node->rotation;
    lastPeg_ = PegUnder();
}

// The pegs sit on the borders between sectors.
int WheelPointer::PegUnder() const {
    return static_cast<int>(std::floor((wheel->rotation + Wheel::SectorDegrees / 2) / Wheel::SectorDegrees));
}

void WheelPointer::LateUpdate() {
    const int peg = PegUnder();
    // The wheel turns clockwise, so a peg drags the pointer's tip to the right, a turn counterclockwise.
    if (peg != lastPeg_) node->rotation = rest_ + (peg < lastPeg_ ? kick : -kick);
    lastPeg_ = peg;
    const float step = settle * Time::Delta();
    const float off = node->rotation - rest_;
    node->rotation = rest_ + (std::abs(off) <= step ? 0 : off - std::copysign(step, off));
}

GM_COMPONENT(WheelPointer);

}  // namespace gm
