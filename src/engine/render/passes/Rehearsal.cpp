/*
 * Counts calls under one camera, afresh when its handle changes, and turns the count into a part.
 */
#include "engine/render/passes/Rehearsal.h"

#include "engine/render/Camera.h"

namespace tide {

std::optional<WorldPart> Rehearsal::TakePart(const Camera* camera) {
    const ObjectHandle handle = camera ? camera->GetHandle() : ObjectHandle();
    if (handle != _camera) {
        _camera = handle;
        _framesHidden = 0;
    }
    // Calls yield -2, -1, then part 0 on the third.
    const int part = _framesHidden++ - SETTLING_FRAMES;
    if (!camera || part < 0 || part >= WORLD_PART_COUNT) {
        return std::nullopt;
    }
    return static_cast<WorldPart>(part);
}

} // namespace tide
