#pragma once

#include "engine/scene/Component.h"
#include "store/offers/BuyPackDialogParams.h"

namespace gm {

class Image;
class Text;

// The items of a pack, each on a card with its amount.
class PackContents : public Component {
public:
    void Describe(Fields& f) override;

    void Show(const BuyPackDialogParams& pack);
    Vec2 IconPosition(size_t slot) const;

private:
    std::string IconOf(const BuyPackDialogParams::PackData& entry) const;

    std::vector<Ref<Image>> cards, imgIcon, imgManhghep;
    std::vector<Ref<Text>> txtValue;
    // Pictures by kind of item. Stones and heroes bring their own icons.
    std::vector<std::string> sprites_icon, skinsRank;
};

}  // namespace gm
