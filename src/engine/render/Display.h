#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace gm {

class Painter;

// The game's window and its renderer. A frame is BeginFrame, drawing, then Present.
class Display {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        // Draws into memory, with no window and no need of a display. It cannot be resized.
        bool offscreen = false;
        bool vsync = false;
    };

    // Null, with one error logged, when there is no display or no accelerated renderer.
    static std::unique_ptr<Display> Open(const Options& options);
    ~Display();

    Painter& BeginFrame();
    void Present();

    // These two read the frame being drawn, so they come before Present.
    bool SavePng(const std::string& path);
    Color PixelAt(Vec2 fromBottomLeft);

    // Keeps drawing, and the positions of pointer events, to a part of this size in the middle of the window.
    void DrawWithin(Vec2 size);
    // The size of what is drawn on.
    Vec2 PixelSize() const;
    Vec2 WindowSize() const;
    SDL_Window* Window() const { return window_; }

private:
    Display() = default;

    bool Create(const Options& options);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool offscreen_ = false;
};

}  // namespace gm
