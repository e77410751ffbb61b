#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"
#include "engine/services/StoreService.h"

namespace gm {

// The one way to sell products for money. What a purchase hands out is up to its callback, which runs once the game
// has focus again: wrap one that captures an object in WhileAlive.
class InAppManager : public SingletonMono<InAppManager> {
public:
    static InAppManager& Instance() { return I(); }

    // The callback learns whether the product was bought. It never runs for a product that is not on sale.
    void PurchaseProduct(std::string_view productId, std::function<void(bool)> callback);
    // The store's own price text, or the default while the store does not know the product.
    std::string GetPrice(std::string_view productId, std::string_view defaultPrice) const;
    bool IsInitialized() const { return initialized_; }
    // Every product is a consumable, so no store that the game runs on has anything to restore.
    void RestorePurchases() const;

private:
    void Started() override { InitializePurchasing(); }
    void InitializePurchasing();
    // False when the request is dropped.
    bool BuyProductID(std::string_view productId) const;
    const Product* Find(std::string_view productId) const;
    Routine IEWaitGameFocus(PurchaseResult result);
    static void Record(const PurchaseResult& purchase);

    std::function<void(bool)> OnComplete;
    std::string sku_current;
    bool initialized_ = false;
};

}  // namespace gm
