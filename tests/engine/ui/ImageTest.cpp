/*
 * Checks how images are drawn by loading a snippet and comparing the colours at chosen points,
 * with y pointing up. The test pictures have areas of distinct colours, so a mirrored, shifted or
 * badly cropped drawing puts a wrong colour under some point. The last test also covers the size
 * an image takes from its picture and what happens when the picture is missing.
 */
#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "support/DrawingFixture.h"

namespace gm {
namespace {

using Images = DrawingFixture;

// Clear has the same value as black, so a black area could not be told from an empty one.
constexpr unsigned Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff, White = 0xffffff, Clear = 0;

TEST_F(Images, ShowTheRightQuarters) {
    // Each row gives the colours expected 12 units from the middle, towards each corner. A half
    // fill keeps the left side by default, so red and blue stay. At "400 16" a contained square is
    // 16 high and reaches only 8 from the middle, so all four points miss it. At "80 80" the seams
    // between tiles cross in the middle, where opposite quarters meet and the colours swap
    // diagonally.
    const struct {
        std::string attributes;
        unsigned topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"", Red, Green, Blue, White},
        {R"(flipX="true")", Green, Red, White, Blue},
        {R"(fillAmount="0.5")", Red, Clear, Blue, Clear},
        {R"(fillAmount="0.5" fillOrigin="right")", Clear, Green, Clear, White},
        {R"(fillAmount="0.5" fillMethod="vertical")", Clear, Clear, Blue, White},
        {R"(fillAmount="0.75" fillMethod="radial")", Clear, Green, Blue, White},
        {R"(fillAmount="0.25" fillMethod="radial" fillOrigin="left" clockwise="false")", Clear, Clear, Blue, Clear},
        {R"(size="400 40" fit="contain")", Red, Green, Blue, White},
        {R"(size="400 16" fit="contain")", Clear, Clear, Clear, Clear},
        {R"(size="80 80" tile="both")", White, Blue, Green, Red},
        {R"(offset="0.5 0")", Green, Red, White, Blue},
        {R"(round="true")", Red, Green, Blue, White},
        {R"(round="true" flipX="true")", Green, Red, White, Blue},
    };
    for (const auto& [attributes, topLeft, topRight, bottomLeft, bottomRight] : cases) {
        Load(R"(<Image picture="test/quarters" )" + attributes + " />");
        EXPECT_TRUE(
            Shows({{{-12, 12}, topLeft}, {{12, 12}, topRight}, {{-12, -12}, bottomLeft}, {{12, -12}, bottomRight}}))
            << attributes;
    }
}

// The red patch fills a small part of the picture. If the empty margin around it were lost, the
// patch would be stretched or moved over the clear points, whichever way of drawing is used.
TEST_F(Images, TrimmedMarginsStillCountInEveryWayOfDrawing) {
    for (const std::string attributes :
         {"", R"(fillMethod="radial" fillAmount="0.9")", R"(tile="both")", R"(fit="cover")"}) {
        Load(R"(<Image picture="test/corner" )" + attributes + " />");
        EXPECT_TRUE(Shows({{{62, 72}, Red},
                           {{87, 87}, Red},
                           {{57, 80}, Clear},
                           {{75, 93}, Clear},
                           {{20, 20}, Clear},
                           {{80, 30}, Clear}}))
            << attributes;
    }
}

TEST_F(Images, ARoundPictureLeavesOnlyItsCornersUnfilled) {
    Load(R"(<Image picture="test/quarters" size="80 40" round="true" />)");
    // The points lie on both sides of an ellipse with half axes 40 and 20. For {30, -12} the sum
    // of squares is 0.56 + 0.36 = 0.92, inside; for {38, -18} it is 0.90 + 0.81 = 1.71, outside.
    EXPECT_TRUE(Shows({{{-36, 3}, Red},
                       {{-3, 18}, Red},
                       {{30, -12}, White},
                       {{-3, -18}, Blue},
                       {{-38, 18}, Clear},
                       {{38, -18}, Clear}}));
}

TEST_F(Images, CoverCropsInsteadOfSqueezing) {
    Load(R"(<Image picture="test/corner" size="100 60" fit="cover" />)");
    // The test of the margins finds red from 72 to 87. Squeezing a height of 100 to 60 would bring
    // that to about 43 to 52, making 47 red and 55 clear, the opposite of what is expected here.
    EXPECT_TRUE(Shows({{{75, 55}, Red}, {{75, 47}, Clear}, {{75, 63}, Clear}}));
}

TEST_F(Images, ASlicedBarKeepsItsCapsAsItEmpties) {
    Load(R"(<Image picture="test/bar" size="200 40" fillAmount="0.5" />)");
    // Half of 200 leaves a bar from -100 to 0. Its right cap must move along to the new end, so
    // blue shows at -13 instead of being cut away with the empty half.
    EXPECT_TRUE(Shows({{{-87, 0}, Red}, {{-80, 0}, Green}, {{-20, 0}, Green}, {{-13, 0}, Blue}, {{3, 0}, Clear}}));
}

TEST_F(Images, OnlyAnUnsizedImageFollowsItsPictureAndAMissingOneShowsNothing) {
    Node& scene = Load(R"(<Image picture="test/quarters" /><Image size="8" color="#ffffff" />)");
    for (Image* image : scene.AllInChildren<Image>()) image->SetPicture("test/bar");
    // The first image has no size attribute and takes that of the new picture; the second keeps
    // its own 8.
    EXPECT_EQ(scene.Child(0).size, Vec2(30, 20));
    EXPECT_EQ(scene.Child(1).size, Vec2(8, 8));

    for (Image* image : scene.AllInChildren<Image>()) image->SetPicture("test/nothing");
    // The second image has a colour and a size, and still must not appear as a plain white square.
    EXPECT_TRUE(Shows({{{0, 0}, Clear}}));
    EXPECT_NE(Log::Errors().back().find("test/nothing"), std::string::npos);
}

}  // namespace
}  // namespace gm
