/*
 * Sells products through the platform's store and holds one waiting callback at a time.
 * PurchaseProduct notes the product and its callback, and the store answers through the handler
 * given to it at initialization. That handler starts a routine which waits for focus, records a
 * success and then runs the callback if the result is for the product last asked for.
 */
#include "shell/services/InAppManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/base/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace gm {

void InAppManager::InitializePurchasing() {
    const auto productIds = Platform::I().Config().Names("store/products");
    for (const std::string& id : productIds) Log::Debug("init sku {}", id);
    // Find asks the store nothing while this is false, so after a failed start prices fall back to
    // their defaults and purchases are dropped.
    initialized_ =
        Platform::I().Store().Initialize(productIds, [self = Ref<InAppManager>(this)](const PurchaseResult& result) {
            if (self) self->Start(self->IEWaitGameFocus(result));
        });
    Log::Debug("{}",
               initialized_ ? "OnInitialized: PASS" : "OnInitializeFailed InitializationFailureReason:unavailable");
}

const Product* InAppManager::Find(std::string_view productId) const {
    return initialized_ ? Platform::I().Store().Find(productId) : nullptr;
}

std::string InAppManager::GetPrice(std::string_view productId, std::string_view defaultPrice) const {
    const Product* product = Find(productId);
    return product ? product->priceText : std::string(defaultPrice);
}

void InAppManager::PurchaseProduct(std::string_view productId, std::function<void(bool)> callback) {
    // A second request must not take over the result of the one that the player is paying for.
    if (OnComplete) {
        if (callback) callback(false);
        return;
    }
    // Set before the request goes out, because IEWaitGameFocus compares the result's product with
    // it.
    sku_current = productId;
    OnComplete = std::move(callback);
    // A dropped request brings no result that would clear the callback. If it stayed, the check
    // above would turn down later purchases too.
    if (!BuyProductID(productId)) OnComplete = nullptr;
}

bool InAppManager::BuyProductID(std::string_view productId) const {
    const Product* product = Find(productId);
    if (product) {
        Log::Debug("Purchasing product asychronously: '{}'", productId);
        Platform::I().Store().Purchase(*product);
    } else if (initialized_) {
        Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        Log::Debug("BuyProductID FAIL. Not initialized.");
    }
    return product != nullptr;
}

void InAppManager::RestorePurchases() const {
    Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

// The result is taken by value, since the routine can outlive the store's call and a reference
// could dangle across the wait.
Routine InAppManager::IEWaitGameFocus(PurchaseResult result) {
    if (!result.success)
        Log::Debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", result.product.id,
                   result.failureReason);
    while (!World::HasFocus()) co_await NextFrame{};
    // The purchase counts as made in the same commit as the goods that its callback hands over.
    const PaidAction paid;
    // A success is recorded whichever product it is for; only the callback depends on the id
    // matching.
    if (result.success) Record(result);
    if (result.product.id != sku_current) co_return;
    // The member is emptied before the call, so the callback may itself start another purchase
    // without being refused.
    if (const auto callback = std::exchange(OnComplete, nullptr)) callback(result.success);
}

void InAppManager::Record(const PurchaseResult& purchase) {
    Log::Debug("Purchase Success");
    // Raised before the save below, so that the saved data includes this purchase.
    ++DataManager::I().saveData.totalIapPurchased;
    // Saved here, because a purchase that grants only a hero leads to no other save.
    DataManager::I().SaveGameData();
    AnalyticsManager::I().iapPurchased(purchase.product.id);
    const std::string eventToken = Platform::I().Config().Text("attribution/iapEventToken");
    Platform::I().Attribution().TrackRevenue(eventToken, purchase.product.price, purchase.product.currency,
                                             purchase.transactionID);
}

GM_COMPONENT(InAppManager);

}  // namespace gm
