/*
 * Turns pictures, meshes and texture rectangles into triangles and hands them to SDL in batches. A
 * draw that shows something picks a texture and blend through Select, fills vertices_ and
 * indices_, and ends in Commit, which moves them into a waiting batch; Flush sends the batches and
 * forgets them. BeginFrame must come first, as it sets the height by which y is flipped and the
 * bottom of the clip stack. Batches hold bare texture pointers, so whatever they point to has to
 * outlive the next Flush.
 */
#include "engine/render/Painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/GlyphAtlas.h"

namespace gm {
namespace {

constexpr int UsualVertices = 8192;
// How many batches back a draw may go to join one of its own kind.
constexpr size_t MaxLookBack = 48;
// Turning blending off ends the batch, which pays only for something big.
constexpr float MinUnblendedPixels = 200 * 200;
// Just under one, so that a picture drawn at exactly half its baked size keeps the sharper texture.
constexpr float HalvingThreshold = 0.95f;

bool Adds(Material material) { return material == Material::Additive || material == Material::Glow; }

TextureCache::Tone ToneOf(Material material) {
    using enum TextureCache::Tone;
    // Both read the same white texture and differ in the vertex alpha alone, so they can share a
    // batch.
    if (material == Material::Silhouette || material == Material::Glow) return White;
    return material == Material::Grey ? Grey : Colored;
}

Vec2 ShareIn(const Rect& rect, Vec2 point) { return (point - rect.min) / rect.Size(); }
Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

// Where a share of the picture lies on its page, as the renderer wants it.
Vec2 PageUv(const Picture::Record& baked, Vec2 share) {
    if (!baked.page) return {};
    // Shares run up and page pixels run down. With ink from 0.2 to 0.8, a share of 0.65 lies 0.75
    // up the ink and so 0.25 down its pixels.
    const Vec2 inInk = ShareIn(baked.ink, share);
    return PointIn(baked.pixels, {inInk.x, 1 - inInk.y}) / baked.page->size;
}

Vec2 TexelsPerShare(const Picture::Record& baked) { return baked.pixels.Size() / baked.ink.Size(); }

// A triangle cut down to the part of its picture that the baker kept.
class InkPolygon {
public:
    InkPolygon(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& ink) : corners_{a, b, c} {
        if (ink.Contains(a.uv) && ink.Contains(b.uv) && ink.Contains(c.uv)) return;
        for (int axis : {0, 1}) {
            Cut(axis, ink.min[axis], 1);
            Cut(axis, ink.max[axis], -1);
        }
    }

    std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }

private:
    // Works from a copy, because the kept corners are written over the old ones. The sign turns
    // both kinds of limit into one test: inside is zero or more.
    void Cut(int axis, float limit, float keptSide) {
        const InkPolygon before = *this;
        count_ = 0;
        for (size_t i = 0; i < before.count_; ++i) {
            const Vertex &from = before.corners_[i], &to = before.corners_[(i + 1) % before.count_];
            const float fromInside = (from.uv[axis] - limit) * keptSide, toInside = (to.uv[axis] - limit) * keptSide;
            if (fromInside >= 0) Add(from);
            // No crossing, or a corner right on the limit, which is kept as it is. Beyond here the
            // signs differ, so the division is never by zero: 0.3 inside and 0.1 outside cross at
            // a share of 0.75.
            if (fromInside * toInside >= 0) continue;
            const float share = fromInside / (fromInside - toInside);
            Add({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                 Lerp(from.color, to.color, share)});
        }
    }

