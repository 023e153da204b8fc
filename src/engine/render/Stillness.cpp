#include "engine/render/Stillness.h"

#include "engine/base/RunLocal.h"
#include "engine/scene/SceneNode.h"

namespace tide {

namespace {

constexpr int FRAMES_TO_SETTLE_WHEN_NEW = 5;
/// What has moved once is likely to move again, and each unsettling costs a cache.
constexpr int FRAMES_TO_SETTLE_AGAIN = 300;

RunLocal<std::uint64_t> lastStamp;

} // namespace

bool Stillness::Observe(const SceneNode& node) {
    const std::uint32_t poseVersion = node.GetPoseVersion();
    if (poseVersion == _poseVersion && !_isDisturbed) {
        _framesUntilSettled -= _framesUntilSettled > 0 ? 1 : 0;
        return false;
    }
    _framesUntilSettled = _stamp == 0 ? FRAMES_TO_SETTLE_WHEN_NEW : FRAMES_TO_SETTLE_AGAIN;
    _stamp = ++*lastStamp;
    _poseVersion = poseVersion;
    _isDisturbed = false;
    return true;
}

} // namespace tide
