#pragma once

#include "engine/render/gl/Framebuffer.h"

#include <optional>

namespace tide {

class Camera;

/// On low quality, the world behind a window that hides most of the screen is drawn once and then shown
/// still: only a margin of it shows, and the player's eyes are on the window.
class StillWorld {
public:
    /// When the world last kept was drawn by the same camera behind the same cover, puts it back on the
    /// screen around the cover and says so.
    bool Show(const Camera* camera, const Rect& covered) const;
    /// Keeps the world just drawn on the screen, if the cover hides enough of it to be worth holding.
    void Keep(const Camera* camera, const Rect& covered);
    void Forget();

private:
    /// At least this much of the screen is hidden.
    static constexpr float LEAST_COVER = 2.0f / 3.0f;

    [[nodiscard]] static bool IsWorthHolding(const Rect& covered);
    void MakePicture(glm::ivec2 size);

    std::optional<gl::Texture> _color;
    std::optional<gl::Framebuffer> _picture;
    const Camera* _camera = nullptr;
    Rect _covered;
};

} // namespace tide
