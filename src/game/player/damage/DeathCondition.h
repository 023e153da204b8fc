#pragma once

#include "game/core/toolkit/states/State.h"
#include "game/player/damage/DamageHandler.h"

namespace tide {

/// Met while its subject is dead; or, with `shouldBe` off, while it lives.
class DeathCondition final : public StateTransitionCondition {
public:
    explicit DeathCondition(Ref<DamageHandler> subject = {}, bool expected = true) : shouldBe(expected) {
        damageHandler = subject;
    }

    Link<DamageHandler> damageHandler{this, "damageHandler"};
    bool shouldBe;

    [[nodiscard]] bool IsMet() override { return damageHandler->IsAlive() != shouldBe; }
};

} // namespace tide
