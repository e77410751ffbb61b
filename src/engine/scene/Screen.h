#pragma once

#include "engine/base/Math.h"

namespace gm {

// The surface that the game is drawn on. Pixels run right and down from its top left corner;
// canvas units run right and up from its centre.
class Screen {
public:
    static constexpr float CanvasHeight = 720;

    static Vec2 Size() { return size_; }
    static void SetSize(Vec2 pixels) { size_ = glm::max(pixels, Vec2{1, 1}); }
    static float Aspect() { return size_.x / size_.y; }

    static float PixelsPerUnit() { return size_.y / CanvasHeight; }
    static Vec2 CanvasSize() { return {CanvasHeight * Aspect(), CanvasHeight}; }
    static Affine CanvasToPixels() { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, size_ * 0.5f}; }

private:
    static inline Vec2 size_{1280, 720};
};

// The screen shapes for which some screens move their elements. The window may change from one to another at any
// time, so whatever is placed for one shape must be placed again for the next.
struct ThisPlatform {
    enum class Shape { Wide, Tall, Tablet };

    static bool IsIphoneX() { return Screen::Aspect() >= 2.1f; }
    static bool IsTablet() { return std::nearbyint(double{Screen::Size().y / Screen::Size().x} * 1000) == 750; }
    static Shape Current() { return IsTablet() ? Shape::Tablet : IsIphoneX() ? Shape::Tall : Shape::Wide; }
};

}  // namespace gm
