#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace gm {

// A prize wheel of eight sectors. Sector k is drawn 45·k degrees clockwise of the top, so at rest angle 45·k it
// stands under the pointer.
namespace Wheel {

inline constexpr float SectorDegrees = 45;

// Where a spin comes to rest, and how it slows down.
struct Landing {
    // Clockwise through twelve to seventeen whole turns, then up to ten degrees either side of the sector's middle.
    float degrees;
    Ease ease;

    static Landing Draw(int sector);
};

// Turns the wheel from where it stands, less its whole turns, to the landing in 5.5 s of game time.
Routine Turn(Ref<Node> wheel, Landing landing);

// The idle sway about the angle at rest, given the seconds since it began: ten degrees each way, every six seconds.
float SwayDegrees(double seconds);

}  // namespace Wheel

// The pointer over a wheel. It kicks back as each peg on the rim passes beneath it, and settles again.
class WheelPointer : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;
    void LateUpdate() override;
    int PegUnder() const;

    Ref<Node> wheel;
    // Against the turn, in degrees, and how fast it settles, in degrees a second.
    float kick = 24, settle = 320;
    float rest_ = 0;
    int lastPeg_ = 0;
};

}  // namespace gm