    void Add(const Vertex& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    // Each of the four cuts adds at most one corner to the triangle: 3 + 4.
    std::array<Vertex, 7> corners_;
    size_t count_ = 3;
};

// Judged by the first triangle, so that the whole mesh shares one texture.
float MeshPixelsPerTexel(const Picture::Record& baked, const Affine& toScreen, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
    float most = 0;
    for (int i = 0; i < 3; ++i) {
        const Vertex &from = vertices[indices[i]], &to = vertices[indices[(i + 1) % 3]];
        const float texels = glm::length((to.uv - from.uv) * TexelsPerShare(baked));
        // A uv edge shorter than a texel counts as one, which also covers corners with equal uvs.
        most = std::max(most, glm::length(toScreen.Turn(to.position - from.position)) / std::max(texels, 1.f));
    }
    return most;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), clips_(1), clipAreas_(1) {
    vertices_.reserve(UsualVertices);
    indices_.reserve(UsualVertices * 3 / 2);
}

// Defined here, where GlyphAtlas is a complete type that the unique_ptr can delete.
Painter::~Painter() = default;

void Painter::BeginFrame(Vec2 screenSize) {
    screenHeight_ = screenSize.y;
    if (glyphs_ && !glyphs_->Suits(screenHeight_)) glyphs_.reset();
    clips_.assign(1, Rect{{0, 0}, screenSize});
    ApplyClip();
    drawCalls_ = 0;
}

void Painter::EndFrame() {
    Flush();
    textures_.EndFrame();
}

void Painter::Foreseeing(bool on) {
    Flush();
    foreseeing_ = on;
}

void Painter::Clear(Color color) {
    Flush();
    const Rgba bytes = Premultiplied(color.WithAlpha(1), Material::Normal);
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(renderer_);
}

void Painter::Draw(Picture picture, const Affine& toScreen, const Paint& paint) {
    Draw(picture, toScreen, picture.Bounds(), paint);
}

void Painter::Draw(Picture picture, const Affine& toScreen, const Rect& area, const Paint& paint, const Rect& part) {
    const Picture::Record& baked = picture.Baked();
    const Rect shown = part.Intersection(baked.ink);
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
    // An edge that was not trimmed takes the area's own value, since the trip through shares could
    // round it and open a seam beside a neighbour.
    const Rect inked{shown.min == part.min ? area.min : PointIn(area, ShareIn(part, shown.min)),
                     shown.max == part.max ? area.max : PointIn(area, ShareIn(part, shown.max))};
    // Comes before any texture is asked for, so that a picture off the screen loads nothing.
    if (!toScreen.Bounds(inked).Overlaps(Visible())) return;

    const Vec2 pixels = glm::abs(inked.Size()) * Vec2(glm::length(toScreen.x), glm::length(toScreen.y));
    const Vec2 density = pixels / glm::max(shown.Size() * TexelsPerShare(baked), 1.f);
    // What is about to fade in is read ahead, so that it does not stop a frame as it first shows.
    if (paint.color.a <= 0) {
        if (picture) textures_.Expect(KeyOf(picture, paint, std::max(density.x, density.y)));
        return;
    }
    const bool hides = (baked.opaque || !picture) && paint.color.a >= 1 && !Adds(paint.material);
    // Both conditions count: 250 by 160 pixels, 40,000 in all, goes unblended if it hides what is
    // behind it, while 200 by 150 stays blended.
    const bool blend = !hides || pixels.x * pixels.y < MinUnblendedPixels;
    if (!Select(picture, paint, std::max(density.x, density.y), blend) || foreseeing_) return;
    const Rgba color = Premultiplied(paint.color, paint.material);
    AddQuad(toScreen, inked, PageUv(baked, shown.min), PageUv(baked, shown.max), color, color);
    Commit();
}

void Painter::DrawMesh(Picture picture, const Affine& toScreen, std::span<const Vertex> vertices,
                       std::span<const int> indices, const Paint& paint) {
    const Picture::Record& baked = picture.Baked();
    if (indices.size() < 3) return;
    const float density = MeshPixelsPerTexel(baked, toScreen, vertices, indices);
    // As with a picture, what is about to fade in is read ahead.
    if (paint.color.a <= 0) {
        if (picture) textures_.Expect(KeyOf(picture, paint, density));
        return;
    }
    if (!Select(picture, paint, density, true) || foreseeing_) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const InkPolygon polygon(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], baked.ink);
        const int first = std::ssize(vertices_);
        for (const Vertex& corner : polygon.Corners())
            AddVertex(toScreen * corner.position, PageUv(baked, corner.uv),
                      Premultiplied(corner.color * paint.color, paint.material));
        // A fan from the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. With fewer than
        // three, no triangle is added.
        for (int last = first + 2; last < std::ssize(vertices_); ++last)
            indices_.insert(indices_.end(), {first, last - 1, last});
    }
    Commit();
}

