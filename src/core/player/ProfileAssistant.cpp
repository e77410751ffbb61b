/*
 * Makes the stored profile, or a new one, current when the component is created, and can swap it
 * for a fresh one.
 */
#include "core/player/ProfileAssistant.h"

#include "core/player/CurrentUser.h"
#include "core/player/UserUtils.h"

namespace gm {

void ProfileAssistant::Created() { CurrentUser::SetMain(UserUtils::ReadProfileFromDevice()); }

void ProfileAssistant::ClearData() {
    UserUtils::RemoveProfileFromDevice();
    CurrentUser::SetMain(std::make_unique<CurrentUser>());
}

GM_COMPONENT(ProfileAssistant);

}  // namespace gm
