#pragma once

#include <map>

#include "engine/scene/Singleton.h"

namespace gm {

// Where fine-grained events, such as a button press in a fight, are handed in. No service takes them.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    void TrackEvent(std::string_view /*name*/, const std::map<std::string, std::string>& /*parameters*/ = {}) {}
    void TrackEvent(std::string_view /*name*/, std::string_view /*key*/, std::string_view /*value*/) {}
};

}  // namespace gm
