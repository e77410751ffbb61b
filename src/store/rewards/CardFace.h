#pragma once

#include "engine/scene/Component.h"
#include "shell/dialogs/params/RewardParams.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {

class Animator;

// The large reward card as a picture: its colour, its motions and what its front shows. It grants nothing.
class CardFace : public Component {
public:
    // The card's clips. Each opening leads into one of the two that loop.
    enum class AnimationName { OPEN, OPEN_COIN, OPEN_SL, OPEN_SHOW, OPEN_SHOW_COIN };

    Ref<Animator> anim;

    void Describe(Fields& f) override;

    // Brings the card in face down, and turns it. A rare one takes longer, and celebrates.
    void Deal(const CardData& card);
    // Shows it face up at once.
    void Present(const CardData& card);
    // A hero's card counts the fragments that the player holds now, or as many as it is given.
    void ShowContent(const CardData& card);
    void ShowContent(const CardData& card, int fragments);
    Vec2 IconPosition() const;

private:
    int SkinOf(const CardData& card) const;
    void Play(AnimationName clip, const CardData& card);
    void ShowProgress(int hero, int fragments);

    // A colour for each rank grade, then two for currencies and keys.
    std::vector<Color> skinsRank;
    std::vector<Ref<Image>> tinted;
    Ref<Text> txtName;
    Ref<Image> imgIcon, imgCoin;
    Ref<Node> objHero, objCoin, objProgress, objArrow;
    FragmentBar progress_;
};

}  // namespace gm
