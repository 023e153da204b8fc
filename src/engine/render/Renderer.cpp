#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/passes/Rehearsal.h"
#include "engine/render/passes/SmoothingPass.h"
#include "engine/render/passes/StillWorld.h"
#include "engine/render/passes/WorldPass.h"
#include "engine/scene/Screen.h"

#include <SDL_image.h>

#include <algorithm>
#include <list>
#include <optional>

namespace tide {

namespace {

/// The coarse shadows of what stands still are drawn again less often, when the camera has gone further, and
/// their edges are left hard.
constexpr ShadowDetail COARSE_SHADOWS{.texels = 1024, .slack = 2, .isSoft = false};
constexpr ShadowDetail FINE_SHADOWS{.texels = 1536, .slack = 1};
constexpr std::uint32_t OPAQUE = 0xFF000000;

/// The device's side of a `RenderTexture`.
struct TextureTarget {
    explicit TextureTarget(const std::shared_ptr<RenderTexture>& texture)
        : owner(texture), color(texture->GetWidth(), texture->GetHeight()),
          framebuffer({texture->GetWidth(), texture->GetHeight()}) {
        framebuffer.Attach(GL_COLOR_ATTACHMENT0, color);
        framebuffer.AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
        texture->SetGlTexture(color.GetName());
    }

    ~TextureTarget() {
        if (const auto texture = owner.lock()) {
            texture->SetGlTexture(0);
        }
    }

    std::weak_ptr<RenderTexture> owner;
    gl::Texture color;
    gl::Framebuffer framebuffer;
};

glm::ivec2 GetScreenSize() {
    return {Screen::GetWidth(), Screen::GetHeight()};
}

Rect Inset(const Rect& rect, float margin) {
    return {rect.position + margin, rect.size - 2 * margin};
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::GetWidth(), Screen::GetHeight());
}

} // namespace

/// Everything that lives on the device.
class Renderer::Passes {
public:
    void DrawFrame() {
        FollowQuality();
        std::erase_if(_textureTargets, [](const TextureTarget& target) { return target.owner.expired(); });
        _batcher.Gather();
        // An open window is laid out first, so that the world behind it can be left out. Otherwise the layout
        // waits until the world's pixels are being filled, and so takes no time of its own.
        const Rect lastCover = _covered;
        const bool wasCovered = !_covered.IsEmpty();
        if (wasCovered) {
            _covered = _canvases.PrepareScreen();
        }

        const std::vector<Camera*> cameras = DrawPictures();
        const Rect hole = _covered;
        const bool drewWorld = DrawWorld(cameras, hole);
        if (!wasCovered) {
            _covered = _canvases.PrepareScreen();
        }
        if (drewWorld) {
            KeepWorld(GetMainCamera(cameras), hole, lastCover);
        }
        BindScreen();
        _canvases.DrawScreen();
    }

private:
    void FollowQuality() {
        const ShadowDetail shadows =
            Quality::GetLevel() == Quality::Level::Low ? COARSE_SHADOWS : FINE_SHADOWS;
        if (!_world || _world->GetShadowDetail() != shadows) {
            _world.emplace(shadows);
        }
        if (Quality::GetLevel() != Quality::Level::High ||
            Quality::GetMaximumShaderDetail() < Quality::FINE_SHADER_DETAIL) {
            _smoothing.reset();
        } else if (!_smoothing || _smoothing->GetTarget().GetSize() != GetScreenSize()) {
            _smoothing.emplace(GetScreenSize());
        }
    }

    /// Draws what the cameras with a target texture see, and gives the others, in order.
    std::vector<Camera*> DrawPictures() {
        std::vector<Camera*> cameras = Camera::GetEnabled();
        std::ranges::stable_sort(cameras, {}, &Camera::order);
        for (const Camera* camera : cameras) {
            if (camera->targetTexture) {
                _world->Draw(*camera, _batcher, &GetTarget(camera->targetTexture));
                DrawWorldCanvases(*camera);
            }
        }
        std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
        return cameras;
    }

