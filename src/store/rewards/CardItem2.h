#pragma once

#include "core/tables/GameEnums.h"
#include "engine/scene/Component.h"
#include "shell/dialogs/params/RewardParams.h"

namespace gm {

class Image;
class Text;

// The small, still reward card of summaries and wheels. It only shows.
class CardItem2 : public Component {
public:
    void Describe(Fields& f) override;

    void OnShow(CardData::ItemType itemType, int id, int value);
    // Leaves the name as it is; a currency that is no reward changes only the amount.
    void OnShowItem(CurrencyType currency, int id, int value);

private:
    void ShowPictures(const CardData& card);

    Ref<Text> txtName, txtValue;
    Ref<Image> imgIcon, imgIconFrag, imgMoney, imgBackground;
};

}  // namespace gm
