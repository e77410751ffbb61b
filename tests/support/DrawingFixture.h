#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/render/Display.h"
#include "engine/scene/Node.h"
#include "engine/storage/TemporaryFolder.h"

namespace gm {

// Draws scenes off screen, one pixel to the canvas unit, with the pictures of tests/assets at hand.
class DrawingFixture : public testing::Test {
protected:
    // A point of the canvas, and its colour as 0xrrggbb.
    struct Sample {
        Vec2 at;
        unsigned rgb;
    };

    void SetUp() override;
    void TearDown() override;

    // Replaces the scene by these elements.
    Node& Load(const std::string& xml);
    void Run(float seconds);
    Painter& Draw();
    // Draws the scene, and compares with some allowance for rounding.
    testing::AssertionResult Shows(std::initializer_list<Sample> samples);
    Display& TheDisplay() { return *display_; }

private:
    std::unique_ptr<Display> display_;
    TemporaryFolder folder_;
    int loaded_ = 0;
};

}  // namespace gm
