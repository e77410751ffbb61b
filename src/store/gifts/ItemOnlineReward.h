#pragma once

#include "core/tables/GameEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "store/gifts/OnlineGifts.h"

namespace gm {

class Image;
class Text;

// One online gift, or the video bonus beside it: counting down, waiting for the one before, ready or taken.
class ItemOnlineReward : public Component {
public:
    using ItemState = OnlineGifts::ItemState;

    CurrencyType currencyType = CurrencyType::KRELLE;
    int baseValue = 0;
    ItemState itemState = ItemState::WAIT_COUNTDOWN;

    void Describe(Fields& f) override;

    // The amount grows with the chapter reached, for coins and gems.
    int _Value() const;
    void OnShow(ItemState state);
    // Every frame while the dialog is up: the time to wait, and readiness once it has passed.
    void OnUpdate();

private:
    void Created() override { OnShow(itemState); }

    Ref<Image> imageBG, imgArrow;
    std::vector<Picture> spritesBG;
    Picture sprite1, sprite2;
    Ref<Node> objCollect, objTimer, objDone, objAnim;
    Ref<Text> txtTimer, txtValue;
};

}  // namespace gm
