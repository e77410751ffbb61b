/*
 * Runs the whole game on a simulated device for playtests, frame by frame and without a window.
 * Its stage moves from not started to running to quit, and Step does nothing outside the running
 * stage. Pictures are drawn only on request, on a display opened at the first one.
 */
#include "playtest/Game.h"

#include "core/player/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Display.h"
#include "engine/render/DrawScene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

constexpr int BootScene = 0;

Game* current = nullptr;

}  // namespace

// The later members read options, not the parameter, which has been moved from by then; options
// must therefore stay declared before them.
Game::Game(Options given)
    : options(std::move(given)),
      platform_(options.data, Platform::Simulation{options.date, options.language}, DataManager::HoldsSoundRecord),
      width_(options.width),
      height_(options.height) {
    current = this;
    Screen::SetSize({width_, height_});
    Random::Seed(options.seed);
}

Game::~Game() {
    World::Quit();
    current = nullptr;
}

// Valid only while a Game lives.
Game& Game::I() { return *current; }

int64_t Game::FramesIn(double seconds) { return std::llround(seconds / Time::FrameSeconds); }

void Game::Start() {
    // Must come first, since the step below does nothing until the stage is running.
    StartEmpty();
    Scenes::LoadNow(BootScene);
    Step();
}

void Game::StartEmpty() {
    if (HasStarted()) Fail("the game has already started");
    stage_ = Stage::Running;
}

void Game::RequireRunning() const {
    if (stage_ != Stage::Running) Fail("the game has {}", HasStarted() ? "quit" : "not started");
}

void Game::Step(double seconds) {
    if (stage_ != Stage::Running) return;
    for (const FrameHook::Run hook : FrameHook::All()) hook();
    platform_.Update(seconds);
    World::Step(seconds);
    // Withdrawn before the check below, so a refused request leaves the game running.
    if (refusesToQuit) World::WithdrawQuitRequest();
    if (!World::IsQuitRequested()) return;
    World::Quit();
    // Flushed after the world has quit, so that preferences set during the quitting are stored
    // too.
    platform_.Prefs().Flush();
    stage_ = Stage::Quit;
}

void Game::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Game::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: half a second allows 30
    // steps and 31 tests. One that already holds costs no frame.
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0 || stage_ != Stage::Running) return false;
        Step();
    }
    return true;
}

void Game::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Screen::SetSize({width, height});
    // A surface in memory keeps its size: the next picture opens one of the new size.
    display_.reset();
}

Painter& Game::Draw() {
    Painter& painter = Surface().BeginFrame();
    DrawScene(painter);
    return painter;
}

Display& Game::Surface() {
    // Opened again after a Resize, which drops the old display, with the size set there.
    if (!display_) display_ = Display::Open({.width = width_, .height = height_, .offscreen = true});
    if (!display_) Fail("{}", Log::Errors().back());
    return *display_;
}

}  // namespace gm::playtest
