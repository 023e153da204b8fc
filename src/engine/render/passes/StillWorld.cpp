#include "engine/render/passes/StillWorld.h"

#include "engine/render/Quality.h"
#include "engine/scene/Screen.h"

namespace tide {

namespace {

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
    if (!_camera || camera != _camera || !IsWorthHolding(covered) || !Contains(covered, _hole) ||
        _picture->GetSize() != glm::ivec2(Screen::GetSize()) || !_program.Use()) {
        return false;
    }
    // Drawn rather than copied: a copy to the screen takes the driver a slow first time.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _picture->GetSize().x, _picture->GetSize().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _color->Bind();
    _program.Set("uPixel", 1.0f / Vec2(_picture->GetSize()));
    gl::DrawAround(covered, [this] { _screen.Draw(); });
    return true;
}

void StillWorld::Keep(const Camera* camera, const Rect& hole, const Rect& covered) {
    Forget();
    if (camera && IsWorthHolding(covered)) {
        MakePicture(Screen::GetSize());
        _picture->CopyFromScreen();
        _camera = camera;
        _hole = hole;
    }
}

bool StillWorld::IsWorthHolding(const Rect& covered) {
    const Vec2 screen = Screen::GetSize();
    return Quality::GetLevel() == Quality::Level::Low &&
           covered.size.x * covered.size.y >= LEAST_COVER * screen.x * screen.y;
}

void StillWorld::MakePicture(glm::ivec2 size) {
    if (_picture && _picture->GetSize() == size) {
        return;
    }
    _picture.reset();
    _color.emplace(size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _picture.emplace(size);
    _picture->Attach(GL_COLOR_ATTACHMENT0, *_color);
}

} // namespace tide
