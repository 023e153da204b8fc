/*
 * Asks the raft why a held construction may not stand where it is, then turns the answer into a
 * material and a message, so colour and message agree. SetActive writes the same shared material,
 * so whichever call comes last decides what shows.
 */
#include "game/player/picking/PlaceConstructViewValidityHandler.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/raft/GameRaft.h"

namespace tide {

void PlaceConstructViewValidityHandler::Handle(GameConstruction& construction, MeshRenderer& renderer,
                                               GameRaft& raft) {
    const PlacementRefusal refusal = raft.FindPlacementRefusal(construction);
    const bool canPlace = refusal == PlacementRefusal::None;
    renderer.SetSharedMaterial(canPlace ? valid : notValid);
    // The message shares ownership, so the construction must already be held by a shared pointer.
    MessageHub::Publish<NewConstructionPosition>(this, {construction.shared_from_this(), canPlace, refusal});
}

void PlaceConstructViewValidityHandler::SetActive(MeshRenderer& renderer,
                                                  const std::shared_ptr<Material>& defaultMaterial,
                                                  bool isActive) const {
    renderer.SetSharedMaterial(isActive ? defaultMaterial : notActive);
}

} // namespace tide
