#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace gm {

// The three colours of an energy, from its deep rim to its pale core.
struct Shades {
    Color rim, body, core;

    static Shades Of(Color ki);
};

// The game's way of drawing energy: a white shape laid over itself, each time smaller and brighter, from the rim's
// colour to white. With several pictures it flickers through them, each layer a step ahead of the one below.
class Energy : public Drawable {
public:
    Shades shades;

    void Describe(Fields& f) override;
    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    void Enabled() override { age_ = 0; }
    void Update() override;

    std::vector<Picture> pictures_;
    // The scale of each layer about the picture's pivot: rim, body, core and white. A layer of 0 is left out.
    std::vector<Vec2> layers_{{1, 1}, {0.8f, 0.8f}, {0.6f, 0.6f}, {0.4f, 0.4f}};
    float frameRate_ = 15, spin_ = 0, twist_ = 0, pulse_ = 0;
    float age_ = 0;
};

// Gives a whole effect one energy's colours: every Energy in it, and whatever is tagged "rim", "body" or "core".
class EnergyTint : public Component {
public:
    // Does nothing to an effect that has no tint on its root.
    static void Apply(Node& effect, Color ki);

    void Describe(Fields& f) override;

private:
    struct Target {
        Color* color;
        Color Shades::*shade;
    };

    void Created() override;
    void Collect(Node& part);
    void Paint();

    Color tint_ = Color::Hex(0xffb030);
    std::vector<Target> targets_;
};

}  // namespace gm
