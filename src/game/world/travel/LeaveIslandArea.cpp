#include "game/world/travel/LeaveIslandArea.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/events/CollisionEvents.h"

namespace tide {

namespace {

constexpr Color OCCUPIED_TINT = Color::White().WithAlpha(0.5f);
constexpr Color VACANT_TINT = Color::White().WithAlpha(0.25f);

} // namespace

void LeaveIslandArea::OnCreate() {
    _material = Ref(GetComponent<MeshRenderer>())->GetMaterial();
}

void LeaveIslandArea::OnContact(SceneNode& other, bool onEnter) {
    if (other.GetTag() == "Player") {
        _material->SetColor("tintColor", onEnter ? OCCUPIED_TINT : VACANT_TINT);
        GlobalEvents::Collisions().InvokeIntersectionDetected(other, GetNode(), onEnter);
    }
}

} // namespace tide
