#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"

namespace gm {
namespace {

constexpr int MinWidth = 480, MinHeight = 320;

bool Fail(std::string_view what, std::string_view why) {
    Log::Error("{}: {}", what, why);
    return false;
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

std::unique_ptr<Display> Display::Open(const Options& options) {
    std::unique_ptr<Display> display(new Display);
    return display->Create(options) ? std::move(display) : nullptr;
}

bool Display::Create(const Options& options) {
    offscreen_ = options.offscreen;
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Wayland cannot work without this folder, and trying it anyway prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("There is no display", SDL_GetError());
    if (FellBackToUnseen()) return Fail("There is no display", "neither X11 nor Wayland is running");

    // Asking for OpenGL at once spares the window being made a second time for the renderer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | (offscreen_ ? 0 : SDL_WINDOW_RESIZABLE));
    if (!window_) return Fail("Cannot open a window", SDL_GetError());
    if (!offscreen_) SDL_SetWindowMinimumSize(window_, MinWidth, MinHeight);

    // The software renderer does not filter, and crashes on large textures.
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED))
        return Fail("No accelerated renderer is available", renderer_ ? "only the software one is" : SDL_GetError());
    painter_ = std::make_unique<Painter>(renderer_);
    return true;
}

Display::~Display() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Painter& Display::BeginFrame() {
    painter_->BeginFrame(PixelSize());
    return *painter_;
}

void Display::Present() {
    painter_->EndFrame();
    // Nothing else waits for an unseen frame to be finished, and they would queue without bound.
    if (offscreen_) PixelAt({0, 0});
    SDL_RenderPresent(renderer_);
}

bool Display::SavePng(const std::string& path) {
    painter_->Flush();
    const Vec2 size = PixelSize();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    return image && SDL_RenderReadPixels(renderer_, nullptr, image->format->format, image->pixels, image->pitch) == 0 &&
           IMG_SavePNG(image.get(), path.c_str()) == 0;
}

Color Display::PixelAt(Vec2 fromBottomLeft) {
    painter_->Flush();
    const SDL_Rect one{int(fromBottomLeft.x), int(PixelSize().y) - 1 - int(fromBottomLeft.y), 1, 1};
    Uint32 argb = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &argb, sizeof argb);
    return Color::Hex(argb);
}

void Display::DrawWithin(Vec2 size) { SDL_RenderSetLogicalSize(renderer_, int(size.x), int(size.y)); }

Vec2 Display::PixelSize() const {
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer_, &width, &height);
    return width > 0 ? Vec2{width, height} : WindowSize();
}

Vec2 Display::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

}  // namespace gm
