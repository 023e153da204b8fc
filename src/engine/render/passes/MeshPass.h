#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tide {

class Camera;
class MeshBatch;
class MeshBatcher;
class SceneNode;
struct View;

/// Draws the batches that a camera sees, each with its material's shader.
class MeshPass {
public:
    /// The stencil value of a pixel that shows what is seen through the rest, as itself or as its shape: what
    /// is drawn after the meshes leaves it showing.
    static constexpr GLint SHAPE_SHOWN = 1;
    /// The stencil bit of a pixel where a ghost, hidden, is drawn through what hides it.
    static constexpr GLuint GHOST_BEHIND = 2;

    /// Sorts the batches that the camera sees, for both draws that follow.
    void Prepare(const View& view, const MeshBatcher& batcher);
    /// Nearest first, but what shows through the rest last. Expects the shadow map on texture unit 0.
    void DrawOpaque(const View& view);
    /// The outlines, then farthest first the batches that `DrawOpaque` leaves. Expects blending on and depth
    /// writes off.
    void DrawTranslucent(const View& view);

private:
    /// The lowest point drawn of each figure on the layers, from all its batches, seen or not.
    void FindFeet(const MeshBatcher& batcher, LayerMask layers);
    /// Where the figure seen as itself through what stands before it is drawn, if the camera names one and it
    /// is drawn.
    void FindClearedFigure(const View& view);
    /// The opaque batches and signs that the sieve round the cleared figure may thin.
    void FindThinned(const View& view);
    void DrawUnthinnedAwayFromFigures(const View& view) const;
    /// Lets the program thin what stands before the cleared figure round it, or thin nothing.
    void SetClearing(const gl::Program& program, const View& view, bool isOn) const;
    /// The lowest foot among the figures that the batch draws.
    [[nodiscard]] float GetFootOf(const MeshBatch& batch, LayerMask layers) const;
    /// Whether the batch draws the figure that the camera sees as itself through what stands before it.
    [[nodiscard]] static bool IsOfClearedFigure(const MeshBatch& batch, const Camera& camera);
    static void MarkShown();
    static void StopMarking();
    void DrawLit(const View& view, MeshBatch& batch) const;
    /// Of the figures that the batches draw.
    void DrawHiddenShapes(const View& view, std::span<MeshBatch* const> figures);
    void DrawSeenThrough(const View& view);
    void DrawSigns(const View& view);
    void DrawOutlines(const View& view) const;
    void DrawOutline(const View& view, MeshBatch& batch) const;
    void DrawGhost(const View& view, MeshBatch& batch);
    void DrawGhostBehind(const View& view, MeshBatch& batch) const;
    void DrawFlat(const View& view, MeshBatch& batch);

    gl::Program _lit{"lit"};
    gl::Program _outline{"outline"};
    gl::Program _ghost{"tinted", "#define GHOST"};
    gl::Program _shape{"tinted", "#define GHOST\n#define SHAPE"};
    gl::Program _unlit{"tinted"};
    gl::Program _tiles{"tinted", "#define TILES"};
    std::vector<MeshBatch*> _opaque;
    std::vector<MeshBatch*> _seenThrough; ///< Opaque too, on the camera's `seenThroughMask`.
    std::vector<MeshBatch*> _signs;       ///< Opaque too, drawn after the shapes of hidden figures.
    std::vector<MeshBatch*> _translucent;
    std::unordered_map<const SceneNode*, float> _feet;
    std::optional<Bounds> _clearedFigure;
    std::vector<MeshBatch*> _thinned; ///< Of `_opaque` and `_signs`.
};

} // namespace tide
