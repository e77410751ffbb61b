#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Platform.h"

namespace gm {

// Keeps its node across scene loads, and starts the social network's client.
class PersistAcrossScenes : public Component {
    void Started() override {
        node->KeepAcrossLoads();
        Platform::I().Social().Initialize([] {
            Platform::I().Social().ReportActivation();
            Log::Debug("The social client is ready");
        });
    }
};

GM_COMPONENT(PersistAcrossScenes);

}  // namespace gm
