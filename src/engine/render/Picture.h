#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace gm {

// Widths of the four edges of a nine-sliced picture, which keep their size while the middle stretches.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    explicit operator bool() const { return left + top + right + bottom > 0; }
};

// One texture's worth of baked pictures.
struct AtlasPage {
    std::string file;
    Vec2 size{};
};

// A handle on a baked picture, as cheap to copy as a pointer. Its measures are known without a display; its pixels
// are loaded when it is first drawn.
class Picture {
public:
    // What the baker recorded. Shares run from 0 to 1, from the bottom left of the picture as it was drawn.
    struct Record {
        std::string name;
        Vec2 size{}, pivot{0.5f, 0.5f};
        Borders slice;
        const AtlasPage* page = nullptr;
        Rect ink{{0, 0}, {1, 1}};  // the share that is left once transparent margins are trimmed
        Rect pixels;               // where that lies on the page, y down
        bool opaque = false;
    };

    Picture() = default;
    // Empty when there is no such picture.
    static Picture Find(std::string_view name);

    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const { return Baked().name; }
    Vec2 Size() const { return Baked().size; }
    Vec2 Pivot() const { return Baked().pivot; }
    Borders Slice() const { return Baked().slice; }
    // The picture at its own size, with its pivot at the origin.
    Rect Bounds() const { return {-Pivot() * Size(), (1.f - Pivot()) * Size()}; }
    const Record& Baked() const { return record_ ? *record_ : None; }

private:
    explicit Picture(const Record* record) : record_(record) {}

    static const Record None;
    const Record* record_ = nullptr;
};

// Reads a picture's name in a template. An empty name is no picture; an unknown one fails.
bool Parse(std::string_view text, Picture& picture);

namespace Pictures {

// Makes known the pictures baked into another folder, as tests and benchmarks have.
void AddFolder(const std::string& bakedFolder);

// Frees the textures that the next frame does not draw. Handles stay good.
void UnloadUnused();
// For use behind a cover. While on, each frame loads only a few textures and leaves out what must wait.
void LoadGradually(bool on);
// Whether the last frame drawn left out some picture that is still to load.
bool AreWaiting();
// On by default: a picture foreseen, or wanted at a new size while another size of it is at hand, is read on another
// thread and shows once it is there. Off, each is loaded as it is first drawn, so that what a frame shows does not
// hang on timing.
void ReadInBackground(bool on);

}  // namespace Pictures
}  // namespace gm
