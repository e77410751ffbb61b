#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Makes its node's text the price of a product, as the store gives it.
class PriceLabel : public Component {
public:
    // The default stands in while the store does not know the product.
    void Show(std::string_view productId, std::string_view defaultPrice);
};

}  // namespace gm
