#pragma once

namespace gm {

// The positions in assets/scenes/build-order.json.
struct SceneIndex {
    static constexpr int BootScene = 0, EmptyScene = 1, MainScene = 2, Battle = 3, Tutorial = 4;
};

}  // namespace gm
