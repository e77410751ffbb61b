#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace gm {

class Text;

// Shows the price of a product, and sells it. Beside that it may show the price of a second product, the same goods
// outside the sale, and the saving. Default prices are those of the settings.
class PriceTag : public Component {
public:
    void Describe(Fields& f) override;

    void SetProduct(std::string product, std::string fullPriceProduct = {});
    // The action runs only for a completed purchase.
    void Buy(Callback onBought) const;

private:
    void Enabled() override { ShowPrices(); }
    void ShowPrices() const;

    std::string sku, sku2;
    Ref<Text> txtSaving;
};

}  // namespace gm
