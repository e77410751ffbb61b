#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

class Image;
class Text;
enum class MenuSoundIndex;

// The win popup's bar of stars. Each newly earned star flies into it; a full bar opens a chest of cards and
// starts again.
class StarBar : public Component {
public:
    static constexpr int starRequiteKey = 15;

    void Describe(Fields& f) override;

    // The chime of the first, second or third star, each higher than the last.
    static MenuSoundIndex SoundOf(int star);

    // Shows the stored count.
    void ShowStarReward();
    // Flies one star in from that place in the world.
    Routine FlyStar(Vec2 from);
    // Ends when the chest's cards have been closed, or at once while the bar is not full.
    Routine OpenChestIfFull();

private:
    Node* Spawn(const Template& effect, Vec2 at) const;
    Routine RevealCards();

    Ref<Image> imgProgressStarReward;
    Ref<Text> txtProgressStarReward;
    // The chest rises at the first, and opens at the second. The effects are made under the third.
    Ref<Node> tfObjReward, objx2Button, tfEffects;
    Template objFxUpStarReward, objFxClaimStarReward;
    int countStar = 0;
};

}  // namespace gm