    [[nodiscard]] static bool HidesScreen(const Rect& covered) {
        const Vec2 screen = Screen::GetSize();
        return glm::all(glm::lessThanEqual(covered.GetMin(), Vec2(0))) &&
               glm::all(glm::greaterThanEqual(covered.GetMax(), screen));
    }

    [[nodiscard]] static const Camera* GetMainCamera(const std::vector<Camera*>& cameras) {
        return cameras.empty() ? nullptr : cameras.front();
    }

    /// Draws the world round the screen canvases' cover afresh, shows it as it was held, or, when none of it
    /// shows, draws a part of it now and then all the same. True when it was drawn afresh.
    bool DrawWorld(const std::vector<Camera*>& cameras, const Rect& hole) {
        const Camera* mainCamera = GetMainCamera(cameras);
        if (HidesScreen(hole)) {
            _stillWorld.Forget();
            if (const std::optional<WorldPart> part = _rehearsal.TakePart(mainCamera)) {
                DrawToScreen(cameras, {}, part);
            }
            return false;
        }
        if (_stillWorld.Show(mainCamera, hole)) {
            return false;
        }
        DrawToScreen(cameras, hole);
        return true;
    }

    /// The world is kept whole, or round a cover that has stood still for a frame: one still moving is not
    /// worth reading back every frame.
    void KeepWorld(const Camera* mainCamera, const Rect& hole, const Rect& lastCover) {
        if (hole.IsEmpty() || hole == lastCover) {
            _stillWorld.Keep(mainCamera, hole, _covered);
        } else {
            _stillWorld.Forget();
        }
    }

    void DrawToScreen(const std::vector<Camera*>& cameras, const Rect& covered,
                      std::optional<WorldPart> only = {}) {
        const gl::Framebuffer* target = _smoothing && !cameras.empty() ? &_smoothing->GetTarget() : nullptr;
        if (cameras.empty() || cameras.front()->backdrop == Backdrop::Nothing) {
            target ? target->Bind() : BindScreen();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Only the smoothing reads pixels next to those it writes.
        const Rect hidden = target ? Inset(covered, SmoothingPass::REACH) : covered;
        for (const Camera* camera : cameras) {
            _world->Draw(*camera, _batcher, target, hidden, only);
        }
        if (target) {
            BindScreen();
            gl::DrawAround(covered, [this] { _smoothing->Draw(); });
        }
        for (const Camera* camera : cameras) {
            DrawWorldCanvases(*camera);
        }
    }

    void DrawWorldCanvases(const Camera& camera) {
        _canvases.DrawWorld(camera.GetViewProjection(), camera.cullingMask);
    }

    const gl::Framebuffer& GetTarget(const std::shared_ptr<RenderTexture>& texture) {
        for (const TextureTarget& target : _textureTargets) {
            if (target.owner.lock() == texture) {
                return target.framebuffer;
            }
        }
        return _textureTargets.emplace_back(texture).framebuffer;
    }

    MeshBatcher _batcher;
    std::optional<WorldPass> _world;
    CanvasPass _canvases;
    Rect _covered; ///< By the screen canvases, as they were last laid out.
    std::optional<SmoothingPass> _smoothing;
    StillWorld _stillWorld;
    Rehearsal _rehearsal;
    std::list<TextureTarget> _textureTargets;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    gl::LetGoOfFilledHelpings();
    gl::GetFrameStats() = {};
    if (Screen::GetWidth() > 0 && Screen::GetHeight() > 0) {
        _passes->DrawFrame();
    }
    _stats = gl::GetFrameStats();
}

void Renderer::Finish() {
    glFinish();
}

Screenshot Renderer::ReadPixels() const {
    Screenshot shot{Screen::GetWidth(), Screen::GetHeight(), {}};
    std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(shot.width * shot.height));
    BindScreen();
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= shot.width) {
        std::transform(rowEnd - shot.width, rowEnd, std::back_inserter(shot.pixels),
                       [](std::uint32_t pixel) { return pixel | OPAQUE; });
    }
    return shot;
}

Color Screenshot::GetPixel(int x, int y) const {
    const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y * width + x));
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, and is only read.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                           width * 4, SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Log::Error("Cannot write the screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace tide
