#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

/// Shows parts of the hero's model while a status is above 0.
class PlayerModelEffects final : public Component {
public:
    struct VisualStatus {
        HeroStatType statType{};
        Ref<SceneNode> node;
    };

    std::vector<VisualStatus> statuses;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnStatusWasChanged(HeroStatType type, int oldValue, int newValue);
};

} // namespace tide