void Painter::Draw(const Texture& texture, const Rect& pixels, const Affine& toScreen, const Rect& area, Color top,
                   Color bottom) {
    Select(texture.Handle(), true);
    // The area's lower corner takes the pixels' lower edge, which is their largest y.
    AddQuad(toScreen, area, PointIn(pixels, {0, 1}) / texture.Size(), PointIn(pixels, {1, 0}) / texture.Size(),
            Premultiplied(top, Material::Normal), Premultiplied(bottom, Material::Normal));
    Commit();
}

void Painter::Flush() {
    // With premultiplied colours, a vertex whose alpha is zero hides nothing and so only adds.
    static const SDL_BlendMode Over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));
    // Matches no clip number, so the first batch sets its clip whatever the renderer had before.
    int clipped = -1;
    for (const Batch& batch : std::span(batches_).first(batchCount_)) {
        if (batch.clip != clipped) SDL_RenderSetClipRect(renderer_, batch.clip ? &clipAreas_[batch.clip] : nullptr);
        clipped = batch.clip;
        const SDL_BlendMode mode = batch.blend ? Over : SDL_BLENDMODE_NONE;
        batch.texture ? SDL_SetTextureBlendMode(batch.texture, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, batch.texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           std::ssize(batch.vertices), batch.indices.data(), std::ssize(batch.indices));
        ++drawCalls_;
    }
    batchCount_ = 0;
    // Only the clip in force is still needed.
    if (clip_) {
        // Renumbering has to wait until no batch is left, since batches refer to clips by number.
        // Were clip 5 in force, its area would move to slot 1 and the rest be dropped.
        clipAreas_[1] = clipAreas_[clip_];
        clip_ = 1;
    }
    clipAreas_.resize(clip_ + 1);
}

void Painter::Commit() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    Rect bounds{vertices_.front().position, vertices_.front().position};
    for (const ScreenVertex& vertex : vertices_) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    // Parts outside the clip cover nothing, and counting them would keep later draws from going
    // back.
    if (clip_) {
        const SDL_Rect& area = clipAreas_[clip_];
        bounds = bounds.Intersection({{area.x, area.y}, {area.x + area.w, area.y + area.h}});
    }
    // Cut away whole, it shows nothing.
    const bool shows = bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y;
    // The earliest batch of its kind that it can go back to, so that those drawn after it can follow it there.
    Batch* into = nullptr;
    // Goes from the newest batch back, and stops after the first one that this draw overlaps: it
    // may join that batch but not pass it. With sheets A then B waiting, a new draw on A joins A
    // if it misses all of B, and otherwise starts a third batch.
    for (size_t i = batchCount_; shows && i > 0 && batchCount_ - i < MaxLookBack; --i) {
        Batch& batch = batches_[i - 1];
        if (batch.texture == texture_ && batch.blend == blend_ && batch.clip == clip_) into = &batch;
        if (batch.Covers(bounds)) break;
    }
    if (shows && !into) {
        // A slot used before still has its old contents, hence the clearing below.
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        into = &batches_[batchCount_++];
        into->texture = texture_;
        into->blend = blend_;
        into->clip = clip_;
        into->bounds = bounds;
        into->draws.clear();
        into->vertices.clear();
        into->indices.clear();
    }
    if (into) {
        into->draws.push_back(bounds);
        into->bounds = {glm::min(into->bounds.min, bounds.min), glm::max(into->bounds.max, bounds.max)};
        const int first = std::ssize(into->vertices);
        into->vertices.insert(into->vertices.end(), vertices_.begin(), vertices_.end());
        for (const int index : indices_) into->indices.push_back(first + index);
    }
    vertices_.clear();
    indices_.clear();
}

bool Painter::Batch::Covers(const Rect& area) const {
    // The common box is a quick first test; it can span gaps, so the draws themselves decide.
    return bounds.Overlaps(area) && std::ranges::any_of(draws, [&](const Rect& draw) { return draw.Overlaps(area); });
}

void Painter::PushClip(const Rect& screenArea) {
    const Rect inside = Visible().Intersection(screenArea);
    // Areas that do not meet would give a max below the min; this makes them an empty rectangle
    // instead.
    clips_.push_back({inside.min, glm::max(inside.min, inside.max)});
    ApplyClip();
}

