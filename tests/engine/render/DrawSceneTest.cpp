/*
 * Draws small scenes written as XML and checks pixels, draw calls and texture memory. Load() sets
 * up a scene, Shows() compares colours at points measured from the middle of the screen, and
 * Draw() gives the figures for one frame. Loading moves on as frames are drawn, so in the texture
 * tests the number and order of Draw() calls is part of what is checked. Pictures read in the
 * background arrive at no fixed frame, and those tests poll with Soon().
 */
#include <chrono>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Painter.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

using Drawing = DrawingFixture;

TEST_F(Drawing, TheWorldLiesBetweenTheCanvasesAndSortsByLayerThenOrder) {
    // Five squares share one centre, and each probe falls into the ring that only the next larger
    // square leaves visible. Blue lies above green only if the parent's order 2 counts along with
    // the image's own -1.
    Load(R"(<Canvas><Image color="#ffffff" size="20" /></Canvas>
            <Image color="#00ffff" size="40" sortingLayer="effects" order="-5" />
            <Node order="2"><Image color="#0000ff" size="60" order="-1" /></Node>
            <Image color="#00ff00" size="80" />
            <Canvas order="-1"><Image color="#ff0000" size="100" /></Canvas>)");
    EXPECT_TRUE(Shows(
        {{{5, 0}, 0xffffff}, {{15, 0}, 0x00ffff}, {{25, 0}, 0x0000ff}, {{35, 0}, 0x00ff00}, {{45, 0}, 0xff0000}}));
}

TEST_F(Drawing, TheCameraFramesTheWorldButNotTheCanvases) {
    Load(R"(<Camera at="100 50" orthographicSize="90" clearColor="#102030" />
            <Image color="#ff0000" at="110 70" size="2" />
            <Canvas><Image color="#00ff00" at="110 70" size="4" /></Canvas>)");
    // The camera shows 2 * 90 = 180 units over 720 pixels, so a unit is 4 pixels. The red square
    // is (10, 20) from the camera and appears at (40, 80); the canvas image stays at (110, 70).
    EXPECT_TRUE(Shows({{{40, 80}, 0xff0000}, {{110, 70}, 0x00ff00}, {{0, 0}, 0x102030}}));
    // Screen coordinates start at the top left with y pointing down: 640 + 40 = 680 and 360 - 80 =
    // 280.
    EXPECT_EQ(glm::round(Camera::Main()->WorldToScreen({110, 70})), Vec2(680, 280));
    EXPECT_EQ(glm::round(Camera::Main()->ScreenToWorld({680, 280})), Vec2(110, 70));
    EXPECT_EQ(Camera::Main()->View(), (Rect{{-60, -40}, {260, 140}}));
}

TEST_F(Drawing, MasksNestAndOpacitiesMultiply) {
    Load(R"(<Canvas opacity="0.5">
              <Mask size="100" at="0 100"><Mask size="100" at="50 0"><Image color="#ff0000" size="900" /></Mask></Mask>
              <Image color="#00ff00" size="10" at="-200 0" opacity="0.5" />
              <Image color="#ffffff" size="900" active="false" />
            </Canvas>)");
    // The outer mask covers x from -50 to 50 and the inner one from 0 to 100, so red shows only
    // between 0 and 50. Green passes two opacities of 0.5, and a quarter of 0xff is 0x40.
    EXPECT_TRUE(
        Shows({{{25, 100}, 0x800000}, {{-25, 100}, 0}, {{75, 100}, 0}, {{25, -100}, 0}, {{-200, 0}, 0x004000}}));
}

TEST_F(Drawing, EachMaterialChangesThePictureInItsOwnWay) {
    // The picture is red at the first probe, the tint yellow and the background dark blue.
    // Additive keeps the blue below, grey turns red into its brightness 0x4c before tinting,
    // silhouette shows the plain tint, and glow adds that tint to the background.
    const std::pair<std::string, unsigned> cases[] = {
        {"normal", 0xff0000}, {"additive", 0xff0080}, {"grey", 0x4c4c00}, {"silhouette", 0xffff00}, {"glow", 0xffff80}};
    for (const auto& [material, rgb] : cases) {
        // A size of 360 makes one world unit as large as one canvas unit, so the probes need no
        // conversion.
        Load(R"(<Camera orthographicSize="360" clearColor="#000080" />
                <Image picture="test/corner" color="#ffff00" material=")" +
             material + R"(" />)");
        EXPECT_TRUE(Shows({{{75, 80}, rgb}, {{58, 80}, 0x000080}})) << material;
    }
}

