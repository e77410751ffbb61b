#include "engine/data/Fields.h"
#include "engine/scene/Screen.h"

namespace gm {

// Gives its node another position or scale on a tablet or on a tall phone.
class ShapePlacement : public Component {
public:
    void Describe(Fields& f) override {
        f("tabletAt", tabletAt_);
        f("tabletScale", tabletScale_);
        f("tallAt", tallAt_);
    }

private:
    void Created() override {
        if (ThisPlatform::IsTablet()) {
            node->position = tabletAt_.value_or(node->position);
            node->scale *= tabletScale_;
        } else if (ThisPlatform::IsIphoneX()) {
            node->position = tallAt_.value_or(node->position);
        }
    }

    std::optional<Vec2> tabletAt_, tallAt_;
    float tabletScale_ = 1;
};

GM_COMPONENT(ShapePlacement);

}  // namespace gm
