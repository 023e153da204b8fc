#include "engine/render/passes/SkyPass.h"

#include "engine/render/passes/View.h"

namespace tide {

SkyPass::SkyPass() {
    const std::array<Vec2, 3> corners{{{-1, -1}, {-1, 3}, {3, -1}}};
    _screen.Upload(corners, std::array<std::uint32_t, 3>{0, 1, 2});
}

void SkyPass::Draw(const View& view) const {
    if (!_program.Use()) {
        return;
    }
    view.Apply(_program);
    _program.Set("uScreenToWorld", Inverse(view.viewProjection));
    _program.Set("uSkyColor", view.skyColor);
    _screen.Draw();
}

} // namespace tide
