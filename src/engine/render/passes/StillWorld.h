#pragma once

#include "engine/base/Object.h"
#include "engine/render/gl/ScreenCover.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tide {

class Camera;

/// On low quality, the world behind a window that hides most of the screen is drawn once and then shown
/// still: only a margin of it shows, and the player's eyes are on the window.
class StillWorld {
public:
    /// When the world last kept was drawn by the same camera, round a hole that this cover hides, puts it
    /// back on the screen round the cover and says so.
    bool Show(const Camera* camera, const Rect& covered) const;
    /// Keeps the world just drawn on the screen round `hole` (none when it is whole), if this frame's cover
    /// hides enough of it to be worth holding; otherwise forgets what was kept.
    void Keep(const Camera* camera, const Rect& hole, const Rect& covered);
    void Forget() { _camera = {}; }

private:
    /// At least this much of the screen is hidden.
    static constexpr float LEAST_COVER = 2.0f / 3.0f;

    [[nodiscard]] static bool IsWorthHolding(const Rect& covered);
    void MakePicture(glm::ivec2 size);
    void CopyFromScreen(const Rect& strip);

    gl::Program _program{"picture"};
    gl::ScreenCover _screen;
    std::optional<gl::Texture> _picture;
    glm::ivec2 _pictureSize{};
    /// Of the camera that drew the picture; none when nothing is kept. A handle, since another camera may
    /// take the place of one destroyed.
    ObjectHandle _camera;
    /// Outside it, the picture holds the world.
    Rect _hole;
    std::vector<std::uint32_t> _pixels;
};

} // namespace tide
