#pragma once

#include "game/data/models/WindowType.h"
#include "game/player/picking/Handlers.h"

namespace tide {

/// Opens a window, with the argument as its set-up.
class OpenWindowDefaultHandler final : public DefaultHandler {
public:
    WindowType windowType{};

    void Handle(const Value& argument) override;
};

/// Asks the hero's detectors to take the closest loot.
class ThrowHookHandler final : public DefaultHandler {
public:
    void Handle(const Value& argument) override;
};

/// Passes a contact on as `IntersectionDetected`.
class PlayerCollisionHandler final : public DefaultHandler {
public:
    void Handle(const Value& argument) override;
};

/// Passes on only the contacts with constructions that can be put into the inventory.
class PlayerConstructionCollisionHandler final : public DefaultHandler {
public:
    void Handle(const Value& argument) override;
};

/// Publishes a contact with a water trigger as `PlayerInWater`.
class PlayerInWaterHandler final : public DefaultHandler {
public:
    void Handle(const Value& argument) override;
};

} // namespace tide
