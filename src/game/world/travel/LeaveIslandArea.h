#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace tide {

class Material;

/// The zone from which the hero may leave an island. It brightens while he stands in it, and announces his
/// coming and going as `IntersectionDetected`: the rays of his detector cannot see what he stands inside.
class LeaveIslandArea final : public Component, public ITriggerListener {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnContact(other.GetNode(), true); }
    void OnTriggerExit(Collider& other) override { OnContact(other.GetNode(), false); }
    void OnContact(SceneNode& other, bool onEnter);

    std::shared_ptr<Material> _material;
};

} // namespace tide
