/*
 * Sells the products that the settings price, without taking a payment. Initialize builds the list
 * and must come first, as it also supplies the listener; Purchase holds one product as pending,
 * and Finish, called directly or by Update, reports the outcome.
 */
#include "engine/services/sandbox/SandboxStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/services/Platform.h"
#include "engine/services/Settings.h"

namespace gm {

bool SandboxStore::Initialize(std::span<const std::string> productIds, Listener listener) {
    listener_ = std::move(listener);
    products_.clear();
    for (const std::string& id : settings_.Names("store/products")) {
        // A product needs both a price in the settings and a place among the ids asked for.
        if (std::ranges::find(productIds, id) == productIds.end()) continue;
        const double price = settings_.Number("store/products/" + id);
        products_.push_back({id, price, fmt::format("${:.2f}", price), "USD"});
    }
    return true;
}

const Product* SandboxStore::Find(std::string_view id) const {
    const auto product = std::ranges::find(products_, id, &Product::id);
    return product == products_.end() ? nullptr : &*product;
}

void SandboxStore::Purchase(const Product& product) {
    if (pending_) return listener_({.product = product, .failureReason = "another purchase is pending"});
    pending_ = product;
}

void SandboxStore::Finish(bool bought) {
    // The slot is emptied before the listener hears, so that a new purchase started from its
    // callback is not refused.
    const std::optional<Product> product = std::exchange(pending_, std::nullopt);
    if (!product) return;
    if (!bought) return listener_({.product = *product, .failureReason = "cancelled by the player"});
    listener_({true, *product, fmt::format("sandbox-{}-{}", Platform::I().Now(), ++purchases_)});
}

void SandboxStore::Update() {
    if (policy != Policy::Ask) Finish(policy == Policy::Buy);
}

}  // namespace gm
