/*
 * Plays a short stretch and squash on the node's scale, set off by a trigger sphere that is added
 * at the start if the node has none.
 */
#include "game/fx/BushAnimation.h"

#include "engine/tween/Tween.h"

#include <cmath>

namespace tide {

namespace {

constexpr float WOBBLE = 0.07f;

/// Taller and thinner in the first half, flatter and wider in the second.
Vec3 GetStretch(float progress) {
    // At 0.25 the widening is -0.14, giving width 0.86 and height 1.28; at 0.75 it is 0.14, giving
    // 1.14 and 0.72. It is 0 at 0, 0.5 and 1, so the sign flips without a jump.
    const float direction = progress < 0.5f ? 1.0f : -1.0f;
    const float widening = direction * (std::cos(progress * 4 * PI) - 1) * WOBBLE;
    return {1 + widening, 1 - 2 * widening, 1 + widening};
}

} // namespace

void BushAnimation::PlayAnimation() {
    // A second run would take a half-stretched scale as the initial one and leave the bush
    // misshapen.
    if (Tweens::IsTweening(*this)) {
        return;
    }
    const auto show = [this, initialScale = GetNode().GetLocalScale()](float progress) {
        GetNode().SetLocalScale(initialScale * GetStretch(progress));
    };
    Tweens::Run(*this, ANIMATION_TIME, show).SetEase(Ease::Linear);
}

void BushAnimation::OnStart() {
    if (GetComponent<SphereCollider>()) {
        return;
    }
    auto& sphere = GetNode().AddComponent<SphereCollider>();
    sphere.SetRadius(sphere.GetRadius() * sphereScale);
    // Raised by its radius, the sphere rests on the node's origin.
    sphere.SetCenter({0, sphere.GetRadius(), 0});
    sphere.SetTrigger(true);
}

} // namespace tide
