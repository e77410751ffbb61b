#pragma once

#include "engine/scene/Singleton.h"

namespace gm {

// Reads the profile at start-up and makes it the current one.
class ProfileAssistant : public ComponentAssistant<ProfileAssistant> {
public:
    // Replaces the stored profile with a new one.
    static void ClearData();

private:
    void Created() override;
};

}  // namespace gm
