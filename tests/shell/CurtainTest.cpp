#include "engine/render/Picture.h"
#include "shell/curtains/Curtains.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

class Curtains : public DrawingFixture {
protected:
    // A closed curtain over two large pages, of which one has loaded and one waits: behind a curtain they load one a
    // frame. The frame that a draw begins is over at the next draw.
    LoadUIView& CloseOverTwoPages() {
        Node& scene = Load(R"(<LoadUIView name="curtain" active="false" />
                              <Image picture="map/0" /><Image picture="map/1" />)");
        LoadUIView& curtain = *scene.Find("curtain")->Get<LoadUIView>();
        curtain.StartoadView({});
        Run(0.5f);
        Draw();
        Draw();
        EXPECT_TRUE(Pictures::AreWaiting());
        return curtain;
    }
};

TEST_F(Curtains, ACurtainLiftsOnlyOnceThePicturesBehindItHaveLoaded) {
    LoadUIView& curtain = CloseOverTwoPages();
    bool clear = false;
    curtain.EndLoadView([&] { clear = true; });
    Run(0.5f);
    EXPECT_EQ(curtain.node->opacity, 1);
    Draw();
    EXPECT_FALSE(Pictures::AreWaiting());
    Run(0.5f);
    EXPECT_TRUE(clear);
    EXPECT_FALSE(curtain.node->IsActive());
}

TEST_F(Curtains, ACurtainWaitsForPicturesOnlyForASecond) {
    LoadUIView& curtain = CloseOverTwoPages();
    curtain.EndLoadView();
    Run(0.9f);
    EXPECT_EQ(curtain.node->opacity, 1);
    Run(0.5f);
    EXPECT_FALSE(curtain.node->IsActive());
}

}  // namespace
}  // namespace gm
