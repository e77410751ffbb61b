#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

namespace gm {

struct Fill;

// A picture over its node's rectangle, in the interface or as a sprite in the world; given a colour and no
// picture, a plain rectangle. Unless the template gives them, the node takes the picture's size and pivot.
class Image : public Drawable {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class FillMethod { Horizontal, Vertical, Radial };
    enum class Side { Right, Top, Left, Bottom };
    enum class Tile { None, X, Y, Both };

    Color color{};
    Material material = Material::Normal;
    Fit fit = Fit::Stretch;
    bool flipX = false, flipY = false;
    // The share that is shown. A nine-sliced bar gets shorter, and keeps its caps.
    float fillAmount = 1;
    // In tiles; the picture wraps round, and moves left and down as this grows.
    Vec2 offset{0, 0};
    bool blocks = false;

    void Describe(Fields& f) override;

    Picture GetPicture() const { return picture_; }
    // With an empty picture the image shows nothing.
    void SetPicture(Picture picture);
    // An unknown name is logged as an error.
    void SetPicture(std::string_view name);
    void SetNativeSize();
    void SetColor(Color value) { color = value; }
    // Where it draws, in its node's units: the node's rectangle, or less for a picture that keeps its proportions.
    Rect ShownRect() const;
    // The part of that where the picture has any ink, its clear margins left out.
    Rect InkRect() const;

    bool BlocksPointer() const override { return blocks; }
    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;
    void Foresee(Painter& painter, const Affine& toScreen) override { Draw(painter, toScreen, 1); }

private:
    void DescribeFill(Fields& f);
    Rect FilledShare() const;
    Vec2 TileSize(Vec2 areaSize) const;
    void DrawIn(const Rect& rect, const Fill& fill) const;

    Picture picture_;
    bool plain_ = true;
    bool followsPicture_[2] = {}, takesPivot_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    Side fillOrigin_ = Side::Left;
    bool clockwise_ = true;
    // The picture is clear outside its ellipse, which need not be filled.
    bool round_ = false;
    Tile tile_ = Tile::None;
    Vec2 tileSize_{0, 0};
    float sliceScale_ = 1;
};

}  // namespace gm
