#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

namespace gm {

// An emitter of short-lived pictures. It starts afresh whenever it is enabled, so a pooled effect needs no reset.
class Particles : public Drawable {
public:
    enum class Shape { Point, Circle, Ring, Box };

    // Multiplies the colour of every particle.
    Color color{};
    // Particles a second.
    float rate = 0;

    void Describe(Fields& f) override;

    // Starts emitting from the beginning. Particles already in flight stay.
    void Play();
    // Stops emitting; the particles live out their time.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int Count() const { return std::ssize(particles_); }

    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;
    void Foresee(Painter& painter, const Affine& toScreen) override;

private:
    // The bounds of a value that each particle draws anew.
    using Range = Vec2;

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& f);
    };

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        int picture, color;
    };

    void DescribeEmission(Fields& f);
    void DescribeMotion(Fields& f);
    void DescribeLook(Fields& f);
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

    Affine EmitterSpace() const;
    void Advance(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    int BurstsBetween(float from, float to) const;
    void Spawn(const Affine& space);
    Vec2 PointInShape() const;
    Affine PlacementOf(const Particle& particle, Picture picture) const;

    std::vector<Burst> bursts_;
    float ratePerUnit_ = 0, delay_ = 0, duration_ = 0;
    int maxParticles_ = 400;
    bool loop_ = false, prewarm_ = false, playOnEnable_ = true, unscaled_ = false, worldSpace_ = false;

    Shape shape_ = Shape::Point;
    Vec2 radius_{0, 0}, gravity_{0, 0};
    Range lifetime_{1, 1}, speed_{0, 0}, startRotation_{0, 0}, spin_{0, 0};
    float direction_ = 0, spread_ = 360, drag_ = 0;
    bool radial_ = false;

    std::vector<Picture> pictures_;
    std::vector<Color> colors_, colorOverLife_;
    std::vector<float> sizeOverLife_, alphaOverLife_;
    Material material_ = Material::Normal;
    Range startSize_{10, 10};
    float streak_ = 0, aspect_ = 1, largestGrowth_ = 1;
    bool align_ = false, flipbook_ = false;

    std::vector<Particle> particles_;
    Vec2 lastOrigin_{};
    float time_ = 0, owed_ = 0;
    bool emitting_ = false, fresh_ = false;
};

}  // namespace gm
