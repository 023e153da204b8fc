#include "engine/render/passes/StillWorld.h"

#include "engine/render/Quality.h"
#include "engine/scene/Screen.h"

namespace tide {

bool StillWorld::Show(const Camera* camera, const Rect& covered) const {
    if (_covered.IsEmpty() || camera != _camera || covered != _covered ||
        _picture->GetSize() != glm::ivec2(Screen::GetSize()) || Quality::GetLevel() != Quality::Level::Low) {
        return false;
    }
    gl::ForEachStripAround(covered, [this](const Rect& strip) { _picture->CopyToScreen(strip); });
    return true;
}

void StillWorld::Keep(const Camera* camera, const Rect& covered) {
    if (!camera || !IsWorthHolding(covered)) {
        Forget();
        return;
    }
    MakePicture(Screen::GetSize());
    _picture->CopyFromScreen();
    _camera = camera;
    _covered = covered;
}

void StillWorld::Forget() {
    _camera = nullptr;
    _covered = {};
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
    _picture.emplace(size);
    _picture->Attach(GL_COLOR_ATTACHMENT0, *_color);
}

} // namespace tide
