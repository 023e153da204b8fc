#pragma once

#include "engine/scene/Component.h"

namespace tide {

class MyButton;
class Toggle;

/// Makes the enemies, present and to come, leave the hero and the raft alone, or sets a shark on the raft.
class EnemiesToggle final : public Component {
public:
    Link<Toggle> canAttackToggle{this, "canAttackToggle"};
    Link<MyButton> forceSharkAttak{this, "forceSharkAttak"};

private:
    void OnCreate() override;

    void OnCanAttackToggle(bool canAttack);
    void OnEnemiesArrived() const;
    void OnAttackRaft();

    bool _canAttack = true;
};

} // namespace tide
