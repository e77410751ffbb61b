/*
 * Moves a camera over layered scenery and checks that the layers follow it and leave no gaps.
 * Look() places the camera and advances the world, after which ExpectNoGap() compares the bounds
 * of the stage's named parts with the camera's view. The stage test runs this over the real stage
 * files, so a new stage needs parts with the same names. The last test checks that a backdrop's
 * animation starts afresh when it is shown again.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Parallax.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "support/PlatformFixture.h"

namespace gm {
namespace {

class Scenery : public PlatformFixture {
protected:
    void Look(Vec2 at, float size) {
        camera.node->position = at;
        camera.orthographicSize = size;
        // The step lets the layers react to the camera and also moves drifting clouds on by a
        // tenth of a second.
        World::Step(0.1);
    }

    void ExpectNoGap(const Node& stage) const {
        const auto bounds = [&](const char* name) {
            return stage.FindDeepChild(name)->GetInChildren<Image>()->node->WorldBounds();
        };
        const Rect view = camera.View(), far = bounds("far"), near = bounds("near");
        // The sky must fill the whole view, while the bands below are held only to its left and
        // right edges and to their lower edge.
        EXPECT_EQ(bounds("sky").Intersection(view), view);
        for (const Rect& band : {far, near, bounds("ground"), bounds("bedrock")}) {
            EXPECT_LE(band.min.x, view.min.x);
            EXPECT_GE(band.max.x, view.max.x);
        }
        // A band's cut lower edge is off screen or behind something solid: the near band's lowest third, or the ground.
        EXPECT_LE(far.min.y, std::max(view.min.y, near.min.y + near.Size().y / 3));
        EXPECT_LE(near.min.y, std::max(view.min.y, 0.f));
        EXPECT_LE(bounds("bedrock").min.y, view.min.y);
    }

    Camera& camera = Node::Create("camera").Add<Camera>();
};

TEST_F(Scenery, ALayerSharesItsPartOfTheCamerasMovementAndZoom) {
    const struct {
        float follow;
        Vec2 position;
        // The rows fit a scale that goes from 1 to 2 with follow, and a position of camera * (1 -
        // (1 - follow) * scale). For 0.5 that is 1 - 0.5 * 1.5 = 0.25, so 25 of 100.
        float scale;
    } cases[] = {{0, {0, 0}, 1}, {0.5f, {25, 10}, 1.5f}, {1, {100, 40}, 2}};
    for (const auto& [follow, position, scale] : cases) {
        Parallax& layer = Node::Create("layer").Add<Parallax>();
        layer.follow = follow;
        Look({100, 40}, 200);
        EXPECT_EQ(layer.node->position, position) << follow;
        EXPECT_EQ(layer.node->scale, Vec2(scale)) << follow;
    }
}

TEST_F(Scenery, NoStageShowsAGapWhereverTheCameraGoesOrHoweverFarItsCloudsHaveDrifted) {
    Screen::SetSize({1560, 720});
    const auto files = Assets::List("stages", ".xml");
    // An empty list would let the loop pass without checking anything.
    ASSERT_GT(files.size(), 10u);
    for (const std::string& file : files) {
        // Not a stage of its own, so it is not built or checked.
        if (file == "stages/parts.xml") continue;
        SCOPED_TRACE(file);
        Node* stage = Template::Find(file.substr(0, file.rfind('.'))).Instantiate();
        ASSERT_TRUE(stage);
        for (int height = 40; height <= 260; height += 20) {
            for (int frame = 0; frame < 120; ++frame) {
                // Four frames go through both sides at both zooms. The 120 frames at each of 12
                // heights add up to 144 seconds, in which the clouds drift on.
                Look({frame % 2 ? -300 : 300, height}, frame % 4 < 2 ? 65 : 120);
                ExpectNoGap(*stage);
                // Stops at the first gap, as later frames would mostly repeat it; the trace names
                // the stage.
                if (HasFailure()) return;
            }
        }
        // Destroyed at once, so the next stage is not built beside it.
        stage->DestroyNow();
    }
}

TEST_F(Scenery, TheVersusSplitIsGoneWhenItsBackdropIsShownAgain) {
    Animator* backdrop = Template::Find("ui/backdrops/arcade").Instantiate<Animator>();
    ASSERT_TRUE(backdrop);
    const auto shows = [&](const char* name) { return backdrop->node->Find(name)->IsActive(); };
    backdrop->Play("VS");
    // 3.5 seconds take the animation to the point where the clash is visible.
    for (int frame = 0; frame < 35; ++frame) World::Step(0.1);
    EXPECT_TRUE(shows("clash"));

    backdrop->SetActive(false);
    backdrop->SetActive(true);
    // No step runs in between, so switching the backdrop on must itself restore the starting
    // state.
    EXPECT_FALSE(shows("clash"));
    EXPECT_TRUE(shows("scenery"));
}

}  // namespace
}  // namespace gm
