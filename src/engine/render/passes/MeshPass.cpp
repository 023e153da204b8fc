#include "engine/render/passes/MeshPass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/View.h"
#include "engine/scene/SceneNode.h"

#include <algorithm>
#include <limits>
#include <span>

namespace tide {

namespace {

constexpr float DEFAULT_OUTLINE_WIDTH = 0.05f; // Units.
/// How much of its tint a ghost keeps where something hides it.
constexpr float GHOST_BEHIND_STRENGTH = 0.4f;

const Material& MaterialOf(const MeshBatch& batch) {
    return *batch.GetKey().material;
}

Shader ShaderOf(const MeshBatch& batch, const View& view) {
    return view.camera.replacementShader.value_or(MaterialOf(batch).GetShader());
}

bool UseTinted(const gl::Program& program, const View& view, const MeshBatch& batch) {
    if (!program.Use()) {
        return false;
    }
    view.Apply(program);
    program.Set("uTint", MaterialOf(batch).GetColor(property::TINT_COLOR));
    return true;
}

/// The topmost node above it, itself included, that stands on one of the layers: the figure that it is part
/// of, as the hero is with all that he wears and holds.
const SceneNode& FigureOf(const SceneNode& node, LayerMask layers) {
    const SceneNode* figure = &node;
    for (const SceneNode* above = node.GetParent(); above && MaskHasLayer(layers, above->GetLayer());
         above = above->GetParent()) {
        figure = above;
    }
    return *figure;
}

/// Half the width and height of the box as seen from the eye, across the screen and up it: how far its
/// corners reach from its middle, so that what the figure holds out, or his feet, count as much as his
/// middle.
Vec2 HalfSeen(const Bounds& box, Vec3 eye, Vec3 across) {
    const Vec3 sight = Normalized(box.center - eye);
    const Vec3 up = Normalized(Cross(sight, across));
    const Vec3 half = box.size * 0.5f;
    const auto reach = [half](Vec3 way) {
        return std::abs(half.x * way.x) + std::abs(half.y * way.y) + std::abs(half.z * way.z);
    };
    return {reach(across), reach(up)};
}

bool Overlap(const Bounds& one, const Bounds& other) {
    return glm::all(glm::lessThanEqual(one.GetMin(), other.GetMax())) &&
           glm::all(glm::lessThanEqual(other.GetMin(), one.GetMax()));
}

} // namespace

void MeshPass::Prepare(const View& view, const MeshBatcher& batcher) {
    _opaque.clear();
    _seenThrough.clear();
    _signs.clear();
    _translucent.clear();
    for (MeshBatch* batch : batcher.GetBatches()) {
        const int layer = batch->GetKey().layer;
        if (!MaskHasLayer(view.camera.cullingMask, layer) || !view.sight.MayShow(batch->GetBounds())) {
            continue;
        }
        const Shader shader = ShaderOf(*batch, view);
        if (shader != Shader::Lit && shader != Shader::Outlined) {
            _translucent.push_back(batch);
        } else if (shader == Shader::Lit && MaskHasLayer(view.camera.seenThroughMask, layer)) {
            _seenThrough.push_back(batch);
        } else if (shader == Shader::Lit && MaterialOf(*batch).GetFloat(property::IS_SIGN) != 0) {
            _signs.push_back(batch);
        } else {
            _opaque.push_back(batch);
        }
    }
    const auto distanceTo = [eye = view.camera.GetNode().GetPosition()](const MeshBatch* batch) {
        return SqrLength(batch->GetBounds().center - eye);
    };
    FindFeet(batcher, view.camera.seenThroughMask);
    FindClearedFigure(view);
    FindThinned(view);
    std::ranges::stable_sort(_opaque, std::less(), distanceTo);
    std::ranges::stable_sort(_translucent, std::greater(), distanceTo);
}

void MeshPass::FindFeet(const MeshBatcher& batcher, LayerMask layers) {
    _feet.clear();
    if (_seenThrough.empty()) {
        return;
    }
    for (const MeshBatch* batch : batcher.GetBatches()) {
        if (!MaskHasLayer(layers, batch->GetKey().layer)) {
            continue;
        }
        for (const MeshRenderer* member : batch->GetMembers()) {
            const float lowest = member->GetBounds().GetMin().y;
            float& foot = _feet.try_emplace(&FigureOf(member->GetNode(), layers), lowest).first->second;
            foot = std::min(foot, lowest);
        }
    }
}

void MeshPass::FindClearedFigure(const View& view) {
    _clearedFigure.reset();
    const Camera& camera = view.camera;
    if (camera.clearedTag.empty() || camera.clearingReach <= 0) {
        return;
    }
    for (const MeshBatch* batch : _seenThrough) {
        for (const MeshRenderer* member : batch->GetMembers()) {
            if (FigureOf(member->GetNode(), camera.seenThroughMask).GetTag() != camera.clearedTag) {
                continue;
            }
            if (_clearedFigure) {
                _clearedFigure->Encapsulate(member->GetBounds());
            } else {
                _clearedFigure = member->GetBounds();
            }
        }
    }
}

/// What the sieve may reach: the room between the eye and the cleared figure's box as seen, with the fade
/// round it, over the figure's floor.
void MeshPass::FindThinned(const View& view) {
    _thinned.clear();
    if (!_clearedFigure) {
        return;
    }
    const Camera& camera = view.camera;
    const Vec3 eye = camera.GetNode().GetPosition();
    const Vec3 across = camera.GetNode().GetRight();
    const Vec3 up = Normalized(Cross(Normalized(_clearedFigure->center - eye), across));
    const Vec2 half = HalfSeen(*_clearedFigure, eye, across) + camera.clearingReach;
    Bounds reach{eye, {}};
    for (const float side : {-1.0f, 1.0f}) {
        for (const float height : {-1.0f, 1.0f}) {
            reach.Encapsulate(_clearedFigure->center + across * (side * half.x) + up * (height * half.y));
        }
    }
    const float floor = _clearedFigure->GetMin().y + camera.seenThroughMarginHeight;
    for (const auto* batches : {&_opaque, &_signs}) {
        for (MeshBatch* batch : *batches) {
            if (batch->GetBounds().GetMax().y >= floor && Overlap(batch->GetBounds(), reach)) {
                _thinned.push_back(batch);
            }
        }
    }
}

void MeshPass::SetClearing(const gl::Program& program, const View& view, bool isOn) const {
    const Bounds figure = _clearedFigure.value_or(Bounds{});
    const Camera& camera = view.camera;
    const Vec3 across = camera.GetNode().GetRight();
    const Vec2 half =
        isOn && _clearedFigure ? HalfSeen(figure, camera.GetNode().GetPosition(), across) : Vec2();
    program.Set("uClearing", figure.center);
    program.Set("uClearingHalf", half);
    program.Set("uClearingFade", camera.clearingReach);
    program.Set("uClearingAcross", across);
    program.Set("uClearingFloor", figure.GetMin().y + camera.seenThroughMarginHeight);
}

float MeshPass::GetFootOf(const MeshBatch& batch, LayerMask layers) const {
    float foot = std::numeric_limits<float>::max();
    for (const MeshRenderer* member : batch.GetMembers()) {
        if (const auto entry = _feet.find(&FigureOf(member->GetNode(), layers)); entry != _feet.end()) {
            foot = std::min(foot, entry->second);
        }
    }
    return foot == std::numeric_limits<float>::max() ? batch.GetBounds().GetMin().y : foot;
}

void MeshPass::DrawOpaque(const View& view) {
    if (!_opaque.empty() && _lit.Use()) {
        view.Apply(_lit);
        SetClearing(_lit, view, true);
        for (MeshBatch* batch : _opaque) {
            DrawLit(view, *batch);
        }
    }
    // A sign shows over the shapes of the figures behind it, as a mark over a carcass, but the cleared
    // figure's shape over a sign before him: he is seen wherever he stands, by a marked chest or on his own
    // bag.
    const auto cleared = std::ranges::stable_partition(_seenThrough, [this, &view](const MeshBatch* batch) {
        return !IsOfClearedFigure(*batch, view.camera);
    });
    const std::span<MeshBatch* const> others(_seenThrough.begin(), cleared.begin());
    DrawHiddenShapes(view, others);
    DrawSigns(view);
    DrawHiddenShapes(view, {cleared.begin(), cleared.end()});
    if (!_seenThrough.empty()) {
        DrawSeenThrough(view);
    }
    DrawUnthinnedAwayFromFigures(view);
}

/// The sieve round the cleared figure covers his box as seen, and more: what it thinned where no figure shows
/// through, as a wall beside him whose holes show the dark behind it, or a mark over the chest before him, is
/// drawn whole again. Only what stands before him, and before what he holds, stays thinned.
void MeshPass::DrawUnthinnedAwayFromFigures(const View& view) const {
    if (_thinned.empty() || !_lit.Use()) {
        return;
    }
    view.Apply(_lit);
    SetClearing(_lit, view, false);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, SHAPE_SHOWN, 0xFF);
    for (MeshBatch* batch : _thinned) {
        DrawLit(view, *batch);
    }
    glDisable(GL_STENCIL_TEST);
}

