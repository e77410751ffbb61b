/*
 * Maps a share of time to a share of change, by picking an accelerating curve and mirroring it as
 * the ease requires.
 */
#include "engine/animation/Ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace gm {

float Eased(Ease ease, float share) {
    if (share >= 1) return 1;
    if (share <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return share;

    // Each family is one accelerating curve, used as it is, mirrored, or both in turn.
    using Curve = float (*)(const float&);
    // The order must match the enum, where each family takes three values: In, Out and InOut.
    static constexpr Curve Families[] = {
        glm::sineEaseIn,        glm::quadraticEaseIn, glm::cubicEaseIn, glm::quarticEaseIn, glm::quinticEaseIn,
        glm::exponentialEaseIn, glm::circularEaseIn,  glm::backEaseIn,  glm::elasticEaseIn, glm::bounceEaseIn};
    // OutBack gives index 22, which is family 7, back, and variant 1, the mirrored one.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(share);
        case 1: return 1 - in(1 - share);
        // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
        default: return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
    }
}

}  // namespace gm
