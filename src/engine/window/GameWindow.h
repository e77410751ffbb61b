#pragma once

#include "engine/audio/AudioDevice.h"

union SDL_Event;

namespace gm {

class Display;

// Runs the world in a window, at sixty steps a second whatever the display's rate. Like an app on a phone,
// the game stands still and silent while the window does not have the focus.
class GameWindow {
public:
    explicit GameWindow(Display& display);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    // Quits the world in order.
    ~GameWindow();

    // Returns when the game asks to quit, or the window is closed.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void SetFocus(bool focused);
    void FitScreen();
    void Step();
    void RunFrame(double seconds);
    void Draw();

    Display& display_;
    AudioDevice audio_;
    // The moment, in seconds, up to which the world has been stepped.
    double steppedUntil_ = 0;
};

}  // namespace gm