void Painter::PopClip() {
    clips_.pop_back();
    ApplyClip();
}

GlyphAtlas& Painter::Glyphs() {
    // Needs the height that BeginFrame sets. The reference may go stale at the next BeginFrame,
    // which drops an atlas that no longer suits.
    if (!glyphs_) glyphs_ = std::make_unique<GlyphAtlas>(*this, screenHeight_);
    return *glyphs_;
}

Painter::Rgba Painter::Premultiplied(Color color, Material material) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) { return std::uint8_t(std::lround(Clamp01(channel) * alpha * 255)); };
    // White at half opacity gives 128 in all four bytes, and with an additive material 128, 128,
    // 128 and 0. That zero leaves what is behind at full strength, so one blend mode serves both.
    return {byte(color.r), byte(color.g), byte(color.b), byte(Adds(material) ? 0 : 1)};
}

bool Painter::Select(Picture picture, const Paint& paint, float pixelsPerTexel, bool blend) {
    if (!picture) {
        Select(nullptr, blend);
        return true;
    }
    const TextureCache::Key key = KeyOf(picture, paint, pixelsPerTexel);
    if (foreseeing_) return textures_.Foresee(key);
    const Texture* texture = textures_.Get(key);
    if (texture) Select(texture->Handle(), blend);
    return texture != nullptr;
}

TextureCache::Key Painter::KeyOf(Picture picture, const Paint& paint, float pixelsPerTexel) {
    if (paint.pixelsPerUnit > 0)
        pixelsPerTexel = paint.pixelsPerUnit * picture.Size().x / TexelsPerShare(picture.Baked()).x;
    TextureCache::Key key{picture.Baked().page, ToneOf(paint.material)};
    // Comes second, so detail wins over pixelsPerUnit where both are set.
    if (paint.detail > 0) pixelsPerTexel = paint.detail * picture.Size().y / TexelsPerShare(picture.Baked()).y;
    // Halves while the next size down would still be shrunk on screen. At 0.3 pixels a texel it
    // halves once, as 0.6 is below 0.95 and 1.2 is not; at 0.5 it stays whole.
    while (key.halvings < TextureCache::MaxHalvings && pixelsPerTexel * (2 << key.halvings) < HalvingThreshold)
        ++key.halvings;
    return key;
}

void Painter::Select(SDL_Texture* texture, bool blend) {
    texture_ = texture;
    blend_ = blend;
}

void Painter::AddQuad(const Affine& toScreen, const Rect& area, Vec2 uvMin, Vec2 uvMax, Rgba top, Rgba bottom) {
    const int first = std::ssize(vertices_);
    AddVertex(toScreen * area.min, uvMin, bottom);
    AddVertex(toScreen * Vec2(area.max.x, area.min.y), {uvMax.x, uvMin.y}, bottom);
    AddVertex(toScreen * Vec2(area.min.x, area.max.y), {uvMin.x, uvMax.y}, top);
    AddVertex(toScreen * area.max, uvMax, top);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void Painter::AddVertex(Vec2 onScreen, Vec2 uv, Rgba color) {
    vertices_.push_back({{onScreen.x, screenHeight_ - onScreen.y}, color, uv});
}

void Painter::ApplyClip() {
    if (clips_.size() == 1) {
        clip_ = 0;
        return;
    }
    const Vec2 min = glm::round(Visible().min), max = glm::round(Visible().max);
    // An empty rectangle would turn clipping off, so one outside the screen stands in for it.
    SDL_Rect area{int(min.x), int(screenHeight_ - max.y), int(max.x - min.x), int(max.y - min.y)};
    if (SDL_RectEmpty(&area)) area = {-1, -1, 1, 1};
    const auto same = std::ranges::find_if(clipAreas_.begin() + 1, clipAreas_.end(),
                                           [&](const SDL_Rect& other) { return SDL_RectEquals(&other, &area); });
    // Equal rectangles share a number, which lets Commit match their draws by comparing numbers.
    // When none is equal, this is already the index of the slot added next.
    clip_ = int(same - clipAreas_.begin());
    if (same == clipAreas_.end()) clipAreas_.push_back(area);
}

}  // namespace gm
