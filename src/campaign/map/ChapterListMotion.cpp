#include "engine/data/Fields.h"

namespace gm {
namespace {

// Shrinks the cards of the chapter list as they leave its middle.
class MapScroll : public Component {
    void Describe(Fields& f) override {
        f("cards", cards_);
        f("farScale", farScale_);
        f("reach", reach_);
    }

    void LateUpdate() override {
        const float middle = node->WorldPosition().x;
        for (const Ref<Node> card : cards_) {
            const float distance = std::abs(card->WorldPosition().x - middle);
            card->scale = Vec2(Lerp(1.f, farScale_, std::min(distance / reach_, 1.f)));
        }
    }

    std::vector<Ref<Node>> cards_;
    float farScale_ = 1, reach_ = 1;
};

// Passes the end of one of the chapter screen's clips on to whatever the template names.
class AnimationSelectMap : public Component {
    void Describe(Fields& f) override {
        f("eventComplete", eventComplete);
        f.Handler("AnimationMapComplete", this, &AnimationSelectMap::AnimationMapComplete);
    }

    void AnimationMapComplete() { eventComplete(); }

    Action eventComplete;
};

GM_COMPONENT(MapScroll);
GM_COMPONENT(AnimationSelectMap);

}  // namespace
}  // namespace gm
