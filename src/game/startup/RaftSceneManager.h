#pragma once

#include "engine/scene/Component.h"

namespace tide {

class GameProfile;

/// Sends the player through start-up when a gameplay scene was entered without a profile. With one there is
/// nothing to prepare: colliders always follow their nodes.
class RaftSceneManager final : public Component {
private:
    void Construct(Container& container) override;
    void OnStart() override { CheckForProfile(); }
    void CheckForProfile() const;

    Ref<GameProfile> _gameProfile;
};

} // namespace tide
