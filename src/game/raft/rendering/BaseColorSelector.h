#pragma once

#include "game/core/GameBeh.h"
#include "game/data/Vector2i.h"

namespace tide {

class ConstructionRenderer;

/// Gives a floor one of several looks, chosen by its cell so that neighbours differ.
class BaseColorSelector final : public GameBeh {
public:
    Link<SceneNode> raftBaseViewContainer{this, "raftBaseViewContainer"};
    std::vector<std::string> coloredTemplates;

private:
    void OnCreate() override;
    void OnMoved(Vector2i cell);
    void Show(SceneNode* look, int loadingIndex);

    Ref<ConstructionRenderer> _renderer;
    int _loadingIndex = 0;
};

} // namespace tide
