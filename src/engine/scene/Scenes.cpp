#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"

namespace gm {
namespace {

// A load reads the template in one frame, clears the old scene and builds the new one in another.
constexpr int FramesPerLoad = 2;

int current = -1, wanted = -1, framesLeft = 0;

struct BuildOrder {
    std::vector<Template> scenes;

    void Describe(Fields& f) { f("scenes", scenes); }
};

Template SceneAt(int index) {
    // Read at each load, which is rare, so that it follows the assets' root.
    const auto order = LoadRecord<BuildOrder>("scenes/build-order.json").value_or(BuildOrder{});
    if (index >= 0 && index < std::ssize(order.scenes)) return order.scenes[index];
    Log::Error("scenes/build-order.json: there is no scene {}", index);
    return {};
}

void ClearScene() {
    std::vector<Ref<Node>> leaving;
    for (const auto& node : World::Root().Children())
        if (!node->IsKeptAcrossLoads()) leaving.emplace_back(node.get());
    // All are disabled before any is destroyed, so that they can still reach each other as they go.
    for (const Ref<Node> node : leaving)
        if (node) node->SetActive(false);
    for (const Ref<Node> node : leaving)
        if (node) node->DestroyNow();
}

}  // namespace

void Scenes::Load(int index) {
    wanted = index;
    framesLeft = FramesPerLoad;
}

void Scenes::LoadNow(int index) {
    framesLeft = 0;
    const Template scene = SceneAt(index);
    if (!scene) return;
    ClearScene();
    current = index;
    scene.InstantiateChildren();
    OnLoaded(index);
}

void Scenes::Advance() {
    if (framesLeft == 0) return;
    if (--framesLeft == 0) return LoadNow(wanted);
    SceneAt(wanted).Preload();
}

bool Scenes::IsLoading() { return framesLeft > 0; }

float Scenes::Progress() { return 1 - static_cast<float>(framesLeft) / FramesPerLoad; }

int Scenes::Current() { return current; }

}  // namespace gm
