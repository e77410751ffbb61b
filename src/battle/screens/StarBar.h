#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

class Image;
class Text;
enum class MenuSoundIndex;

// The win popup's bar of stars. Each newly earned star flies into it; a full bar opens a chest of cards and
// starts again. The stored count runs ahead of what the bar shows: it takes the popup's new stars as the popup
// opens, and gives up a full bar only as the chest's cards are stored, so that a game left or killed at any point
// loses no star and no chest. A count of a full bar or more is a chest still owed, which the next win hands over.
class StarBar : public Component {
public:
    static constexpr int starRequiteKey = 15;

    void Describe(Fields& f) override;

    // The chime of the first, second or third star, each higher than the last.
    static MenuSoundIndex SoundOf(int star);

    // Stores the new stars of this win, and shows the count from before them.
    void Gather(int newStars);
    void ShowStarReward();
    // Flies one star in from that place in the world.
    Routine FlyStar(Vec2 from);
    // Ends when the chest's cards have been closed, or at once while the bar is not full. A player who has gone on
    // by the time the chest has risen is not shown its cards: it stays owed.
    Routine OpenChestIfFull(std::function<bool()> isLeft);

private:
    Node* Spawn(const Template& effect, Vec2 at) const;
    Routine RevealCards();

    Ref<Image> imgProgressStarReward;
    Ref<Text> txtProgressStarReward;
    // The chest rises at the first, and opens at the second. The effects are made under the third.
    Ref<Node> tfObjReward, objx2Button, tfEffects;
    Template objFxUpStarReward, objFxClaimStarReward;
    int countStar = 0;
    // What the bar shows: the stored count less the stars still to fly in.
    int shown_ = 0;
};

}  // namespace gm
