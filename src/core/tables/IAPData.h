#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace gm {

// Price tiers, in US dollars.
enum class EPack { Free, _0_99, _2_99, _4_99, _9_99, _19_99, _49_99 };

struct PackData {
    std::string keyStore;
    EPack ePack = EPack::Free;
    int value = 0;
    float dfPrice = 0;
};

// A list of real-money packs.
struct IAPData {
    std::vector<PackData> datas;
    int today = 0;
    bool free = false;

    // The first pack of that tier, or null.
    const PackData* GetData(EPack ePack) const {
        const auto found = std::ranges::find(datas, ePack, &PackData::ePack);
        return found == datas.end() ? nullptr : &*found;
    }
};

}  // namespace gm