TEST_F(Drawing, OneAtlasIsOneDrawCallAndWhatIsOffScreenCostsNone) {
    Load(R"(<Repeat count="20">
              <Image picture="test/quarters" rotation="${i}" />
              <Image picture="test/bar" size="25 20" material="additive" />
              <Text text="far away" at="900 0" />
            </Repeat>)");
    // Neither rotation nor the additive material splits the call, and the text at x = 900 lies
    // beyond the screen's half width of 640.
    EXPECT_EQ(Draw().DrawCalls(), 1);
}

TEST_F(Drawing, DrawsOnOnePageGoTogetherUnlessWhatIsDrawnBetweenCoversThem) {
    Load(R"(<Repeat count="10"><Image color="#ffff00" size="10" at="${i * 50} -100" />
              <Image picture="test/quarters" at="${i * 50} 100" /></Repeat>)");
    // Squares and pictures alternate but do not overlap, so they can be gathered into one call for
    // each kind.
    EXPECT_EQ(Draw().DrawCalls(), 2);
    Load(R"(<Image color="#ffff00" size="60" /><Image picture="test/quarters" />
            <Image color="#ff00ff" size="10" at="-10 10" />)");
    EXPECT_TRUE(Shows({{{-10, 10}, 0xff00ff}, {{-15, 15}, 0xff0000}, {{25, 25}, 0xffff00}}));
    // The small square covers the picture, so it cannot join the large square's call without
    // disappearing beneath it.
    EXPECT_EQ(Draw().DrawCalls(), 3);
    // Cells of a grid, each a square under a picture under a square: every cell goes back to the first cell's calls.
    Load(R"(<Repeat count="5"><Node at="${i * 100} 0">
              <Image color="#ffff00" size="60" /><Image picture="test/quarters" />
              <Image color="#ff00ff" size="10" at="-10 10" />
            </Node></Repeat>)");
    EXPECT_TRUE(Shows({{{390, 10}, 0xff00ff}, {{385, 15}, 0xff0000}, {{425, 25}, 0xffff00}}));
    EXPECT_EQ(Draw().DrawCalls(), 3);
}

TEST_F(Drawing, APictureDrawnSmallIsAveragedInsteadOfBreakingUp) {
    Load(R"(<Image picture="test/stripes" size="12" />)");
    // Two neighbouring points are both mid grey. Sampling single stripes would give black or
    // white.
    EXPECT_TRUE(Shows({{{0, 0}, 0x808080}, {{1, 0}, 0x808080}}));
}

TEST_F(Drawing, UnloadingFreesOnlyWhatIsNoLongerDrawn) {
    Node& scene = Load(R"(<Image picture="test/quarters" /><Image picture="test/quarters" material="grey" />)");
    const size_t both = Draw().TextureBytes();
    scene.Child(1).SetActive(false);
    Draw();
    // Hiding an image does not free its texture, even after another frame; that takes
    // UnloadUnused().
    EXPECT_EQ(Draw().TextureBytes(), both);
    Pictures::UnloadUnused();
    // The grey material uses a texture of its own, as large as the normal one, so half the memory
    // goes.
    EXPECT_EQ(Draw().TextureBytes(), both / 2);
    scene.Child(1).SetActive(true);
    // Showing the image again has to load the freed texture once more.
    EXPECT_TRUE(Shows({{{-10, 10}, 0x4c4c4c}}));
}

TEST_F(Drawing, GradualLoadingTakesOneLargePageAFrameUntilAllAreThere) {
    Load(R"(<Image picture="map/0" /><Image picture="map/1" />)");
    Pictures::LoadGradually(true);
    // Each Draw() is one frame, so the first loads one page and the second the other. An extra
    // Draw() in between would spoil the comparison.
    const size_t first = Draw().TextureBytes();
    EXPECT_GT(first, 0u);
    EXPECT_EQ(Draw().TextureBytes(), 2 * first);
    // The setting belongs to Pictures and not to the scene, so it is switched back here.
    Pictures::LoadGradually(false);
}

TEST_F(Drawing, AForeseenTreeLoadsItsHiddenPicturesAPageAFrameInFramesThatLoadNoneElse) {
    Node& scene = Load(R"(<Image picture="test/quarters" /><Node active="false"><Image picture="map/0" /></Node>
                          <Image picture="map/1" active="false" />)");
    Foresee(scene);
    // This frame has a visible picture to load, so it takes no foreseen page. The next two frames
    // take one each.
    const size_t shown = Draw().TextureBytes();
    const size_t firstPage = Draw().TextureBytes() - shown;
    EXPECT_GT(firstPage, 0u);
    EXPECT_EQ(Draw().TextureBytes(), shown + 2 * firstPage);
    scene.Child(1).SetActive(true);
    scene.Child(2).SetActive(true);
    // Showing the nodes adds nothing, as both pages are already there.
    EXPECT_EQ(Draw().TextureBytes(), shown + 2 * firstPage);
}

