/*
 * Turns canvas draw lists into OpenGL draws. The lists are built against a shared atlas, whose new
 * pictures are copied to textures before any batch that may use them is drawn. World canvases are
 * built and drawn in one go, while screen canvases are laid out by `PrepareScreen` and drawn later
 * by `DrawScreen`, so the two must be called in that order.
 */
#include "engine/render/CanvasPass.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Screen.h"

#include <cstddef>

namespace tide {

// The poster owns the pixels and the render texture is only given their name. Holding the owner
// weakly lets `UploadPages` notice when it is gone and free them.
CanvasPass::Poster::Poster(const std::shared_ptr<RenderTexture>& texture, const Picture& picture)
    : owner(texture), pixels(picture.GetWidth(), picture.GetHeight()) {
    pixels.Upload(0, 0, picture.GetWidth(), picture.GetHeight(), picture.GetPixels().data());
    texture->SetGlTexture(pixels.GetName());
}

CanvasPass::CanvasPass()
    : _geometry(sizeof(CanvasVertex), {{3, GL_FLOAT, offsetof(CanvasVertex, position)},
                                       {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)}}),
      _plain("canvas"), _shaded("canvas", "#define SHADED\n"), _textured("canvas", "#define TEXTURED\n") {}

void CanvasPass::DrawWorld(const Mat4& viewProjection, LayerMask layers) {
    _worldList.BuildWorld(_atlas, layers);
    Submit(_worldList, viewProjection);
}

Rect CanvasPass::PrepareScreen() {
    _screenList.BuildScreen(_atlas);
    UploadPages();
    return _screenList.GetCover();
}

void CanvasPass::DrawScreen() {
    // Maps pixels to clip space from -1 to 1 and flattens depth to 0: on a screen 800 wide, x =
    // 200 lands at -0.5.
    Submit(_screenList, ComposeMatrix({-1, -1, 0}, {}, Vec3(2.0f / Screen::GetSize(), 0)));
    // Comes after the draw, because the screen list was built against the atlas as it stood.
    _atlas.Tidy();
}

void CanvasPass::Submit(const DrawList& list, const Mat4& toClipSpace) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (!list.GetBatches().empty()) {
        UploadPages();
        _geometry.Upload(list.GetVertices(), list.GetIndices());
    }
    glEnable(GL_BLEND);
    // Source colours are added unscaled, so they must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasBatch& batch : list.GetBatches()) {
        if (Select(batch.source, toClipSpace)) {
            // A plain batch is a few large shapes, which are worth drawing in strips round their cover.
            gl::DrawAround(batch.source == CanvasSource{} ? batch.covered : Rect{},
                           [&] { _geometry.Draw(batch.firstIndex, batch.indexCount); });
        }
    }
    glDisable(GL_BLEND);
}

void CanvasPass::UploadPages() {
    // Pages are added first, since the uploads below index into `_pages`.
    while (std::ssize(_pages) < _atlas.GetPageCount()) {
        _pages.emplace_back(Atlas::PAGE_SIZE, Atlas::PAGE_SIZE);
    }
    std::erase_if(_posters, [](const Poster& poster) { return poster.owner.expired(); });
    for (const auto& [page, x, y, picture, poster] : _atlas.TakeUploads()) {
        if (poster) {
            _posters.emplace_back(poster, picture);
        } else {
            _pages[page].Upload(x, y, picture.GetWidth(), picture.GetHeight(), picture.GetPixels().data());
        }
    }
}

bool CanvasPass::Select(const CanvasSource& source, const Mat4& toClipSpace) const {
    const bool isPlain = source.IsPlain();
    // A texture takes precedence over shading: a source that is not plain uses `_textured` even if
    // it is marked as shaded.
    const gl::Program& program = !isPlain ? _textured : source.isShaded ? _shaded : _plain;
    // A render texture with no device texture yet has nothing to show, so its batch is skipped.
    const bool isUndrawn = source.texture && source.texture->GetGlTexture() == 0;
    if (isUndrawn || !program.Use()) {
        return false;
    }
    program.Set("toClipSpace", toClipSpace);
    if (!isPlain) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D,
                      source.texture ? source.texture->GetGlTexture() : _pages[source.page].GetName());
    }
    return true;
}

} // namespace tide
