#pragma once

#include "engine/base/Color.h"
#include "game/ui/windows/items/GenericFactory1.h"

#include <memory>

namespace tide {

class BaseItem;
class GameConstruction;
class IProgressItem;
class Image;
class UpdateProcessHelper;

/// On a billboard: the thing that is being made or researched, in a ring that fills.
class FloatingCraftProgressItem final : public GenericFactory1<std::shared_ptr<const IProgressItem>> {
public:
    using Factory = FactoryOf<FloatingCraftProgressItem>;

    Link<BaseItem> baseItem{this, "baseItem"};
    Link<Image> progress{this, "progress"};
    Color productionColor;
    Color doneColor;

    void Refresh() override;

private:
    void Construct(Container& container) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Tick();

    std::shared_ptr<UpdateProcessHelper> _update;
};

/// On a billboard: an arrow that says an upgrade is possible, and gains a ring that fills once it has begun.
class FloatingConstructionUpgradeNotificator final
    : public GenericFactory1<std::shared_ptr<GameConstruction>> {
public:
    using Factory = FactoryOf<FloatingConstructionUpgradeNotificator>;

    Link<SceneNode> bg{this, "bg"};
    Link<Image> progress{this, "progress"};
    Color productionColor;
    Color doneColor;

    void Refresh() override;

private:
    void Construct(Container& container) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void Tick();

    std::shared_ptr<UpdateProcessHelper> _updater;
};

} // namespace tide
