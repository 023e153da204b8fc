#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"

namespace tide {

class CurrentGameMode;

/// While enabled, says whether a finger drags a construction or the view.
class ConstructionModeListener final : public Component {
private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPicked(const Value& picked);
    void LetViewMove();

    std::vector<MessageToken> _tokens;
    Ref<CurrentGameMode> _currentGameMode;
};

} // namespace tide
