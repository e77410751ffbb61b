#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Text;

// The top bar's three counters: energy, coins and gems. Claimed coins and gems fly to the bar that was shown last.
class TopUIMenu : public Component {
public:
    void Describe(Fields& f) override;

    void OnRefreshItem();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnShowTicket();

private:
    void Enabled() override;
    void Disabled() override;
    void HandOverFlyTargets() const;

    Ref<Text> txtCoin, txtGem, txtTicket;
    Ref<Node> vtCoin, vtGem;
    std::vector<Ref<Node>> objX2;
};

}  // namespace gm
