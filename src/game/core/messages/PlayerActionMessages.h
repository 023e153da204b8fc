#pragma once

#include "game/core/events/CollisionEventArgs.h"
#include "game/core/messages/MessageHub.h"

namespace tide {

class IInteractableObject;
class InteractionConfig;

/// Carries the call that cancels the hooking. An empty one means that hooking has ended.
struct HookingStarted : ContentMessage<Callback<>> {};

/// Carries the call that cancels the fishing. An empty one means that fishing has ended, or could not begin.
struct FishingStarted : ContentMessage<Callback<>> {};

/// Carries the call that lands the biting fish. An empty one means that fishing is being finished.
struct FishHooked : ContentMessage<Callback<>> {};

/// Whether a catch, miss or cancel would count now: not in an attempt's first second, nor while it ends.
struct FishingHeedsEnding : ContentMessage<bool> {};

/// The player asks to fish, and may.
struct StartFishingRequested : EmptyMessage {};

struct InteractionData {
    Ref<IInteractableObject> target{};
    Ref<InteractionConfig> config{}; ///< May be empty.
};

/// The hero has walked up to an object that the player tapped, to use it as the interaction button would.
struct InteractionRequested : ContentMessage<Ref<IInteractableObject>> {};

/// An interaction has begun its cooldown.
struct InteractionStarted : ContentMessage<InteractionData> {};

/// The hero's water detector reports a contact.
struct PlayerInWater : ContentMessage<std::shared_ptr<CollisionEventArgs>> {};

/// Debris has entered or left one of the hero's detectors.
struct DebrisStatusChanged : ContentMessage<std::shared_ptr<CollisionEventArgs>> {};

} // namespace tide
