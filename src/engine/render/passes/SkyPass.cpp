/*
 * Draws the sky across the screen, using the inverse view projection; without a usable program it
 * draws nothing.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/render/passes/View.h"

namespace tide {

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
