#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace gm {

// Returns a pooled effect that nobody else takes back.
class AutoDestroyFX : public Component, public Pooled {
public:
    void Describe(Fields& f) override { f("lifeTime", lifeTime); }
    void OnSpawned() override { Pool::Of(*node)->Despawn(*node, lifeTime); }

private:
    float lifeTime = 1;
};

// Lets an effect drift.
class AutoMoveFX : public Component {
public:
    void Describe(Fields& f) override {
        f("moveDirection", moveDirection);
        f("speed", speed);
    }

private:
    void Update() override { node->position += moveDirection * speed * Time::Delta(); }

    Vec2 moveDirection{0, 0};
    float speed = 0;
};

GM_COMPONENT(AutoDestroyFX);
GM_COMPONENT(AutoMoveFX);

}  // namespace gm
