// Commands that draw the game into files.
#include <SDL_image.h>

#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// A sheet aims at SheetWidth pixels across, and the gutters come on top of that.
constexpr int SheetWidth = 1920, MostSheetFrames = 100, Gutter = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_SoftStretchLinear takes only 32-bit surfaces of one format, so the shots and the sheet they
// are scaled into are both made here.
Surface NewSurface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface};
}

Surface Capture(const SDL_Rect& area) {
    Surface picture = NewSurface(area.w, area.h);
    // A picture read in the background would show when the reading ends; a picture taken shows it in any case.
    Pictures::ReadInBackground(false);
    Painter& painter = Game::I().Draw();
    Pictures::ReadInBackground(true);
    // Flush sends the queued drawing out before the pixels are read. The read must also come
    // before Present, because SDL leaves the contents of the back buffer undefined after
    // presenting.
    painter.Flush();
    SDL_RenderReadPixels(painter.Renderer(), &area, picture->format->format, picture->pixels, picture->pitch);
    Game::I().Surface().Present();
    return picture;
}

SDL_Rect CropFrom(Arguments& arguments) {
    const SDL_Rect whole{0, 0, Game::I().Width(), Game::I().Height()};
    if (arguments.Empty()) return whole;
    // Initializers in braces run from left to right, so the four words are taken in this order.
    const SDL_Rect wanted{arguments.Integer("left"), arguments.Integer("top"), arguments.Integer("a width"),
                          arguments.Integer("a height")};
    SDL_Rect crop{};
    // A crop that is partly off screen is trimmed: on a screen 1920 wide, left 1800 and width 300
    // leave a width of 120. An empty overlap fails, so Sheet can divide by the crop's width.
    if (!SDL_IntersectRect(&wanted, &whole, &crop)) Fail("the crop lies off screen");
    return crop;
}

void Save(const Surface& picture, const std::string& file) {
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) Fail("{} cannot be written: {}", file, SDL_GetError());
}

void Shot(Arguments& arguments, Json&) {
    const std::string file = arguments.Word("a file");
    Save(Capture(CropFrom(arguments)), file);
}

void Sheet(Arguments& arguments, Json&) {
    const std::string file = arguments.Word("a file");
    const int count = arguments.Integer("a number of pictures"), step = arguments.Integer("a number of frames");
    if (count < 1 || count > MostSheetFrames) Fail("a sheet holds from 1 to {} pictures", MostSheetFrames);
    const SDL_Rect crop = CropFrom(arguments);

    const int squarish = static_cast<int>(std::ceil(std::sqrt(count)));
    // Ten pictures 960 wide give max(4, 1920 / 960) = 4 columns and (10 + 3) / 4 = 3 rows, each
    // cell 480 wide. Ten pictures 100 wide would allow 19 columns, which the count cuts to 10 in a
    // single row.
    const int columns = std::min(count, std::max(squarish, SheetWidth / crop.w)),
              rows = (count + columns - 1) / columns;
    // The height keeps the crop's proportions, but integer division could bring a very flat crop
    // to 0, hence the minimum of 1.
    const int width = std::min(crop.w, SheetWidth / columns), height = std::max(crop.h * width / crop.w, 1);
    const Surface sheet = NewSurface(columns * (width + Gutter), rows * (height + Gutter));
    for (int i = 0; i < count; ++i) {
        // The first picture shows the moment the command came, so the sheet spans count - 1 steps.
        if (i > 0) Game::I().Run(step * Time::FrameSeconds);
        const SDL_Rect cell{i % columns * (width + Gutter), i / columns * (height + Gutter), width, height};
        SDL_SoftStretchLinear(Capture(crop).get(), nullptr, sheet.get(), &cell);
    }
    Save(sheet, file);
}

const Command commands[] = {{"shot", Shot}, {"sheet", Sheet}};

}  // namespace
}  // namespace gm::playtest
