#pragma once

#include "engine/scene/Component.h"
#include "shell/screens/ViewIndex.h"
#include "shell/screens/ViewParams.h"

namespace gm {

// Base of every full screen. A screen is made once and hidden when it leaves, so it keeps its fields between visits.
// Its texts follow the language by themselves.
class View : public Component {
public:
    ViewIndex viewID = ViewIndex::None;

    void Describe(Fields& f) override;

    virtual void OnBack() {}
    // The parameters may be null, and last only for this call. The base shows the badges of a running double sale.
    virtual void Setup(const ViewParams* viewParams);
    virtual void Refresh() {}
    virtual void PreWalkIn() {}
    virtual void PreWalkOut() {}
    virtual void WalkedIn() {}
    virtual void WalkedOut() {}
    // The seconds that the manager waits before WalkedIn and WalkedOut.
    virtual float WalkIn() { return 0; }
    virtual float WalkOut() { return 0; }

    // Each opens the store on its tab.
    virtual void OnShowChest();
    void OnShowPacks();
    void OnShowGemPacks();
    void OnShowCoinPacks();

protected:
    void ShowSaleBadges();

private:
    std::vector<Ref<Node>> objX2;
};

}  // namespace gm
