/*
 * Draws a band between two ends, its body tiled, sliced or stretched and its caps laid over it.
 * Update turns time into two wrapped phases, one for scroll and one for pulse, and Draw reads them
 * to place the tiles and set the thickness. A band without length or thickness draws nothing.
 */
#include "engine/render/Line.h"

#include "engine/data/Fields.h"
#include "engine/render/Fill.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace gm {

void Line::Describe(Fields& f) {
    Stroke::Describe(f);
    f("picture", picture_);
    f("tileLength", tileLength_);
    f("scrollSpeed", scrollSpeed_);
    f("startCap", startCap_);
    f("endCap", endCap_);
    f("capScale", capScale_);
    f("pulse", pulse_);
    f("pulseRate", pulseRate_);
    f("unscaled", unscaled_);
    // Scrolling needs a tile to wrap around, so one is taken from the picture's shape: a 64 by 16
    // picture on a width of 2 repeats every 8.
    if (scrollSpeed_ != 0 && tileLength_ <= 0 && picture_) tileLength_ = width * picture_.Size().x / picture_.Size().y;
}

void Line::Update() {
    const float seconds = Time::Delta(unscaled_);
    if (tileLength_ > 0) scrolled_ = glm::fract(scrolled_ + scrollSpeed_ * seconds / tileLength_);
    pulsePhase_ = glm::fract(pulsePhase_ + pulseRate_ * seconds);
}

void Line::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    const Vec2 from = From(), span = To() - from;
    const float length = glm::length(span), thickness = width * (1 + pulse_ * std::sin(2 * Pi * pulsePhase_));
    if (length <= 0 || thickness <= 0) return;
    const Fill body{
        painter, picture_, toScreen * Affine::Of(from, AngleOf(span)), {color.WithAlpha(color.a * opacity), material}};
    const Rect area{{0, -thickness / 2}, {length, thickness / 2}};
    if (tileLength_ > 0)
        body.Tiled(area, {tileLength_, thickness}, {-scrolled_, 0});
    else if (picture_.Slice())
        body.Sliced(area, thickness / picture_.Size().y);
    else
        painter.Draw(picture_, body.toScreen, area, body.paint);

    for (const auto& [cap, at] : {std::pair(startCap_, 0.f), std::pair(endCap_, length)}) {
        if (!cap) continue;
        // Caps share the body picture's scale, so with capScale_ at 1 a cap twice that picture's
        // height stands twice as tall as the band.
        const float scale = capScale_ * thickness / (picture_ ? picture_ : cap).Size().y;
        painter.Draw(cap, body.toScreen * Affine::Of({at, 0}, 0, Vec2(scale)), body.paint);
    }
}

GM_COMPONENT(Line);

}  // namespace gm
