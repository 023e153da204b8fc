/*
 * Turns the shapes that a graphic asks for into polygons for the draw list. `Paint` first takes
 * over the item's transform, fade, grey and mask, then lets the graphic call the drawing methods.
 * These fetch regions from the atlas at stepped scales, and all end in `Emit`, which cuts, places
 * and masks the polygon and hands it on. Large opaque rectangles also go through `Cover`, which
 * lets what lies behind them be skipped.
 */
#include "engine/canvas/drawing/Painter.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// How bright each channel looks, for drawing in grey.
constexpr Vec3 LUMA{0.299f, 0.587f, 0.114f};

/// A plain shape of more pixels than this is worth a draw call of its own that reads no texture.
constexpr float LARGE_AREA_PIXELS = 60'000;
// Each step is about 1.19 times the one before.
constexpr float STEPS_PER_DOUBLING = 4;

/// A near power of two, so that a node which grows or shrinks is not rasterised anew in every frame. It leans
/// upward, since a picture suffers less from shrinking than from stretching.
float RoundZoom(float zoom) {
    constexpr float LEAN = 0.1f;
    // A zoom of 1.3 gives 1, but 1.4 already gives 2: its logarithm of 0.49 passes one half with
    // the lean.
    return std::exp2(std::round(std::log2(std::clamp(zoom, 0.5f, 4.0f)) + LEAN));
}

/// The next of a ladder of scales, for the same reason.
float RoundUpScale(float scale) {
    constexpr float SLACK = 0.05f;
    // The lower bound keeps the logarithm finite for a scale of zero.
    const float steps = std::log2(std::max(scale, 0.01f)) * STEPS_PER_DOUBLING;
    // A scale of 1.1 goes up to 1.19, while 1.005 stays at 1 thanks to the slack, so tiny rounding
    // errors do not ask for a larger picture.
    return std::exp2(std::ceil(steps - SLACK) / STEPS_PER_DOUBLING);
}

/// The four lines that part a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.GetMin(), rect.GetMin() + lowBorder, rect.GetMax() - highBorder, rect.GetMax()};
}

Rect SliceAt(const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

std::uint32_t Pack(Vec4 color) {
    return Color{color.r, color.g, color.b, color.a}.Pack();
}

} // namespace

Painter::Painter(DrawList& list, Atlas& atlas, const Canvas& canvas)
    : _list(list), _atlas(atlas), _isOnScreen(canvas.IsOnScreen()),
      _canvasScale(Length(Vec3(canvas.GetRootCanvas().GetNode().GetWorldMatrix()[1]))) {
    if (_isOnScreen) {
        _outputScale = Canvas::GetScaleFactor();
        // The world's origin lands in the middle of the screen.
        _outputOffset = Screen::GetSize() * 0.5f;
    }
}

void Painter::Paint(const CanvasItem& item) {
    FollowNode(item.graphic->GetNode());
    _alpha = item.alpha;
    _isGrey = item.isGrey;
    _mask = item.clip;
    // Cuts belong to one graphic, and would otherwise carry over to the next.
    _cuts.clear();
    item.graphic->Paint(*this);
}

void Painter::FollowNode(const SceneNode& node) {
    _toWorld = node.GetWorldMatrix();
    // Measured along the node's upward axis, relative to the root canvas. A canvas scaled to
    // nothing counts as a zoom of 1 instead of dividing by zero.
    const float zoom = _canvasScale > 0 ? Length(Vec3(_toWorld[1])) / _canvasScale : 1;
    _pixelsPerUnit = Canvas::GetScaleFactor() * RoundZoom(zoom);
    _isUpright = _isOnScreen && _toWorld[0].y == 0 && _toWorld[1].x == 0;
    // `Snap` adds the node's position but ignores its scale, so it needs a scale of about 1.
    _snaps = _isOnScreen && Approximately(_toWorld[0].x, 1) && Approximately(_toWorld[1].y, 1);
}

void Painter::KeepWithin(const Rect& rect) {
    const auto sides = GetSides(rect);
    // Replaces earlier cuts rather than adding to them.
    _cuts.assign(sides.begin(), sides.end());
}

