#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/ui/hud/actions/BaseActionButton.h"

#include <string>
#include <vector>

namespace tide {

class InventoryController;
class PlayerInteractionMonitor;
struct FishHooked;
struct FishingHeedsEnding;
struct FishingStarted;

/// Casts, cancels the cast, and lands the fish. Without a rod it leads to the rod's recipe. While the attempt
/// would ignore a press, in its first second and while it is reeled in, the button is drawn pale.
class FishingButtonBeh final : public BaseActionButton {
public:
    Link<Image> progress{this, "progress"}; ///< The rod's durability.

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Check(bool force);
    void DoFishingStarted();
    void OnFishingStarted(const FishingStarted& message);
    void OnFishHooked(const FishHooked& message);
    void OnFishingHeedsEnding(const FishingHeedsEnding& message);
    void OnInventoryChanged() { Check(false); }
    void FishingRequest();
    void OpenCraftWndRequest();
    /// A tap on the button while the hero cannot fish: he says why.
    void ExplainWhyNot();
    /// Words of why he cannot fish are taken back once that is no longer why, as loot that has drifted out
    /// of reach, which the hand button no longer offers to take.
    void TakeBackStaleWhy();

    Ref<InventoryController> _inventoryController;
    Ref<PlayerInteractionMonitor> _monitor;
    std::vector<MessageToken> _tokens;
    Callback<> _cancelAction;
    std::string _saidWhy; ///< The key of the last words of why he cannot fish, while they may still show.
    bool _hadRod = false;
    bool _isHeeded = true; ///< A press would end the running attempt; always so without one.
};

} // namespace tide
