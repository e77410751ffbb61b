#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace gm {

struct Product {
    std::string id;
    double price = 0;
    std::string priceText;
    std::string currency;
};

struct PurchaseResult {
    bool success = false;
    Product product;
    std::string transactionID;
    std::string failureReason;
};

// The app store. Every product is a consumable, and each purchase started gets exactly one result.
class StoreService {
public:
    using Listener = std::function<void(const PurchaseResult&)>;

    virtual ~StoreService() = default;

    // Says whether the store can be used. The listener is kept until the next call, so it should hold its owner weakly.
    virtual bool Initialize(std::span<const std::string> productIds, Listener listener) = 0;
    // Null for a product that is not registered or not on sale.
    virtual const Product* Find(std::string_view id) const = 0;
    virtual void Purchase(const Product& product) = 0;
};

}  // namespace gm
