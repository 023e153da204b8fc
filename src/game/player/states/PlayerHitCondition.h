#pragma once

#include "game/core/messages/CombatMessages.h"
#include "game/core/toolkit/states/State.h"

namespace tide {

/// Met once for any damage that the hero has taken since it was enabled.
class PlayerHitCondition final : public StateTransitionCondition {
public:
    [[nodiscard]] bool IsMet() override { return std::exchange(_isMet, false); }

private:
    void OnEnable() override {
        _isMet = false;
        _token = MessageHub::Subscribe<PlayerTakeDamage>({this, [this] { _isMet = true; }});
    }
    void OnDisable() override { _token.Dispose(); }

    MessageToken _token;
};

} // namespace tide
