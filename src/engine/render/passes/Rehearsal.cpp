#include "engine/render/passes/Rehearsal.h"

namespace tide {

std::optional<WorldPart> Rehearsal::TakePart(const Camera* camera) {
    if (camera != _camera) {
        _camera = camera;
        _framesHidden = 0;
    }
    const int part = _framesHidden++ - SETTLING_FRAMES;
    if (!camera || part < 0 || part >= WORLD_PART_COUNT) {
        return std::nullopt;
    }
    return static_cast<WorldPart>(part);
}

} // namespace tide
