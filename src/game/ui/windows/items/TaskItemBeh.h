#pragma once

#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/GenericFactory1.h"
#include "game/ui/windows/items/ItemInfo.h"

#include <memory>

namespace tide {

class BaseItem;
class QuestsManager;
class Sprite;

/// A quest's item task as its progress over the count needed, on green or red. It follows the inventory.
class TaskItemBeh final : public GenericFactory1<std::shared_ptr<records::TaskData>>, public IItemInfo {
public:
    using Factory = FactoryOf<TaskItemBeh>;

    Link<Sprite> bgGreen{this, "bgGreen"};
    Link<Sprite> bgRed{this, "bgRed"};

    void Refresh() override;
    /// Whether the task is done.
    [[nodiscard]] bool IsActive() const { return _isActive; }

    /// Null for any other kind of task.
    [[nodiscard]] const models::ItemModel* GetModel() const override;
    [[nodiscard]] int GetAmount() const override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<BaseItem> _baseItem;
    Ref<QuestsManager> _questsManager;
    bool _isActive = false;
};

} // namespace tide
