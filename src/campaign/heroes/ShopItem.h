#pragma once

#include "engine/scene/Component.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {

class Animator;

// A hero's card in the roster, with the fragments gathered for its next level or its unlock.
class ShopItem : public Component {
public:
    int fighterIndex = 0;

    void Describe(Fields& f) override;

    void OnShow(int hero);
    void OnShow() { OnShow(fighterIndex); }
    void Jump(int hero);
    void OnSelectedCard() { ShowSelected(true); }
    void OnUnSelectedCard() { ShowSelected(false); }

private:
    void Enabled() override;
    void ShowSelected(bool selected);

    Ref<Image> img_fighter, imgBackground, imgRank;
    Ref<Text> txtHeroName;
    Ref<Node> objLock, obj_progress, objArrowUpgrade;
    Ref<Animator> anim;
    FragmentBar fragments_;
    Color lockedTint;
    bool selected_ = false;
};

}  // namespace gm
