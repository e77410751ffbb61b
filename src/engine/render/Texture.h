#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gm {

// Four bytes, with the alpha already multiplied in, ordered as in a little-endian ARGB8888 word.
struct Pixel {
    std::uint8_t b, g, r, a;
};

// Pixels held by the renderer, drawn with bilinear filtering. It must not outlive the renderer.
class Texture {
public:
    Texture(SDL_Renderer* renderer, int width, int height);

    // Replaces a rectangle, y down, with rows that follow each other without a gap.
    void Write(int x, int y, int width, int height, const Pixel* pixels);

    Vec2 Size() const { return size_; }
    std::size_t Bytes() const { return std::size_t(size_.x * size_.y) * sizeof(Pixel); }
    SDL_Texture* Handle() const { return handle_.get(); }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
    Vec2 size_;
};

}  // namespace gm
