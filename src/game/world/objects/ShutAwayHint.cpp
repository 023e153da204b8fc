/*
 * Chooses what is said of an unreachable object: the hint on its node, or a general key when there
 * is no hint, no gate, an empty key or an Activated gate.
 */
#include "game/world/objects/ShutAwayHint.h"

#include "game/player/interaction/Interactable.h"
#include "game/world/objects/SceneObjectBeh.h"

namespace tide {

const std::string* ShutAwayHint::FindHint() const {
    const bool isShut = gate && gate->GetState() != SceneObjectState::Activated;
    return isShut && !speechKey.empty() ? &speechKey : nullptr;
}

std::string ExplainOutOfReach(const IInteractableObject& object) {
    const auto* hint = object.GetSceneNode().GetComponent<ShutAwayHint>();
    const std::string* why = hint ? hint->FindHint() : nullptr;
    return why ? *why : "Speech/OUT_OF_REACH";
}

} // namespace tide
