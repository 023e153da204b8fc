#pragma once

#include "engine/base/Geometry.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tide {

class Atlas;
class Canvas;
class RenderTexture;

struct CanvasVertex {
    Vec3 position; ///< In the world, or in pixels for the screen.
    Vec2 uv;
    std::uint32_t color = 0; ///< With its alpha multiplied in.
};

/// What triangles are coloured from, besides their vertices. The default is nothing.
struct CanvasSource {
    static constexpr int NO_PAGE = -1;

    int page = NO_PAGE;
    RenderTexture* texture = nullptr;
    /// For a shape without a picture whose colour runs from corner to corner. Others take the colour of
    /// their last corner.
    bool isShaded = false;

    bool operator==(const CanvasSource&) const = default;

    [[nodiscard]] bool IsPlain() const { return page == NO_PAGE && !texture; }
};

/// A run of triangles for one draw call.
struct CanvasBatch {
    CanvasSource source;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// On the screen: the largest rectangle of whole pixels that later batches paint over entirely.
    Rect covered;
};

/// The triangles of the canvases, back to front, in as few batches as their order allows. Needs no GL.
class DrawList {
public:
    // Each replaces what the list held.

    void BuildScreen(Atlas& atlas);
    void BuildWorld(Atlas& atlas, LayerMask layers);

    void Clear();
    /// `corners` go round a convex shape.
    void AddPolygon(const CanvasSource& source, std::span<const CanvasVertex> corners);
    /// Notes that the next polygon is a plain one that hides all behind these whole pixels.
    void BeginCover(const Rect& pixels);
    /// The largest rectangle of whole pixels in which nothing shows from behind the canvases.
    [[nodiscard]] const Rect& GetCover() const { return _cover; }
    /// The atlas page from which a plain shape can be drawn without starting a batch, if any.
    [[nodiscard]] int GetOpenPage() const;

    [[nodiscard]] const std::vector<CanvasVertex>& GetVertices() const { return _vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& GetIndices() const { return _indices; }
    [[nodiscard]] const std::vector<CanvasBatch>& GetBatches() const { return _batches; }

private:
    void Build(std::span<Canvas* const> canvases, Atlas& atlas);
    void AddCanvas(const Canvas& canvas, Atlas& atlas);

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    Rect _cover;
    std::vector<CanvasItem> _items; ///< Of the canvas in hand, kept for its memory.
};

} // namespace tide
