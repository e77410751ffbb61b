/*
 * Renders small scenes into an offscreen display and compares single pixels with expected colours.
 * Load writes the elements to a numbered template file and instantiates it, Run steps the world,
 * and Shows draws before it samples.
 */
#include "support/DrawingFixture.h"

#include <fmt/core.h>

#include <fstream>
#include <mutex>

#include "engine/render/DrawScene.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace gm {

void DrawingFixture::SetUp() {
    static std::once_flag added;
    std::call_once(added, Pictures::AddFolder, GALEMASK_OWN_ASSETS);
    display_ = Display::Open({.offscreen = true});
    ASSERT_TRUE(display_);
    // So that a frame shows the same however quickly the pictures are read.
    Pictures::ReadInBackground(false);
}

// Reading in the background is a global setting, so it is turned back on for later tests.
void DrawingFixture::TearDown() {
    World::Quit();
    Pictures::ReadInBackground(true);
}

Node& DrawingFixture::Load(const std::string& xml) {
    World::Root().DestroyChildren();
    const std::string path = fmt::format("{}/{}", folder_.Path(), ++loaded_);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // template is looked up.
    std::ofstream(path + ".xml") << "<Node>" << xml << "</Node>";
    return *Template::Find(path).Instantiate();
}

void DrawingFixture::Run(float seconds) {
    for (long frames = std::lround(seconds / Time::FrameSeconds); frames > 0; --frames) World::Step(Time::FrameSeconds);
}

Painter& DrawingFixture::Draw() {
    display_->Present();
    Painter& painter = display_->BeginFrame();
    DrawScene(painter);
    painter.Flush();
    return painter;
}

testing::AssertionResult DrawingFixture::Shows(std::initializer_list<Sample> samples) {
    Draw();
    for (const auto [at, rgb] : samples) {
        // Samples count from the centre of the screen: at 1280 by 720, (0, 0) reads pixel (640,
        // 360).
        const Color seen = display_->PixelAt(at + Screen::Size() / 2.f), wanted = Color::Hex(rgb);
        // The three differences are summed: 2 steps of 255 in each channel make 0.024 and pass, 3
        // make 0.035 and fail.
        if (std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) > 0.03f)
            return testing::AssertionFailure()
                   << fmt::format("({}, {}) is {:02x}{:02x}{:02x}, not {:06x}", at.x, at.y, int(seen.r * 255),
                                  int(seen.g * 255), int(seen.b * 255), rgb);
    }
    return testing::AssertionSuccess();
}

}  // namespace gm
