#pragma once

#include "engine/scene/Component.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {

// The roster's buttons and their prices: the two unlocks of a locked hero, or the level-up and the rank-up.
class ShopOffers : public Component {
public:
    void Describe(Fields& f) override;

    void OnShow(int hero) const;

private:
    void ShowUnlock(int hero) const;
    void ShowLevelUp(int hero) const;
    void ShowRankUp(int hero) const;

    Ref<Node> obj_fragment, btnBuyFragment, btnBuy, btnUpgrade, btnRankup, objArrawRankup, objMaxed;
    Ref<Text> txtGemUnlock, txtButtonUnlockFragment, txtCostUpgrade;
    Ref<Image> imgButtonUnlockFragment, imgUpgradeCurrency, imgStoneIcon;
    FragmentBar unlockBar_, stoneBar_;
    // The fragment unlock's button while the campaign's gate is closed, and once it is open.
    std::string sprite_unlock_default, sprite_unlock_highlight;
    // Coins, and anything else.
    std::vector<std::string> iconCurrencys;
};

}  // namespace gm
