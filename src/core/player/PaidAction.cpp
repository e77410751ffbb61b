#include "core/player/PaidAction.h"

#include <exception>

#include "core/player/DataManager.h"
#include "engine/services/Platform.h"

namespace gm {

PaidAction::PaidAction() : exceptions_(std::uncaught_exceptions()) { transaction_.emplace(Platform::I().Prefs()); }

PaidAction::~PaidAction() {
    transaction_.reset();
    // The preferences have taken back what the failed action changed; the record in memory follows them.
    if (std::uncaught_exceptions() > exceptions_ && DataManager::IsInstanceValid()) DataManager::I().LoadSaveGameData();
}

}  // namespace gm
