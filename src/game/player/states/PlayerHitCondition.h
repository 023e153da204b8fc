#pragma once

#include "game/core/messages/CombatMessages.h"
#include "game/core/toolkit/states/OneShotCondition.h"

namespace tide {

/// Met once for any damage that the hero has taken since it was enabled.
class PlayerHitCondition final : public OneShotCondition {
private:
    void OnEnable() override {
        _isMet = false;
        _token = MessageHub::Subscribe<PlayerTakeDamage>({this, &PlayerHitCondition::Latch});
    }
    void OnDisable() override { _token.Dispose(); }

    MessageToken _token;
};

} // namespace tide
