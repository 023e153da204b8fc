/*
 * Finds the object that a node belongs to, tells how solid it is and gathers the colliders that
 * can be used, searching the scene anew at each call and keeping no state.
 */
#include "game/player/interaction/InteractionTargets.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/interaction/Interactable.h"

#include <algorithm>

namespace tide {

IInteractableObject* FindInteractable(const SceneNode& part) {
    return part.GetComponentInParent<IInteractableObject>();
}

bool LiesUnderfoot(const IInteractableObject& object) {
    // With no colliders found the test still holds, so such an object counts as lying underfoot.
    return std::ranges::all_of(object.GetSceneNode().GetComponentsInChildren<Collider>(),
                               &Collider::IsTrigger);
}

std::optional<Bounds> FindSolidBulk(const SceneNode& thing) {
    std::optional<Bounds> bulk;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger()) {
            // The first solid collider starts the box and the others stretch it, gaps included:
            // spans of 0 to 1 and 3 to 4 give 0 to 4.
            bulk ? bulk->Encapsulate(collider->GetBounds()) : void(bulk = collider->GetBounds());
        }
    }
    return bulk;
}

std::vector<Collider*> FindUsableColliders() {
    std::vector<Collider*> usable;
    for (Collider* collider : Scenes::FindComponents<Collider>()) {
        const SceneNode& node = collider->GetNode();
        const IInteractableObject* object = FindInteractable(node);
        if (collider->IsEnabled() && node.GetLayer() == LayerMaskStruct::Info && object &&
            object->IsActive()) {
            // An object with several such colliders is represented once for each.
            usable.push_back(collider);
        }
    }
    return usable;
}

} // namespace tide
