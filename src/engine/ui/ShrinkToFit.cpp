#include "engine/data/Fields.h"

namespace gm {
namespace {

// Scales its node down while it is wider than its parent, less a margin on each side.
class ShrinkToFit : public Component {
    void Describe(Fields& f) override { f("margin", margin_); }

    void LateUpdate() override {
        const float room = node->Parent()->RectSize().x - 2 * margin_, width = node->RectSize().x;
        node->scale = Vec2(room > 0 && width > room ? room / width : 1);
    }

    float margin_ = 0;
};

GM_COMPONENT(ShrinkToFit);

}  // namespace
}  // namespace gm
