#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Image;
class Text;

// A card of stones: in the grid it shows all that the player holds of its level, in a recipe what goes in or comes out.
class ItemStone : public Component {
public:
    static constexpr int Empty = -1;

    // The stone level, from 0.
    int ID = Empty;

    void Describe(Fields& f) override;

    void OnShow();
    void OnShow(int level, int count);
    void OnReset();
    void OnSelectedCard(bool selected) { objSelect->SetActive(selected); }

private:
    void OnClickButton();

    Ref<Image> imgAvatar, imgBackground;
    Ref<Text> txtValue, txtName;
    Ref<Node> objSelect, objFilled;
    std::string spriteReset;
};

}  // namespace gm
