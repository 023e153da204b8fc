#pragma once

#include "game/data/models/WindowType.h"
#include "game/ui/badges/ButtonNotificatorBase.h"

namespace tide {

class QuestsManager;

/// Marks the quests button when a new quest has come, and one can be claimed, until the player looks.
class QuestButtonNotificator final : public ButtonNotificatorBase {
public:
    void UpdateNotificator() override { Show(ShouldNotify()); }

private:
    [[nodiscard]] bool ShouldNotify() const override;
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { UpdateNotificator(); }

    void OnQuestCreated();
    void OnWindowOpened(WindowType type);

    Ref<QuestsManager> _questManager;
    bool _shouldNotify = false;
};

} // namespace tide
