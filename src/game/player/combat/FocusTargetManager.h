#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Knows which enemies are attacking the hero.
class FocusTargetManager final : public Component {
public:
    [[nodiscard]] static bool AnyEnemyAttackingMe();

private:
    void OnCreate() override;
};

} // namespace tide
