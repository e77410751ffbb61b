#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"

namespace gm {

class GlyphAtlas;

// Draws pictures, in the order given, on a screen measured in pixels from its bottom left corner. Draws on one atlas
// page make a single draw call, whether they are additive or not, as long as nothing drawn between them on another
// page covers any of the same pixels: a list whose rows each show a few sheets costs a call a sheet, not a call a
// picture. An empty picture draws as plain colour.
class Painter {
public:
    static constexpr Rect Whole{{0, 0}, {1, 1}};

    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    void BeginFrame(Vec2 screenSize);
    void EndFrame();
    void Clear(Color color);

    // The picture at its own size, with its pivot at the origin.
    void Draw(Picture picture, const Affine& toScreen, const Paint& paint = {});
    // A share of the picture, stretched over an area.
    void Draw(Picture picture, const Affine& toScreen, const Rect& area, const Paint& paint, const Rect& part = Whole);
    // Triangles, three indices each. The paint's colour multiplies the vertices'.
    void DrawMesh(Picture picture, const Affine& toScreen, std::span<const Vertex> vertices,
                  std::span<const int> indices, const Paint& paint = {});
    // A rectangle of any texture's pixels (y down), shaded from top to bottom.
    void Draw(const Texture& texture, const Rect& pixels, const Affine& toScreen, const Rect& area, Color top,
              Color bottom);
    // Hands what has been drawn so far to the renderer.
    void Flush();

    // Until the matching PopClip, draws only inside this part of the screen as well.
    void PushClip(const Rect& screenArea);
    void PopClip();
    // The part of the screen that can be drawn on now.
    const Rect& Visible() const { return clips_.back(); }

    // While on, draws put nothing on screen and only start to load their pictures: in the background, or with that
    // off, a page in a frame that loads none otherwise. Answers, when turned off, whether every picture foreseen has
    // been loaded.
    void Foreseeing(bool on);
    bool ForesawAll() const { return textures_.ForesawAll(); }

    // Since the frame began.
    int DrawCalls() const { return drawCalls_; }
    std::size_t TextureBytes() const { return textures_.Bytes(); }
    GlyphAtlas& Glyphs();
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    struct ScreenVertex {
        Vec2 position;
        Rgba color;
        Vec2 uv;
    };
    // Draws that share a texture, a blend and a clip, to be handed over as one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool blend = true;
        int clip = 0;
        // Where each draw lies, and all of them, in renderer pixels (y down).
        std::vector<Rect> draws;
        Rect bounds;
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;

        bool Covers(const Rect& area) const;
    };

    static Rgba Premultiplied(Color color, Material material);

    static TextureCache::Key KeyOf(Picture picture, const Paint& paint, float pixelsPerTexel);
    bool Select(Picture picture, const Paint& paint, float pixelsPerTexel, bool blend);
    void Select(SDL_Texture* texture, bool blend);
    void AddQuad(const Affine& toScreen, const Rect& area, Vec2 uvMin, Vec2 uvMax, Rgba top, Rgba bottom);
    void AddVertex(Vec2 onScreen, Vec2 uv, Rgba color);
    // Files the draw made since the last one into the batch where it can go.
    void Commit();
    void ApplyClip();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::vector<Rect> clips_;
    // The clip rectangles of the batches waiting, by number; the first stands for none.
    std::vector<SDL_Rect> clipAreas_;
    int clip_ = 0;
    // Kept with their storage from frame to frame; the first batchCount_ are waiting.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    // The draw being made, indexed from its own first vertex.
    std::vector<ScreenVertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    bool blend_ = true;
    bool foreseeing_ = false;
    float screenHeight_ = 0;
    int drawCalls_ = 0;
};

}  // namespace gm