// Asks again and again, for at most a few seconds, as frames go by.
template <class Condition>
testing::AssertionResult Soon(Condition holds) {
    // Up to 300 tries 10 milliseconds apart. Nothing here draws, so the condition itself must call
    // Draw() for loading to move on.
    for (int frame = 0; frame < 300; ++frame) {
        if (holds()) return testing::AssertionSuccess();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last try after the final pause.
    return testing::AssertionResult(holds());
}

TEST_F(Drawing, InTheBackgroundForeseenPicturesAreReadWithoutAFrameWaitingForThem) {
    Pictures::ReadInBackground(true);
    Node& scene = Load(R"(<Image picture="test/quarters" /><Node active="false"><Image picture="map/0" /></Node>
                          <Image picture="map/1" active="false" />)");
    const size_t shown = Draw().TextureBytes();
    Foresee(scene);
    // The frame that starts the reading does not wait for it.
    EXPECT_EQ(Draw().TextureBytes(), shown);
    // Waits until the foreseen pages have arrived and nothing foreseen is outstanding, so that the
    // total taken next is final.
    EXPECT_TRUE(Soon([&] { return Draw().TextureBytes() > shown * 3 && Draw().ForesawAll(); }));
    const size_t all = Draw().TextureBytes();
    scene.Child(1).SetActive(true);
    scene.Child(2).SetActive(true);
    EXPECT_EQ(Draw().TextureBytes(), all);
}

TEST_F(Drawing, AHiddenTreeReadAheadLoadsWithoutShowingAndOneKeptReadyStaysLoadedWhileItLives) {
    Pictures::ReadInBackground(true);
    Node& scene = Load(R"(<Node active="false"><Image picture="map/0" /></Node>
                          <Node active="false"><Image picture="map/1" /></Node>
                          <Node active="false"><Image picture="test/quarters" /></Node>)");
    Foresee(scene.Child(0));
    ReadAhead(scene.Child(1));
    KeepReady(scene.Child(2));
    const auto bytesOf = [](std::string_view picture) {
        // Memory is counted by whole pages, so the size comes from the page and not from the
        // picture.
        const Vec2 size = Picture::Find(picture).Baked().page->size;
        return static_cast<size_t>(size.x * size.y) * sizeof(Pixel);
    };
    // "map/0" is left out: its tree is itself hidden and was only passed to Foresee(), which must
    // not load it here.
    const size_t both = bytesOf("map/1") + bytesOf("test/quarters");
    EXPECT_TRUE(Soon([&] { return Draw().TextureBytes() == both && Draw().ForesawAll(); }));
    EXPECT_TRUE(Shows({{{0, 0}, 0x000000}}));
    // What was only read ahead goes as unused pictures do; what is kept ready stays until its tree is gone.
    Pictures::UnloadUnused();
    EXPECT_EQ(Draw().TextureBytes(), bytesOf("test/quarters"));
    scene.Child(2).Destroy();
    // Destroy() is followed by a step and a frame before unloading, so the tree and its claim on
    // the picture are gone by then.
    Run(0.02f);
    Draw();
    Pictures::UnloadUnused();
    EXPECT_EQ(Draw().TextureBytes(), 0u);
}

TEST_F(Drawing, AMeshStillClearIsReadAheadAsAPictureIs) {
    Pictures::ReadInBackground(true);
    // The colour's alpha is 0, so nothing can be seen, but the picture must be loaded before it
    // fades in.
    Load(R"(<Image picture="map/0" color="#ffffff00" fillMethod="radial" fillAmount="0.5" />)");
    EXPECT_TRUE(Soon([&] { return Draw().TextureBytes() > 0; }));
}

TEST_F(Drawing, APictureWantedAtANewSizeShowsAtTheOldUntilTheNewIsRead) {
    Pictures::ReadInBackground(true);
    Node& scene = Load(R"(<Image picture="test/stripes" size="12" />)");
    EXPECT_TRUE(Shows({{{0, 0}, 0x808080}}));
    // Enlarges the image from 12 to 64 units, which calls for a finer version of the picture.
    scene.scale = Vec2(64.f / 12);
    // Until that is read the averaged version is stretched, so grey shows instead of a gap.
    EXPECT_TRUE(Shows({{{0, 0}, 0x808080}, {{6, 0}, 0x808080}}));
    EXPECT_TRUE(Soon([&] { return Shows({{{-31, 0}, 0xffffff}, {{-29, 0}, 0x000000}}); }));
}

}  // namespace
}  // namespace gm
