#pragma once

#include "game/core/messages/MessageToken.h"
#include "game/ui/badges/ButtonNotificatorBase.h"

#include <vector>

namespace tide {

class ResearchFacade;

/// On while a research can be started and none is running.
class ResearchButtonNotificator final : public ButtonNotificatorBase {
public:
    void UpdateNotificator() override { Show(ShouldNotify()); }

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool ShouldNotify() const override;

    ResearchFacade* _research = nullptr;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