void Painter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0) {
        return;
    }
    // A small shape borrows the white spot of the page in use, and so stays in its batch. A large
    // one reads no texture, even if that starts a new batch.
    const CanvasSource source{.page = IsLarge(rect) ? CanvasSource::NO_PAGE : _list.GetOpenPage()};
    // Anything see-through, turned, cut or masked may let something behind it show.
    const bool covers = IsLarge(rect) && Shade(color).a >= 1 && _isUpright && _cuts.empty() && !_mask;
    if (covers) {
        // `BeginCover` speaks of the next polygon, so nothing may be emitted between this and the
        // `Emit` below.
        Cover(Rect::FromCorners(ToOutput(rect.GetMin()), ToOutput(rect.GetMax())));
    }
    Emit(source, Polygon::FromRect(rect, {Atlas::WHITE_UV, {}}, Shade(color)));
}

void Painter::Cover(const Rect& area) {
    constexpr float SLACK = 0.25f; // A pixel is painted as long as its middle is.
    const Rect screen{{}, Screen::GetSize()};
    // A left edge at 10.2 still counts pixel 10, whose middle is at 10.5, but an edge at 10.3
    // starts at 11.
    const Rect pixels =
        Rect::FromCorners(glm::ceil(area.GetMin() - SLACK), glm::floor(area.GetMax() + SLACK));
    // Nothing painted so far can be seen, so it is thrown away along with its waiting posters.
    // This must come before `BeginCover`, whose cover and new batch `Clear` would wipe out.
    if (pixels.Intersection(screen) == screen) {
        _list.Clear();
        _atlas.ForgetWantedPosters();
    }
    _list.BeginCover(pixels.Intersection(screen));
}

void Painter::FillQuad(const std::array<ShadedPoint, 4>& corners) {
    // One visible corner is enough, as the colour fades from it towards the clear ones.
    if (std::ranges::any_of(corners, [](const ShadedPoint& corner) { return corner.color.a > 0; })) {
        const auto at = [&](std::size_t index) {
            return Polygon::Corner{Vec3(corners[index].position, 0), {}, Shade(corners[index].color)};
        };
        Emit({.isShaded = true}, {at(0), at(1), at(2), at(3)});
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, bool isGrey) {
    const Vec2 stretch = rect.size / sprite.GetSize();
    // The direction that is stretched more decides, so the picture has enough pixels for both.
    const float scale = RoundUpScale(std::max(stretch.x, stretch.y)) * _pixelsPerUnit;
    const AtlasRegion& region = _atlas.GetSprite(sprite, scale, isGrey || _isGrey);
    DrawRegion(region, rect, region.uv, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color tint, bool isGrey) {
    const Vec2 low(sprite.GetBorder().left, sprite.GetBorder().bottom);
    const Vec2 high(sprite.GetBorder().right, sprite.GetBorder().top);
    // How far the borders can grow before they meet. Borders of 20 and 20 in a width of 30 leave
    // 0.75, and the smallest value then shrinks all borders alike. The lower bound of 1 avoids
    // dividing by zero.
    const Vec2 room = rect.size / glm::max(low + high, Vec2(1));
    const float scale = std::min({borderScale, room.x, room.y});
    const AtlasRegion& region =
        _atlas.GetSprite(sprite, RoundUpScale(scale) * _pixelsPerUnit, isGrey || _isGrey);
    // The height of the uv is negative, so the borders step up the page just as they step up the
    // rectangle.
    const Vec2 uvPerUnit = region.uv.size / sprite.GetSize();
    const auto uvLines = SliceLines(region.uv, low * uvPerUnit, high * uvPerUnit);
    auto lines = SliceLines(rect, low * scale, high * scale);
    // Lines are snapped before slicing, so neighbouring parts share the same edge and no gap opens
    // between them.
    std::ranges::transform(lines, lines.begin(), [this](Vec2 line) { return Snap(line); });

    const Rect middle = SliceAt(lines, 1, 1);
    // A large plain middle can be filled without a texture and may count as a cover. A clear one
    // is skipped, since `FillRect` returns at once for it.
    const bool fillsMiddle = region.plainMiddle && (IsLarge(middle) || region.plainMiddle->a == 0);
    if (fillsMiddle) {
        FillRect(middle, *region.plainMiddle * tint);
    }
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!fillsMiddle || row != 1 || column != 1) {
                DrawRegion(region, SliceAt(lines, column, row), SliceAt(uvLines, column, row), tint);
            }
        }
    }
}

