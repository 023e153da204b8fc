/*
 * Passes each call on to the one placement handler and adds the raft, so a construction renderer
 * needs just this helper. RaftRenderer hands the same helper to each renderer it fits.
 */
#pragma once

#include "game/player/picking/PlaceConstructViewValidityHandler.h"

namespace tide {

/// What all construction renderers share: the raft, and the materials of placing.
class ConstructionRendererHelper final : public Object {
public:
    ConstructionRendererHelper(GameRaft& raft, PlaceConstructViewValidityHandler& viewHandler)
        : _raft(raft), _viewHandler(viewHandler) {}

    [[nodiscard]] GameRaft& GetRaft() const { return _raft; }

    void Handle(GameConstruction& construction, MeshRenderer& renderer) {
        _viewHandler->Handle(construction, renderer, _raft);
    }
    void SetActive(MeshRenderer& renderer, const std::shared_ptr<Material>& material, bool isActive) const {
        _viewHandler->SetActive(renderer, material, isActive);
    }

private:
    // Held by plain reference, so the raft must outlive this helper.
    GameRaft& _raft;
    Ref<PlaceConstructViewValidityHandler> _viewHandler;
};

} // namespace tide
