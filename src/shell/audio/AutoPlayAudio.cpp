#include "core/player/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/scene/Pool.h"

namespace gm {
namespace {

// Sounds a pooled effect as it is spawned, and hands it back once both its life and its sound are over.
class AutoPlayAudio : public Component, public Pooled {
    void Describe(Fields& f) override {
        source = node->Get<AudioSource>();
        if (!source) f("source", source);
        f("lifeTime", lifeTime);
    }

    void OnSpawned() override {
        if (DataManager::isSoundOn()) source->Play();
        Pool::Of(*node)->Despawn(*node, std::max(lifeTime, source->clip.Length()));
    }

    Ref<AudioSource> source;
    float lifeTime = 0;
};

GM_COMPONENT(AutoPlayAudio);

}  // namespace
}  // namespace gm
