/*
 * Writes a product's price on its node's text once per call, so a default shown early stays until
 * Show runs again.
 */
#include "shell/services/PriceLabel.h"

#include "engine/ui/Text.h"
#include "shell/services/InAppManager.h"

namespace gm {

void PriceLabel::Show(std::string_view productId, std::string_view defaultPrice) {
    node->Get<Text>()->SetText(InAppManager::I().GetPrice(productId, defaultPrice));
}

GM_COMPONENT(PriceLabel);

}  // namespace gm