void Painter::DrawTexture(RenderTexture& texture, const Rect& rect, Color tint) {
    // The uv runs upward here, unlike that of a poster, whose height is negative.
    Emit({.texture = &texture}, Polygon::FromRect(rect, {{0, 0}, {1, 1}}, Shade(tint)));
}

void Painter::DrawGlyph(const Font& font, char32_t character, Vec2 pen, float size, float outline,
                        Color color) {
    const AtlasRegion& region =
        _atlas.GetGlyph(font, character, size * _pixelsPerUnit, outline * _pixelsPerUnit);
    // Only the baseline is snapped. Across, the pen keeps its fraction of a pixel, so the spacing
    // of letters stays even.
    const Vec2 origin(pen.x, Snap(pen).y);
    // The region is measured in pixels, and is brought back to units at the same scale that was
    // used to ask for it.
    DrawRegion(region, {origin + region.offset / _pixelsPerUnit, region.size / _pixelsPerUnit}, region.uv,
               color);
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_snaps) {
        return point;
    }
    const Vec2 pixel = (point + Vec2(_toWorld[3])) * _outputScale + _outputOffset;
    // With an output scale of 2, a point at pixel 100.3 moves by -0.15 units to reach pixel 100.
    return point + (glm::floor(pixel + 0.5f) - pixel) / _outputScale;
}

Vec2 Painter::ToOutput(Vec2 point) const {
    return Vec2(TransformPoint(_toWorld, Vec3(point, 0))) * _outputScale + _outputOffset;
}

Vec4 Painter::Shade(Color color) const {
    const Vec3 rgb =
        _isGrey ? Vec3(glm::dot(Vec3(color.r, color.g, color.b), LUMA)) : Vec3(color.r, color.g, color.b);
    // Scales the colour together with the alpha: white at 0.5 in an item faded to 0.5 gives 0.25
    // in all four channels.
    return Vec4(rgb, 1) * Clamp01(color.a * _alpha);
}

bool Painter::IsLarge(const Rect& rect) const {
    return rect.size.x * rect.size.y * _pixelsPerUnit * _pixelsPerUnit > LARGE_AREA_PIXELS;
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color tint) {
    // A region without size is still waiting for `FetchSprites`, or has nothing to draw. Borders
    // of zero width give empty parts, which are skipped too.
    if (region.size.x > 0 && tint.a > 0 && !rect.IsEmpty()) {
        const CanvasSource source =
            region.poster ? CanvasSource{.texture = region.poster.get()} : CanvasSource{.page = region.page};
        Emit(source, Polygon::FromRect(rect, uv, Shade(tint)));
    }
}

void Painter::Emit(const CanvasSource& source, Polygon polygon) {
    // Cuts are given in the graphic's own space, so they come before the transform; the mask is in
    // the world, so it comes after.
    for (const HalfPlane& cut : _cuts) {
        polygon.Cut(cut);
    }
    for (Polygon::Corner& corner : polygon.GetCorners()) {
        corner.position = TransformPoint(_toWorld, corner.position);
    }
    if (_mask) {
        for (const HalfPlane& side : GetSides(*_mask)) {
            polygon.Cut(side);
        }
    }
    std::array<CanvasVertex, Polygon::MAX_CORNERS> vertices;
    std::ranges::transform(polygon.GetCorners(), vertices.begin(), [this](const Polygon::Corner& corner) {
        return CanvasVertex{corner.position * _outputScale + Vec3(_outputOffset, 0), corner.uv,
                            Pack(corner.color)};
    });
    // A shape that was cut away entirely has fewer than three corners left, and `AddPolygon`
    // ignores it.
    _list.AddPolygon(source, {vertices.data(), polygon.GetCorners().size()});
}

} // namespace tide