bool MeshPass::IsOfClearedFigure(const MeshBatch& batch, const Camera& camera) {
    return !camera.clearedTag.empty() &&
           std::ranges::any_of(batch.GetMembers(), [&camera](const auto* member) {
               return FigureOf(member->GetNode(), camera.seenThroughMask).GetTag() == camera.clearedTag;
           });
}

/// The shapes of hidden figures are drawn wherever anything nearer hides them, a mark hung in front of them
/// too: drawn after them, a sign covers them where it is nearer, as any opaque thing covers what lies behind
/// it.
void MeshPass::DrawSigns(const View& view) {
    if (_signs.empty() || !_lit.Use()) {
        return;
    }
    view.Apply(_lit);
    SetClearing(_lit, view, true);
    for (MeshBatch* batch : _signs) {
        DrawLit(view, *batch);
    }
}

void MeshPass::DrawSeenThrough(const View& view) {
    if (_lit.Use()) {
        view.Apply(_lit);
        SetClearing(_lit, view, false);
        MarkShown();
        for (MeshBatch* batch : _seenThrough) {
            DrawLit(view, *batch);
        }
        StopMarking();
    }
}

/// Whatever is drawn from now on marks its pixels in the stencil.
void MeshPass::MarkShown() {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, SHAPE_SHOWN, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void MeshPass::StopMarking() {
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
}

/// Only where something else is nearer by the camera's margin, and before the batches themselves, so that
/// their own surfaces hide none of them. The shape is solid: where it overlaps itself it does not grow
/// darker. It is filled first, then a swollen copy draws the rim round it wherever it is not filled, so that
/// the rim runs round the whole figure and not round each of its parts: against a pale thing the rim shows
/// him, against a dark one the fill. Its pixels are marked in the stencil, as are those where the batches
/// show as they are, so that the outlines drawn later leave all of them showing.
void MeshPass::DrawHiddenShapes(const View& view, std::span<MeshBatch* const> figures) {
    if (figures.empty() || !_shape.Use()) {
        return;
    }
    view.Apply(_shape);
    _shape.Set("uNearer", view.camera.seenThroughMargin);
    _shape.Set("uNearerHeight", view.camera.seenThroughMarginHeight);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    MarkShown();
    _shape.Set("uTint", view.camera.seenThroughColor);
    _shape.Set("uSwelling", 0.0f);
    for (MeshBatch* batch : figures) {
        _shape.Set("uFoot", GetFootOf(*batch, view.camera.seenThroughMask));
        batch->GetSurface().DrawSeen(view.sight);
    }
    glStencilFunc(GL_NOTEQUAL, SHAPE_SHOWN, 0xFF);
    _shape.Set("uTint", view.camera.seenThroughRimColor);
    _shape.Set("uSwelling", view.camera.seenThroughRimWidth);
    for (MeshBatch* batch : figures) {
        _shape.Set("uFoot", GetFootOf(*batch, view.camera.seenThroughMask));
        batch->GetHull().DrawSeen(view.sight);
    }
    StopMarking();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

void MeshPass::DrawLit(const View& view, MeshBatch& batch) const {
    _lit.Set("uTint", MaterialOf(batch).GetColor(property::TINT_COLOR));
    _lit.Set("uGrayscale", MaterialOf(batch).GetFloat(property::GRAYSCALE_AMOUNT));
    batch.GetSurface().DrawSeen(view.sight);
}

/// A swollen copy in the line's colour, and the model over it again: the line runs round the whole, on deck
/// and water too, and not round each part.
void MeshPass::DrawOutline(const View& view, MeshBatch& batch) const {
    if (_outline.Use()) {
        view.Apply(_outline);
        _outline.Set("uColor", MaterialOf(batch).GetColor(property::OUTLINE_COLOR));
        _outline.Set("uWidth", MaterialOf(batch).GetFloat(property::OUTLINE_WIDTH, DEFAULT_OUTLINE_WIDTH));
        batch.GetHull().DrawAll();
    }
    if (_lit.Use()) {
        DrawLit(view, batch);
    }
}

/// An outline covers its model and draws it again, but not over what is seen through the rest, nor over its
/// shape: the line round a thing that the hero stands right behind would otherwise cross him wherever the
/// thing hides him by less than its width. Where he shows through the model's holes, so he does through its
/// outline, which is left whole everywhere else: what his hand would use lets him be seen as much as anything
/// else.
void MeshPass::DrawOutlines(const View& view) const {
    for (const gl::Program* program : {&_outline, &_lit}) {
        if (program->Use()) {
            view.Apply(*program);
            SetClearing(*program, view, false);
        }
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, SHAPE_SHOWN, 0xFF);
    for (MeshBatch* batch : _opaque) {
        if (ShaderOf(*batch, view) == Shader::Outlined) {
            DrawOutline(view, *batch);
        }
    }
    glDisable(GL_STENCIL_TEST);
}

/// A marker, a zone or a beam passes behind the figures seen through the rest, as the world's particles do:
/// the ring round a creature that rears at the hero, or the circle he stands in, never lies over him.
void MeshPass::DrawTranslucent(const View& view) {
    DrawOutlines(view);
    for (MeshBatch* batch : _translucent) {
        if (ShaderOf(*batch, view) == Shader::Ghost) {
            DrawGhost(view, *batch);
        } else {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_NOTEQUAL, SHAPE_SHOWN, SHAPE_SHOWN);
            DrawFlat(view, *batch);
            glDisable(GL_STENCIL_TEST);
        }
    }
}

/// Depth goes first, so that only the nearest surface is blended. What stands before the ghost, as a chest
/// that a piece is dragged onto, lets it show through, fainter.
void MeshPass::DrawGhost(const View& view, MeshBatch& batch) {
    if (!UseTinted(_ghost, view, batch)) {
        return;
    }
    glEnable(GL_CULL_FACE);
    DrawGhostBehind(view, batch);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    batch.GetSurface().DrawSeen(view.sight);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    batch.GetSurface().DrawSeen(view.sight);
    glDisable(GL_CULL_FACE);
}

/// Only where something nearer hides it, and once a pixel, however often it lies behind itself there.
void MeshPass::DrawGhostBehind(const View& view, MeshBatch& batch) const {
    const Color tint = MaterialOf(batch).GetColor(property::TINT_COLOR);
    _ghost.Set("uTint", tint.WithAlpha(tint.a * GHOST_BEHIND_STRENGTH));
    glEnable(GL_STENCIL_TEST);
    glStencilMask(GHOST_BEHIND);
    glStencilFunc(GL_NOTEQUAL, GHOST_BEHIND, GHOST_BEHIND);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    batch.GetSurface().DrawSeen(view.sight);
    glDepthFunc(GL_LEQUAL);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    _ghost.Set("uTint", tint);
}

void MeshPass::DrawFlat(const View& view, MeshBatch& batch) {
    const bool isTiled = ShaderOf(batch, view) == Shader::Tiles;
    if (!UseTinted(isTiled ? _tiles : _unlit, view, batch)) {
        return;
    }
    if (isTiled) {
        _tiles.Set("uWorldToLocal", Inverse(batch.GetFirstMember().GetNode().GetWorldMatrix()));
        _tiles.Set("uTiles", MaterialOf(batch).GetTextureScale(property::BASE_TEXTURE));
    }
    batch.GetSurface().DrawAll();
}

} // namespace tide
