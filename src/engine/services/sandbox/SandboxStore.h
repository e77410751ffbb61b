#pragma once

#include <optional>
#include <vector>

#include "engine/services/StoreService.h"

namespace gm {

class Settings;

// An app store that charges nothing, selling the products priced in the settings. A purchase stays pending until the
// player's sheet finishes it or, under any policy but Ask, until the next frame.
class SandboxStore : public StoreService {
public:
    enum class Policy { Ask, Buy, Cancel };

    explicit SandboxStore(const Settings& settings) : settings_(settings) {}

    bool Initialize(std::span<const std::string> productIds, Listener listener) override;
    const Product* Find(std::string_view id) const override;
    void Purchase(const Product& product) override;

    const std::optional<Product>& Pending() const { return pending_; }
    // Ends the pending purchase, if there is one.
    void Finish(bool bought);
    void Update();

    Policy policy = Policy::Ask;

private:
    const Settings& settings_;
    Listener listener_;
    std::vector<Product> products_;
    std::optional<Product> pending_;
    int purchases_ = 0;
};

}  // namespace gm
