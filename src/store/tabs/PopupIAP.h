#pragma once

#include "engine/base/Math.h"
#include "shell/dialogs/params/StoreParams.h"
#include "store/offers/OfferDialog.h"

namespace gm {

class Image;
class Text;
class Toggle;

// The store: four tabs, each with a red note while something can be had there.
class PopupIAP : public OfferDialog {
public:
    using TypePopup = PopupIapParams::TypePopup;

    void Describe(Fields& f) override;

    // Without its record the store does not open.
    void Setup(const DialogParams* dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;

    void GoToPanel(TypePopup tab);

private:
    void ShowPanel(TypePopup tab);
    void ShowCoin();

    Ref<Text> txtTitle;
    Ref<Node> objGemsNote, objCoinsNote, objChestNote;
    // These four go by tab.
    std::vector<Ref<Text>> txtNameTabs;
    std::vector<Ref<Node>> panels;
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> nameTab;
    // Of the open tab's caption, and of the others.
    std::vector<Color> colorsNameTab;
    // The gem tab's icon, and its pictures without and with a doubled pack on sale.
    Ref<Image> skeletonGem;
    std::vector<std::string> skin;
};

}  // namespace gm
