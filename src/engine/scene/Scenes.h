#pragma once

#include "engine/base/Notice.h"

namespace gm {

// The scenes, by their position in assets/scenes/build-order.json. Loading one destroys every node at the top
// of the scene that is not kept across loads.
class Scenes {
public:
    // Runs with the build index once the new scene's components are created and enabled.
    static inline Notice<int> OnLoaded;

    // Starts a load, which takes a few frames. It replaces one that is under way.
    static void Load(int index);
    static void LoadNow(int index);
    static bool IsLoading();
    // From 0 to 1; 1 when nothing is loading.
    static float Progress();
    // -1 before the first load.
    static int Current();

private:
    friend class World;

    static void Advance();
};

}  // namespace gm
