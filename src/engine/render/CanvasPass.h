#pragma once

#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/Gl.h"

#include <deque>
#include <list>

namespace tide {

/// Draws the canvases into the bound framebuffer and viewport, over whatever is there and with no regard to
/// depth. It leaves depth testing, culling and blending switched off.
class CanvasPass {
public:
    CanvasPass();

    /// The world canvases that stand on the layers.
    void DrawWorld(const Mat4& viewProjection, LayerMask layers);
    /// Lays out the screen canvases, once a frame. Gives the pixels that they will hide; see
    /// `DrawList::GetCover`.
    Rect PrepareScreen();
    /// What `PrepareScreen` laid out, last in a frame.
    void DrawScreen();

private:
    /// The device's side of one of the atlas's posters.
    struct Poster {
        Poster(const std::shared_ptr<RenderTexture>& texture, const Picture& picture);

        std::weak_ptr<RenderTexture> owner;
        gl::Texture pixels;
    };

    void Submit(const DrawList& list, const Mat4& toClipSpace);
    void UploadPages();
    /// False when there is nothing to draw the source with.
    [[nodiscard]] bool Select(const CanvasSource& source, const Mat4& toClipSpace) const;

    Atlas _atlas;
    DrawList _worldList;
    DrawList _screenList;
    std::deque<gl::Texture> _pages;
    std::list<Poster> _posters;
    gl::Geometry _geometry;
    gl::Program _plain;
    gl::Program _shaded;
    gl::Program _textured;
};

} // namespace tide
