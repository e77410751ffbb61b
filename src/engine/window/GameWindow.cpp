#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <ctime>

#include "engine/render/Display.h"
#include "engine/render/DrawScene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/window/InputEvents.h"

namespace gm {
namespace {

// A longer delay is passed on as one long frame: catching up with it step by step would only prolong it.
constexpr int MostStepsPerDraw = 6;
// A tablet and a tall phone.
constexpr float NarrowestAspect = 1024.f / 768, WidestAspect = 1560.f / 720;

// Unlike the usual steady clock, this one runs on while the computer sleeps.
double SecondsSinceBoot() {
    std::timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

GameWindow::GameWindow(Display& display) : display_(display) {
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
    FitScreen();
}

GameWindow::~GameWindow() { World::Quit(); }

void GameWindow::Run() {
    steppedUntil_ = SecondsSinceBoot() - Time::FrameSeconds;
    while (!World::IsQuitRequested()) {
        const double untilNextStep = steppedUntil_ + Time::FrameSeconds - SecondsSinceBoot();
        if (untilNextStep > 0) SDL_Delay(static_cast<Uint32>(std::ceil(untilNextStep * 1000)));
        if (!World::HasFocus()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (World::HasFocus()) Step();
        Draw();
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (event.type == SDL_QUIT) World::RequestQuit();
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
    // Without a window manager nothing hands the focus back, so a click counts too.
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || event.type == SDL_MOUSEBUTTONDOWN) SetFocus(true);
    if (World::HasFocus()) ForwardToInput(event);
}

void GameWindow::SetFocus(bool focused) {
    if (focused == World::HasFocus()) return;
    audio_.SetSuspended(!focused);
    World::SetFocus(focused);
    // The player may never come back.
    if (!focused) Platform::I().Prefs().Flush();
}

// In a window of an extreme shape the game keeps to a part in the middle, or its screens would not fit.
void GameWindow::FitScreen() {
    const Vec2 window = display_.WindowSize();
    display_.DrawWithin(glm::round(glm::min(window, {window.y * WidestAspect, window.x / NarrowestAspect})));
    Screen::SetSize(display_.PixelSize());
}

void GameWindow::Step() {
    const double delay = SecondsSinceBoot() - steppedUntil_;
    const auto steps = static_cast<int64_t>(delay / Time::FrameSeconds);
    if (steps > MostStepsPerDraw) return RunFrame(delay);
    for (int64_t step = 0; step < steps; ++step) RunFrame(Time::FrameSeconds);
}

void GameWindow::RunFrame(double seconds) {
    steppedUntil_ += seconds;
    Platform::I().Update(seconds);
    World::Step(seconds);
}

void GameWindow::Draw() {
    DrawScene(display_.BeginFrame());
    display_.Present();
}

}  // namespace gm
