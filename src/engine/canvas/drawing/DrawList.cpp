/*
 * Collects the polygons of the chosen canvases into shared vertices and indices, cut into batches
 * wherever the source changes. For each canvas a `Painter` walks the visible items and calls back
 * into `AddPolygon` and `BeginCover`. The whole walk is repeated as long as the atlas had sprites
 * to fetch, because regions were empty the first time.
 */
#include "engine/canvas/drawing/DrawList.h"

#include "engine/base/Guard.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/Painter.h"

namespace tide {

namespace {

/// A text may reach this many units out of its rectangle.
constexpr float OVERHANG = 64;

bool IsHidden(const CanvasItem& item) {
    // Without a clip, the alpha alone decides.
    if (item.alpha <= 0 || !item.clip) {
        return item.alpha <= 0;
    }
    const Rect area = item.graphic->GetRectTransform().GetWorldRect();
    return item.clip->IsEmpty() ||
           !item.clip->Overlaps(Rect::FromCorners(area.GetMin() - OVERHANG, area.GetMax() + OVERHANG));
}

void KeepLarger(Rect& kept, const Rect& other) {
    if (other.size.x * other.size.y > kept.size.x * kept.size.y) {
        kept = other;
    }
}

} // namespace

void DrawList::BuildScreen(Atlas& atlas) {
    std::vector<Canvas*> canvases = Canvas::GetDrawOrder();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsOnScreen(); });
    Build(canvases, atlas);
}

void DrawList::BuildWorld(Atlas& atlas, LayerMask layers) {
    std::vector<Canvas*> canvases = Canvas::GetDrawOrder();
    std::erase_if(canvases, [layers](const Canvas* canvas) {
        return canvas->IsOnScreen() || !MaskHasLayer(layers, canvas->GetNode().GetLayer());
    });
    Build(canvases, atlas);
}

/// A frame that shows new sprites is painted twice: once to learn which they are.
void DrawList::Build(std::span<Canvas* const> canvases, Atlas& atlas) {
    do {
        Clear();
        for (const Canvas* canvas : canvases) {
            AddCanvas(*canvas, atlas);
        }
    } while (atlas.FetchSprites());
}

void DrawList::AddPolygon(const CanvasSource& source, std::span<const CanvasVertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    // Only the last batch can be extended, since joining an earlier one would change what is
    // painted over what.
    if (_batches.empty() || _batches.back().source != source) {
        _batches.push_back({source, static_cast<std::uint32_t>(_indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t corner = first + 2; corner < _vertices.size(); ++corner) {
        _indices.insert(_indices.end(), {first, corner - 1, corner});
        _batches.back().indexCount += 3;
    }
}

void DrawList::BeginCover(const Rect& pixels) {
    if (pixels.IsEmpty()) {
        return;
    }
    KeepLarger(_cover, pixels);
    for (CanvasBatch& earlier : _batches) {
        KeepLarger(earlier.covered, pixels);
    }
    // The covering polygon needs a batch of its own. If it joined an earlier plain one, it would
    // lie in a batch marked as covered by itself.
    _batches.push_back({.firstIndex = static_cast<std::uint32_t>(_indices.size())});
}

int DrawList::GetOpenPage() const {
    return _batches.empty() ? CanvasSource::NO_PAGE : _batches.back().source.page;
}

// Leaves `_items` alone, because `Painter::Cover` may call this while `AddCanvas` is still walking
// through them.
void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _cover = {};
}

void DrawList::AddCanvas(const Canvas& canvas, Atlas& atlas) {
    _items.clear();
    canvas.CollectItems(_items);
    Painter painter(*this, atlas, canvas);
    for (const CanvasItem& item : _items) {
        if (!IsHidden(item)) {
            Guard([&] { painter.Paint(item); }, [&] { return item.graphic->GetNode().GetPath(); });
        }
    }
}

} // namespace tide
