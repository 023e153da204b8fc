#pragma once

#include "engine/scene/Component.h"

namespace tide {

class GameRaft;

/// Shows the HUD's research button while a research station stands on the raft.
class ResearchShortcut final : public Component {
public:
    Link<SceneNode> button{this, "button"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void Refresh();

    Ref<GameRaft> _gameRaft;
};

} // namespace tide
