#pragma once

#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>

namespace tide {

/// Something in the world that stands for a stack of items. Whatever implements it is a component.
class IItemData {
public:
    virtual ~IItemData() = default;

    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::ItemInSlot> GetItemData() const = 0;
    [[nodiscard]] virtual SceneNode* GetOwner() const = 0;
};

/// Stands beside a collider, and answers for the nearest other `IItemData` on or above its node.
class ObjectDataHolder final : public Component, public IItemData {
public:
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] std::shared_ptr<records::ItemInSlot> GetItemData() const override;
    [[nodiscard]] SceneNode* GetOwner() const override;

private:
    [[nodiscard]] const IItemData* FindSource() const;

    mutable Ref<const IItemData> _source;
};

} // namespace tide
