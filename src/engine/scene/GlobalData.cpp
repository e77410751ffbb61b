#include <map>

#include "engine/scene/Component.h"

namespace gm {

// Keeps its node across scene loads. A newly loaded node of the same name replaces the kept one,
// except for the event system, of which the first stays.
class GlobalData : public Component {
    void Created() override {
        static std::map<std::string, Ref<Node>> cache;
        node->KeepAcrossLoads();
        Ref<Node>& kept = cache[node->name];
        if (kept && node->name == "!EventSystem") return node->DestroyNow();
        if (kept) kept->DestroyNow();
        kept = node;
    }
};

GM_COMPONENT(GlobalData);

}  // namespace gm
