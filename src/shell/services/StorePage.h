#pragma once

#include <string_view>

namespace gm {

// Opens an app's page in the store. The id may come from afar, so it cannot add anything to the link.
void OpenStorePage(std::string_view storeId);

}  // namespace gm
