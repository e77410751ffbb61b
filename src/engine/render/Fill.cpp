#include "engine/render/Fill.h"

#include <algorithm>
#include <array>

#include "engine/render/Painter.h"

namespace gm {
namespace {

// More than this along one side would be finer than the screen's pixels.
constexpr float MaxTiles = 1024;
// A round picture's polygon: its sides stay clear of the ellipse by a few texels, for the filtering. The corners
// that poke out of the area are cut off where the picture ends.
constexpr int RoundSides = 16;
constexpr float RoundReach = 1.04f;

Vec2 LowBorders(Picture picture) { return {picture.Slice().left, picture.Slice().bottom}; }
Vec2 HighBorders(Picture picture) { return {picture.Slice().right, picture.Slice().top}; }

}  // namespace

float Fill::CornerScale(Vec2 areaSize) const {
    const Vec2 borders = LowBorders(picture) + HighBorders(picture);
    if (borders.y == 0) return areaSize.y / picture.Size().y;
    return std::min({1.f, areaSize.x / std::max(borders.x, 1.f), areaSize.y / borders.y});
}

void Fill::Sliced(const Rect& area, float cornerScale) const {
    const Vec2 low = LowBorders(picture), high = HighBorders(picture);
    const Vec2 scale = glm::min(Vec2(cornerScale), area.Size() / glm::max(low + high, 1e-3f));
    const Vec2 edges[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    Vec2 shares[] = {{0, 0}, low / picture.Size(), 1.f - high / picture.Size(), {1, 1}};
    // Borders that meet would leave nothing to stretch.
    shares[2] = glm::max(shares[2], shares[1] + 1e-3f);
    // A squeezed middle must not take a halved texture while the corners keep the full one.
    const Paint uniform{paint.color, paint.material, cornerScale * glm::length(toScreen.y)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Draw(picture, toScreen, cell(edges), uniform, cell(shares));
        }
    }
}

void Fill::Tiled(const Rect& area, Vec2 tileSize, Vec2 offset) const {
    const Rect seen = area.Intersection(toScreen.Inverse().Bounds(painter.Visible()));
    const Vec2 origin = area.min - glm::fract(offset) * tileSize;
    const Vec2 first = glm::floor((seen.min - origin) / tileSize), end = glm::ceil((seen.max - origin) / tileSize);
    if (!(end.x - first.x < MaxTiles && end.y - first.y < MaxTiles)) return;
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Rect tile{origin + Vec2(column, row) * tileSize, origin + Vec2(column + 1, row + 1) * tileSize};
            const Rect cut = tile.Intersection(area);
            painter.Draw(picture, toScreen, cut, paint,
                         {(cut.min - tile.min) / tile.Size(), (cut.max - tile.min) / tile.Size()});
        }
    }
}

// A fan with a spoke every 45 degrees, so that it reaches into the area's corners.
void Fill::Sector(const Rect& area, float startDegrees, float sweepDegrees) const {
    static constexpr int Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
    const float sweep = std::min(std::abs(sweepDegrees), 360.f);
    const int triangles = std::ceil(sweep / 45);
    std::array<Vertex, 10> vertices{Vertex{area.Center(), {0.5f, 0.5f}}};
    for (int spoke = 0; spoke <= triangles; ++spoke) {
        const Vec2 direction = Direction(startDegrees + std::copysign(std::min(spoke * 45.f, sweep), sweepDegrees));
        const Vec2 uv = 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices[spoke + 1] = {area.min + area.Size() * uv, uv};
    }
    painter.DrawMesh(picture, toScreen, vertices, std::span(Fan).first(static_cast<size_t>(triangles) * 3), paint);
}

void Fill::Round(const Rect& area) const {
    static constexpr auto Fan = [] {
        constexpr size_t Triangles = RoundSides - 2;
        std::array<int, Triangles * 3> fan{};
        for (size_t i = 0; i < Triangles; ++i) {
            const int first = static_cast<int>(i) + 1;
            fan[i * 3] = 0, fan[i * 3 + 1] = first, fan[i * 3 + 2] = first + 1;
        }
        return fan;
    }();
    std::array<Vertex, RoundSides> vertices;
    for (int corner = 0; corner < RoundSides; ++corner) {
        const Vec2 uv = 0.5f + Direction((corner + 0.5f) * 360.f / RoundSides) * (0.5f * RoundReach);
        vertices[corner] = {area.min + area.Size() * uv, uv};
    }
    painter.DrawMesh(picture, toScreen, vertices, Fan, paint);
}

}  // namespace gm
