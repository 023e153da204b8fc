/*
 * Saves the screen's margin round a large cover and later draws it back in place of the world.
 * `Keep` reads the margin into a texture and notes the camera and the hole, and `Show` draws it
 * only while both still fit. `_camera` is the sign that something is kept; forgetting clears it
 * but leaves the texture for reuse.
 */
#include "engine/render/passes/StillWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Screen.h"

namespace tide {

namespace {

Rect Enclose(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.GetMin(), other.GetMin()), glm::max(one.GetMax(), other.GetMax()));
}

/// An empty rectangle lies in any.
bool Contains(const Rect& outer, const Rect& inner) {
    if (inner.IsEmpty()) {
        return true;
    }
    return glm::all(glm::lessThanEqual(outer.GetMin(), inner.GetMin())) &&
           glm::all(glm::greaterThanEqual(outer.GetMax(), inner.GetMax()));
}

} // namespace

bool StillWorld::Show(const Camera* camera, const Rect& covered) const {
    // The new cover must hide the whole hole, since the picture has no world to show there.
    if (_camera.IsNull() || !camera || camera->GetHandle() != _camera || !IsWorthHolding(covered) ||
        !Contains(covered, _hole) || _pictureSize != glm::ivec2(Screen::GetSize()) || !_program.Use()) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _pictureSize.x, _pictureSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _picture->Bind();
    _program.Set("uPixel", 1.0f / Vec2(_pictureSize));
    gl::DrawAround(covered, [this] { _screen.Draw(); });
    return true;
}

/// Only the margin round the cover is kept. It is read back rather than copied on the device, where the
/// driver builds a shader for the copy on its first run.
void StillWorld::Keep(const Camera* camera, const Rect& hole, const Rect& covered) {
    Forget();
    if (camera && IsWorthHolding(covered)) {
        MakePicture(Screen::GetSize());
        gl::ForEachStripAround(covered, [this](const Rect& strip) { CopyFromScreen(strip); });
        _camera = camera->GetHandle();
        // The picture lacks both what was not drawn and what was not copied. A hole over x 100 to
        // 500 and a cover over 200 to 600 make a hole over 100 to 600.
        _hole = hole.IsEmpty() ? covered : Enclose(hole, covered);
    }
}

bool StillWorld::IsWorthHolding(const Rect& covered) {
    const Vec2 screen = Screen::GetSize();
    return Quality::GetLevel() == Quality::Level::Low &&
           covered.size.x * covered.size.y >= LEAST_COVER * screen.x * screen.y;
}

void StillWorld::MakePicture(glm::ivec2 size) {
    if (_picture && _pictureSize == size) {
        return;
    }
    _picture.emplace(size.x, size.y);
    _pictureSize = size;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void StillWorld::CopyFromScreen(const Rect& strip) {
    const glm::ivec2 min(glm::round(strip.GetMin()));
    // Rounding the edges rather than the size lets neighbouring strips meet: 10.4 to 20.6 becomes
    // 10 to 21, which is 11 pixels, where a rounded size would give 10.
    const glm::ivec2 size(glm::round(strip.GetMax()) - glm::round(strip.GetMin()));
    _pixels.resize(static_cast<std::size_t>(size.x * size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    _picture->Upload(min.x, min.y, size.x, size.y, _pixels.data());
}

} // namespace tide
