/*
 * Draws a picture or a plain colour over its node's rectangle. Describe notes which parts of size
 * and pivot the template left open, and SetPicture fills those in from each picture it is given.
 * Draw turns away what would not be seen, folds mirroring into the transform and opacity into the
 * colour, and hands ShownRect to DrawIn, which picks one way of filling it.
 */
#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/Fill.h"
#include "engine/render/Painter.h"

namespace gm {
namespace {

Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max};
}

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

}  // namespace

void Image::Describe(Fields& f) {
    Picture picture;
    f("picture", picture);
    f("color", color);
    f("material", material);
    f("fit", fit);
    f("flipX", flipX);
    f("flipY", flipY);
    f("tile", tile_);
    f("tileSize", tileSize_);
    f("offset", offset);
    f("sliceScale", sliceScale_);
    f("round", round_);
    f("blocks", blocks);
    DescribeFill(f);
    // SetPicture reads these flags, so they are settled before it is called below. An axis whose
    // anchors differ is stretched by the parent and does not follow the picture.
    for (const int axis : {0, 1})
        followsPicture_[axis] = !f.Has("size") && node->anchorMin[axis] == node->anchorMax[axis];
    takesPivot_ = !f.Has("pivot") && node->anchorMin == node->anchorMax;
    // An image with neither picture nor colour waits for code to give it a picture.
    plain_ = f.Has("color");
    // SetPicture clears plain_, which so stays true only for a colour without a picture.
    if (picture) SetPicture(picture);
}

void Image::DescribeFill(Fields& f) {
    // Indexed by FillMethod: horizontal starts at the left, vertical at the bottom, radial at the
    // top. It is assigned before the field is read, so an origin in the template wins.
    constexpr Side UsualOrigins[] = {Side::Left, Side::Bottom, Side::Top};
    f("fillAmount", fillAmount);
    f("fillMethod", fillMethod_);
    fillOrigin_ = UsualOrigins[static_cast<unsigned>(fillMethod_) % std::size(UsualOrigins)];
    f("fillOrigin", fillOrigin_);
    f("clockwise", clockwise_);
}

void Image::SetPicture(Picture picture) {
    picture_ = picture;
    plain_ = false;
    // Without a picture the node keeps the size and pivot it had.
    if (!picture) return;
    for (const int axis : {0, 1})
        if (followsPicture_[axis]) node->size[axis] = picture.Size()[axis];
    if (takesPivot_) node->pivot = picture.Pivot();
}

void Image::SetPicture(std::string_view name) {
    Picture picture;
    if (!Parse(name, picture)) Log::Error("There is no picture \"{}\" for the image \"{}\"", name, node->name);
    SetPicture(picture);
}

// Adding the difference is right even where size is not the whole of RectSize, as on a stretched
// axis.
void Image::SetNativeSize() { node->size += picture_.Size() - node->RectSize(); }

void Image::Draw(Painter& painter, const Affine& toScreen, float opacity) {
    const Rect rect = node->LocalRect();
    if ((!picture_ && !plain_) || fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (!toScreen.Bounds(rect).Overlaps(painter.Visible())) return;
    const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
    // Mirrors about the rectangle's centre, as x becomes twice the centre minus x: with the centre
    // at 50, a point at 10 lands on 90.
    const Affine flip{{mirror.x, 0}, {0, mirror.y}, rect.Center() * (1.f - mirror)};
    const Fill fill{painter, picture_, toScreen * flip, {color.WithAlpha(color.a * opacity), material}};
    DrawIn(ShownRect(), fill);
}

Rect Image::InkRect() const {
    const Rect shown = ShownRect();
    // Slices, tiles and a covering crop do not stretch the whole picture evenly over the
    // rectangle, so its ink cannot be mapped onto it.
    if (!picture_ || picture_.Slice() || tile_ != Tile::None || fit == Fit::Cover) return shown;
    Rect ink = picture_.Baked().ink;
    // Mirroring swaps the margins: ink from 0.1 to 0.6 becomes 0.4 to 0.9.
    if (flipX) ink = {{1 - ink.max.x, ink.min.y}, {1 - ink.min.x, ink.max.y}};
    if (flipY) ink = {{ink.min.x, 1 - ink.max.y}, {ink.max.x, 1 - ink.min.y}};
    return PartOf(shown, ink);
}

Rect Image::ShownRect() const {
    const Rect rect = node->LocalRect();
    if (fit != Fit::Contain || !picture_) return rect;
    // The smaller ratio lets both sides fit: a 100 by 50 picture in a 200 by 200 rectangle has
    // ratios 2 and 4, and shows at 200 by 100.
    const Vec2 ratio = rect.Size() / picture_.Size();
    return Around(rect.Center(), picture_.Size() * std::min(ratio.x, ratio.y));
}

void Image::DrawIn(const Rect& rect, const Fill& fill) const {
    // Side counts quarter turns from the right, so Top starts at 90 degrees. This case comes
    // first, so a partial radial fill ignores tiles, slices and offset.
    if (fillMethod_ == FillMethod::Radial && fillAmount < 1)
        return fill.Sector(rect, 90.f * static_cast<int>(fillOrigin_), fillAmount * (clockwise_ ? -360 : 360));
    const Rect share = FilledShare(), area = PartOf(rect, share);
    // The tile size comes from the whole rectangle, so a partial fill cuts tiles off instead of
    // shrinking them.
    if (picture_ && (tile_ != Tile::None || offset != Vec2(0))) return fill.Tiled(area, TileSize(rect.Size()), offset);
    if (picture_.Slice()) return fill.Sliced(area, sliceScale_ * fill.CornerScale(rect.Size() / sliceScale_));
    if (round_ && picture_ && fillAmount >= 1 && fit != Fit::Cover) return fill.Round(area);
    Rect shown = Painter::Whole;
    if (fit == Fit::Cover && picture_) {
        // The share of the picture that stays visible: for 100 by 50 over 200 by 200 the ratios
        // are 2 and 4, which leaves the middle half of its width and all of its height.
        const Vec2 ratio = rect.Size() / picture_.Size();
        shown = Around({0.5f, 0.5f}, ratio / std::max(ratio.x, ratio.y));
    }
    // The same share cuts the area and the picture, so a partial fill crops the picture and does
    // not squeeze it.
    fill.painter.Draw(picture_, fill.toScreen, area, fill.paint, PartOf(shown, share));
}

Rect Image::FilledShare() const {
    if (fillAmount >= 1) return Painter::Whole;
    switch (fillOrigin_) {
        case Side::Left: return {{0, 0}, {fillAmount, 1}};
        case Side::Right: return {{1 - fillAmount, 0}, {1, 1}};
        case Side::Bottom: return {{0, 0}, {1, fillAmount}};
        default: return {{0, 1 - fillAmount}, {1, 1}};
    }
}

// A row or column of tiles is as thick as the area, and its tiles keep the picture's shape.
Vec2 Image::TileSize(Vec2 areaSize) const {
    const bool given = tileSize_.x > 0 && tileSize_.y > 0;
    const Vec2 shape = given ? tileSize_ : picture_.Size();
    switch (tile_) {
        // Without a given size, a 40 by 20 picture in a row 30 high makes tiles 60 wide.
        case Tile::X: return {given ? shape.x : shape.x * areaSize.y / shape.y, areaSize.y};
        case Tile::Y: return {areaSize.x, given ? shape.y : shape.y * areaSize.x / shape.x};
        case Tile::Both: return shape;
        default: return areaSize;
    }
}

GM_COMPONENT(Image);

}  // namespace gm
