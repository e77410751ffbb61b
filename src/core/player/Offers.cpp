#include "core/player/Offers.h"

#include "core/tables/GameConfig.h"

namespace gm::Offers {

void RefillBudgets() {
    for (const StoredInt& budget : {RemoveAdsBudget, MoneyBudget, SuperSaleBudget, ComboBudget}) budget.Reset();
    for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter) ChapterBudget(chapter).Reset();
}

}  // namespace gm::Offers
