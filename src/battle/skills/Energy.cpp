/*
 * Draws energy as stacked layers of one shape and works out their colours. When created,
 * EnergyTint gathers pointers to the colours of an effect's parts; Shades::Of turns one ki colour
 * into rim, body and core, and Paint writes these through the pointers. Energy::Draw reads its
 * shades on each call, so a new tint shows without further steps.
 */
#include "battle/skills/Energy.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/Particles.h"
#include "engine/render/Stroke.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace gm {
namespace {

// Shadows lean toward violet and lights away from it, as in the rest of the game's art. Hues are degrees.
constexpr float ShadowHue = 255, WarmRimTurn = 20, CoolRimTurn = 34, BodyTurn = 7, CoreTurn = 22;
constexpr float WarmestLight = 56, CoolestLight = 180;
constexpr float PulsesPerSecond = 9;
// Layers of every size draw from the same texture, and so stay in one batch.
constexpr float FullDetail = 1;

// Red gives 0, green 120 and blue -120.
float HueOf(Color c) { return Degrees(std::atan2(std::sqrt(3.f) * (c.g - c.b), 2 * c.r - c.g - c.b)); }

// The hue may lie outside 0 to 360, as it is wrapped. Hue 0 at full saturation and value gives k =
// 5, 3 and 1, hence red 1, green 0 and blue 0.
Color FromHue(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        const float k = glm::mod(phase + hue / 60, 6.f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color* ColorOf(Node& part) {
    if (auto* image = part.Get<Image>()) return &image->color;
    if (auto* particles = part.Get<Particles>()) return &particles->color;
    if (auto* stroke = part.Get<Stroke>()) return &stroke->color;
    return nullptr;
}

}  // namespace

Shades Shades::Of(Color ki) {
    // The floor of 0.01 keeps black from dividing by zero.
    const float value = std::max({ki.r, ki.g, ki.b, 0.01f}), saturation = 1 - std::min({ki.r, ki.g, ki.b}) / value;
    // Counted so that the way to the shadow's hue is down for warm colours and up for cool ones.
    const float hue = glm::mod(HueOf(ki) - ShadowHue, 360.f) + ShadowHue - 360;
    // hue runs from -105 up to 255 here, so warm means below 75. Orange at 40 gets rim 20, body 47
    // and core 56, where the light stops it; green at 120 gets 154, 113 and 98.
    const bool warm = hue < ShadowHue - 180;
    const float light = warm || hue < 150 ? WarmestLight : CoolestLight;
    const float strength = std::sqrt(saturation);
    return {FromHue(hue + (warm ? -WarmRimTurn : CoolRimTurn), std::min(1.15f * strength, 0.88f), value * value),
            FromHue(MoveTowards(hue, light, BodyTurn), 0.92f * strength, std::sqrt(value)),
            FromHue(MoveTowards(hue, light, CoreTurn), 0.42f * saturation, 1)};
}

void Energy::Describe(Fields& f) {
    f("picture", pictures_);
    f("layers", layers_);
    f("frameRate", frameRate_);
    f("spin", spin_);
    f("twist", twist_);
    f("pulse", pulse_);
    if (pictures_.empty()) f.Fail("an Energy needs a picture");
}

void Energy::Update() { age_ += Time::Delta(); }

void Energy::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    if (pictures_.empty()) return;
    const Color colors[] = {shades.rim, shades.body, shades.core, Color{}};
    const float throb = 1 + pulse_ * std::sin(2 * Pi * PulsesPerSecond * age_);
    const auto frame = static_cast<size_t>(age_ * frameRate_);
    for (size_t i = 0; i < std::min(layers_.size(), std::size(colors)); ++i) {
        if (layers_[i].x == 0) continue;
        // At 15 pictures a second and an age of 0.25, frame is 3; of four pictures the layers then
        // show 3, 0, 1 and 2.
        const Picture picture = pictures_[(frame + i) % pictures_.size()];
        // The spin is applied before the scale, so an uneven layer keeps its stretch along the
        // node's axes while the picture turns within it.
        const Affine layer =
            Affine::Of({0, 0}, 0, node->size * layers_[i] * throb) * Affine::Of({0, 0}, spin_ * age_ + twist_ * i);
        painter.Draw(picture, toScreen * layer, {-picture.Pivot(), 1.f - picture.Pivot()},
                     {.color = colors[i].WithAlpha(opacity), .detail = FullDetail});
    }
}

void EnergyTint::Apply(Node& effect, Color ki) {
    auto* tint = effect.Get<EnergyTint>();
    if (!tint || tint->tint_ == ki) return;
    tint->tint_ = ki;
    tint->Paint();
}

void EnergyTint::Describe(Fields& f) { f("tint", tint_); }

void EnergyTint::Created() {
    Collect(*node);
    Paint();
}

// A part with a tint of its own keeps it.
void EnergyTint::Collect(Node& part) {
    if (auto* energy = part.Get<Energy>()) {
        // The pointers are kept, so the parts must live as long as the tint uses them.
        for (const auto shade : {&Shades::rim, &Shades::body, &Shades::core})
            targets_.push_back({&(energy->shades.*shade), shade});
    } else if (Color* color = ColorOf(part)) {
        if (part.tag == "rim") targets_.push_back({color, &Shades::rim});
        if (part.tag == "body") targets_.push_back({color, &Shades::body});
        if (part.tag == "core") targets_.push_back({color, &Shades::core});
    }
    for (const auto& child : part.Children())
        if (!child->Get<EnergyTint>()) Collect(*child);
}

void EnergyTint::Paint() {
    const Shades shades = Shades::Of(tint_);
    // Alpha stays as it was, so a part's own transparency survives a new tint.
    for (const auto& [color, shade] : targets_) *color = (shades.*shade).WithAlpha(color->a);
}

GM_COMPONENT(Energy);
GM_COMPONENT(EnergyTint);

}  // namespace gm
