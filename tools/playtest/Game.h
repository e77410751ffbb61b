#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Time.h"
#include "engine/services/Platform.h"
#include "playtest/Options.h"

namespace gm {
class Display;
class Painter;
}  // namespace gm

namespace gm::playtest {

// The game under test, on a simulated device.
class Game {
public:
    explicit Game(Options options);
    // An orderly quit.
    ~Game();

    static Game& I();
    static int64_t FramesIn(double seconds);

    // Loads the boot scene and runs its first frame.
    void Start();
    // Lets frames run although no scene is loaded.
    void StartEmpty();
    bool HasStarted() const { return stage_ != Stage::NotStarted; }
    // Fails before the start, and once the game has quit.
    void RequireRunning() const;

    void Step(double seconds = Time::FrameSeconds);
    // These two stop early if the game quits.
    void Run(double seconds);
    // Says whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // The window takes another size, as when the player drags its border: the screen changes shape at once.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws the current frame; the caller reads what it needs, then presents it.
    Painter& Draw();
    // Opened on first use.
    Display& Surface();

    const Options options;
    // Set by `restart`: the options of the run that follows this one.
    std::optional<Options> nextRun;
    // While set, the game's requests to quit come to nothing.
    bool refusesToQuit = false;

private:
    enum class Stage { NotStarted, Running, Quit };

    Platform platform_;
    std::unique_ptr<Display> display_;
    int width_, height_;
    Stage stage_ = Stage::NotStarted;
};

}  // namespace gm::playtest
