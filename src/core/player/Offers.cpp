/*
 * Puts the budget of each offer, chapters included, back to its starting value, and leaves the
 * purchase marks alone.
 */
#include "core/player/Offers.h"

#include "core/tables/GameConfig.h"

namespace gm::Offers {

void RefillBudgets() {
    RemoveAdsBudget.Reset();
    MoneyBudget.Reset();
    for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter) ChapterBudget(chapter).Reset();
    SuperSaleBudget.Reset();
    ComboBudget.Reset();
}

}  // namespace gm::Offers
