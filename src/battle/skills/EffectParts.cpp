#include "core/player/DataManager.h"
#include "engine/audio/AudioSource.h"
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

// Keeps a part of an effect standing up, however the effect is aimed.
class Upright : public Component {
private:
    void LateUpdate() override { node->rotation -= AngleOf(node->LocalToWorld().x); }
};

// A sound that belongs to an effect rather than to a fighter: it plays whenever the effect appears.
class EffectSound : public AudioSource {
private:
    void Enabled() override {
        if (DataManager::isSoundOn()) Play();
    }
};

GM_COMPONENT(AutoDestroyFX);
GM_COMPONENT(AutoMoveFX);
GM_COMPONENT(Upright);
GM_COMPONENT(EffectSound);

}  // namespace gm
