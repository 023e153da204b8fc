#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/drawing/Polygon.h"

#include <optional>

namespace tide {

class Font;
class SceneNode;
class Sprite;
struct AtlasRegion;

/// What a graphic draws with. It takes shapes in the graphic's own space, and places, fades and masks them.
class Painter {
public:
    struct ShadedPoint {
        Vec2 position;
        Color color;
    };

    Painter(DrawList& list, Atlas& atlas, const Canvas& canvas);

    /// Has the item's graphic paint itself.
    void Paint(const CanvasItem& item);

    /// Keeps only what lies in all of these, at most four, for the rest of the graphic.
    void SetCuts(std::initializer_list<HalfPlane> cuts) { _cuts = cuts; }
    void KeepWithin(const Rect& rect);

    void FillRect(const Rect& rect, Color color);
    /// A convex shape whose colour runs from corner to corner.
    void FillQuad(const std::array<ShadedPoint, 4>& corners);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, bool isGrey = false);
    void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, Color tint, bool isGrey);
    void DrawTexture(RenderTexture& texture, const Rect& rect, Color tint);
    /// `pen` is on the baseline; `outline` thickens the character on every side.
    void DrawGlyph(const Font& font, char32_t character, Vec2 pen, float size, float outline, Color color);

private:
    void FollowNode(const SceneNode& node);
    /// Moves a point to the nearest corner between screen pixels, where that makes the drawing sharper.
    [[nodiscard]] Vec2 Snap(Vec2 point) const;
    [[nodiscard]] Vec2 ToOutput(Vec2 point) const;
    [[nodiscard]] Vec4 Shade(Color color) const;
    [[nodiscard]] bool IsLarge(const Rect& rect) const;

    /// Notes that the next shape hides all behind this area of the screen.
    void Cover(const Rect& area);
    void DrawRegion(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color tint);
    void Emit(const CanvasSource& source, Polygon polygon);

    DrawList& _list;
    Atlas& _atlas;
    bool _isOnScreen;
    float _canvasScale;     ///< World units for each unit of the canvas.
    float _outputScale = 1; ///< With the offset, leads from the world to the list's space.
    Vec2 _outputOffset;

    // Of the graphic in hand.
    Mat4 _toWorld;
    float _pixelsPerUnit = 1;
    bool _isUpright = false; ///< On the screen, and not turned.
    bool _snaps = false;
    float _alpha = 1;
    bool _isGrey = false; ///< Whatever the graphic asks.
    std::optional<Rect> _mask;
    std::vector<HalfPlane> _cuts;
};

} // namespace tide
