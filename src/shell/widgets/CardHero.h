#pragma once

#include "engine/scene/Component.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {

// A hero's small card, with its progress towards the fragments that one conversion takes.
class CardHero : public Component {
public:
    static constexpr int FragmentsPerConversion = 5;

    int index_fighter = 0;

    void Describe(Fields& f) override;

    void OnShow(int hero);
    void OnShow2(int hero) { OnShow(hero); }
    void OnSelectedCard(bool selected) { objSelect->SetActive(selected); }

private:
    Ref<Image> imgAvatar, imgBackground;
    Ref<Text> txtName;
    Ref<Node> objSelect;
    FragmentBar fragments_;
};

}  // namespace gm
