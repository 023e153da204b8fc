#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/hero/StatusChange.h"

#include <string>
#include <vector>

namespace tide {

/// What popups and description panels read from the view that the player touched. Unless overridden the
/// answers come from the model, and are empty without one.
class IItemInfo {
public:
    virtual ~IItemInfo() = default;

    [[nodiscard]] virtual const models::ItemModel* GetModel() const = 0;
    [[nodiscard]] virtual std::string GetName() const;
    /// The icon for `GetAmount` of the item: an empty bottle has its own.
    [[nodiscard]] virtual std::string GetIconName() const;
    [[nodiscard]] virtual std::string GetDescription() const;
    [[nodiscard]] virtual int GetAmount() const = 0;
    [[nodiscard]] virtual std::vector<models::StatusChange> GetChangeStatuses() const;

protected:
    /// The model's own icon, whatever the amount.
    [[nodiscard]] std::string GetPlainIconName() const;
};

/// An item and a count that no view shows. Pass it in a `std::shared_ptr` to whatever keeps it.
class ItemInfo final : public Castable, public IItemInfo {
public:
    ItemInfo(const models::ItemModel* model, int count) : _model(model), _amount(count) {}

    [[nodiscard]] const models::ItemModel* GetModel() const override { return _model; }
    [[nodiscard]] std::string GetIconName() const override { return GetPlainIconName(); }
    [[nodiscard]] int GetAmount() const override { return _amount; }

private:
    const models::ItemModel* _model;
    int _amount;
};

/// An ingredient, with its texts as they read when it was made and without status changes.
class ItemInfoDefault final : public Castable, public IItemInfo {
public:
    explicit ItemInfoDefault(const models::Ingredient& ingredient);

    [[nodiscard]] const models::ItemModel* GetModel() const override { return _model; }
    [[nodiscard]] std::string GetName() const override { return _name; }
    [[nodiscard]] std::string GetIconName() const override { return GetPlainIconName(); }
    [[nodiscard]] std::string GetDescription() const override { return _description; }
    [[nodiscard]] int GetAmount() const override { return _amount; }
    [[nodiscard]] std::vector<models::StatusChange> GetChangeStatuses() const override { return {}; }

private:
    const models::ItemModel* _model;
    int _amount;
    std::string _name;
    std::string _description;
};

} // namespace tide
