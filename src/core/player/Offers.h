#pragma once

#include "core/player/StoredInt.h"

// The stored state of the sale offers.
namespace gm::Offers {

inline constexpr int ComboCount = 4;

// How often an offer may still be shown today, which is also its weight in the pick of an offer.
inline const StoredInt RemoveAdsBudget{"counter.removeads", 3};
inline const StoredInt MoneyBudget{"counter.money", 3};
inline const StoredInt SuperSaleBudget{"counter.supersale", 50};
inline const StoredInt ComboBudget{"counter.combopack", 30};
inline StoredInt ChapterBudget(int chapter) { return {"counter.chapter." + std::to_string(chapter), 3}; }
void RefillBudgets();

inline const StoredInt RemoveAdsBought{"OnBuyPackRemoveAds"};
inline const StoredInt MoneyBought{"OnBuyPackGem"};
inline StoredInt ChapterBought(int chapter) { return {"buy_pack_chap" + std::to_string(chapter)}; }
inline StoredInt ComboBought(int panel) { return {"combo.pack" + std::to_string(panel)}; }

inline StoredInt GemPackDoubled(int pack) { return {"packgemx2" + std::to_string(pack)}; }

}  // namespace gm::Offers
