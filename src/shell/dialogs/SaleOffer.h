#pragma once

namespace gm {

// Opens a sale popup, drawn by the day's show budgets.
void ShowSaleOffer();

}  // namespace gm
