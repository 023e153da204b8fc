#pragma once

#include "game/ui/hud/actions/BaseActionButton.h"

#include <memory>

namespace tide {

class PlayerInteractionMonitor;
class UpdateProcessHelper;

/// A button about floating loot, which checks a few times a second whether it can be used.
class GetLootActionButton : public BaseActionButton {
public:
    Link<Image> damageProgress{this, "damageProgress"};

protected:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Tick(float seconds) = 0;

    void InitButton(const Callback<>& action) { Init(action); }

    Ref<PlayerInteractionMonitor> _monitor;

private:
    std::shared_ptr<UpdateProcessHelper> _updateHelper;
};

/// Takes the loot within arm's reach.
class TakeLootByHandButton final : public GetLootActionButton {
private:
    void OnEnable() override;
    void Tick(float seconds) override;
};

} // namespace tide
