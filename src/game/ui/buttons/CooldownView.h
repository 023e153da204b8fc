#pragma once

#include "game/core/GameBeh.h"

#include <memory>

namespace tide {

class Image;
class UpdateProcessHelper;

/// Blocks an action button for a while, and shows the time left as a shrinking fill. The blocker is the first
/// button below it, which swallows the taps. On a button that acts while it is held, a finger that came down
/// on the blocker and stays presses the button once the blocker goes: a hold begun during the cooldown acts
/// from its end.
class CooldownView final : public GameBeh {
public:
    Link<Image> progressImage{this, "progressImage"};

    /// Ignored while one is running.
    void StartCooldown(float seconds, Callback<> onFinish = {});
    /// Ends it without the callback.
    void StopCooldown();
    [[nodiscard]] bool IsBlocked() const;
    /// Gives the button a finger that came down on the blocker and rests there after the blocker has gone; a
    /// button that was hidden as the cooldown ended asks for it as it shows again.
    void PassHoldsToTheButton();

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    [[nodiscard]] SceneNode& GetBlocker() const;
    void Tick(float seconds);
    void OnEnd();
    void Reset();

    std::shared_ptr<UpdateProcessHelper> _updater;
    Callback<> _finishCallback;
    float _cooldown = 0;
    float _cooldownTimer = 0; ///< Seconds left.
};

} // namespace tide
