#pragma once

#include <span>
#include <vector>

#include "engine/render/Stroke.h"

namespace gm {

class RandomStream;

// Jagged, forking bolts with a white core. While enabled it keeps striking between its two ends.
class LightningBolt : public Stroke {
public:
    LightningBolt();

    void Describe(Fields& f) override;

    // One more bolt, between two points of the world, after a delay. Gives the time for which it will show.
    float Fire(Vec2 worldFrom, Vec2 worldTo, float delay = 0);
    // Those that are waiting included.
    int BoltCount() const { return std::ssize(bolts_); }

    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    // Its shape is made again from the seed at each drawing.
    struct Bolt {
        Vec2 from{}, to{};
        float age = 0, duration = 0;
        int seed = 0;
        bool followsEnds = false;
    };

    void Update() override;
    void Disabled() override;
    Bolt& Add();
    void Jag(std::span<Vec2> points, RandomStream& random) const;
    void DrawBolt(Painter& painter, const Affine& toScreen, const Bolt& bolt, float opacity) const;

    Vec2 interval_{0.04f, 0.08f}, duration_{0.1f, 0.16f};
    Color coreColor_{};
    float chaos_ = 0.16f, glow_ = 3;
    int generations_ = 4, forks_ = 2;
    bool continuous_ = true, unscaled_ = false;

    std::vector<Bolt> bolts_;
    float untilNext_ = 0;
};

}  // namespace gm
