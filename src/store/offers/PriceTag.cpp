/*
 * Fills the price labels below a button and starts the purchase of its product. The product names
 * come from the scene data or from SetProduct, and the prices are refreshed whenever the component
 * is enabled.
 */
#include "store/offers/PriceTag.h"

#include <fmt/core.h>

#include "engine/data/Fields.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/InAppManager.h"
#include "shell/services/PriceLabel.h"

namespace gm {
namespace {

double DefaultPrice(const std::string& sku) { return Platform::I().Config().Number("store/products/" + sku); }

void ShowPrice(PriceLabel& label, const std::string& sku) {
    label.Show(sku, fmt::format("${:.2f}", DefaultPrice(sku)));
}

}  // namespace

void PriceTag::Describe(Fields& f) {
    f("sku", sku);
    f("sku2", sku2);
    f.Optional("txtSaving", txtSaving);
}

void PriceTag::SetProduct(std::string product, std::string fullPriceProduct) {
    sku = std::move(product);
    sku2 = std::move(fullPriceProduct);
    ShowPrices();
}

void PriceTag::Buy(Callback onBought) const {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // A purchase that fails or is cancelled ends here: the caller's action is not run and gets no
    // word of it.
    InAppManager::I().PurchaseProduct(sku, WhileAlive(this, [onBought = std::move(onBought)](bool bought) {
                                          if (bought) onBought();
                                      }));
}

void PriceTag::ShowPrices() const {
    if (sku.empty()) return;
    // Order matters: the first label below this node takes the selling price, the second the full
    // price. With sku2 set, at(1) throws if there is no second label.
    const auto labels = node->AllInChildren<PriceLabel>();
    ShowPrice(*labels.front(), sku);
    if (sku2.empty()) return;
    ShowPrice(*labels.at(1), sku2);
    // Worked out from the configured prices, not from the label texts: 4.99 against 9.99 gives
    // "-50%".
    if (txtSaving) txtSaving->SetText(fmt::format("-{:.0f}%", 100 * (1 - DefaultPrice(sku) / DefaultPrice(sku2))));
}

GM_COMPONENT(PriceTag);

}  // namespace gm
