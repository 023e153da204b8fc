#pragma once

#include "engine/base/Object.h"
#include "engine/render/passes/WorldPass.h"

namespace tide {

/// While a cover hides the whole screen, the world behind it is drawn all the same, part by part, a part a
/// frame: a software driver builds each shader the first time it is drawn with, and would otherwise build
/// them all in the one frame in which the cover lifts. The first frames under a camera are left alone, since
/// they start its scene.
class Rehearsal {
public:
    /// The part of the camera's world to draw this frame, if any.
    [[nodiscard]] std::optional<WorldPart> TakePart(const Camera* camera);

private:
    static constexpr int SETTLING_FRAMES = 2;

    ObjectHandle _camera; ///< A handle, since another camera may take the place of one destroyed.
    int _framesHidden = 0;
};

} // namespace tide
