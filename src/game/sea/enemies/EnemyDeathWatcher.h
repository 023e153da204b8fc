#pragma once

#include "engine/inject/Container.h"
#include "game/core/messages/CombatMessages.h"

#include <vector>

namespace tide {

/// Has the outline of each dead creature follow the hero's coming and going.
class EnemyDeathWatcher final : public Object, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override { MessageHub::Unsubscribe(_tokens); }

private:
    std::vector<MessageToken> _tokens;
};

} // namespace tide
