#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace gm {
namespace {

// Slides the picture of its node's image sideways, wrapping round, by so many pictures a second of game time.
class ScrollTexture : public Component {
public:
    void Describe(Fields& f) override {
        f("scrollSpeed", scrollSpeed);
        rend = node->Get<Image>();
        if (!rend) f.Fail("ScrollTexture needs an Image on its node");
    }

private:
    void Update() override {
        if (rend) rend->offset = {std::fmod(Time::Now() * scrollSpeed, 1.0), 0};
    }

    float scrollSpeed = 0.5f;
    Ref<Image> rend;
};

GM_COMPONENT(ScrollTexture);

}  // namespace
}  // namespace gm
