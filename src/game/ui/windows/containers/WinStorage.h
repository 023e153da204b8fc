/*
 * Declares a window that shows the contents of a storage and, for a construction, its upgrade,
 * with an installer for the items that list the upgrade's cost. ShowWindow and HideWindow bracket
 * one showing, during which a construction is held and listened to. ShowConstruction and
 * ShowPlainStorage are the two ways in, and both set or clear the construction before they draw.
 */
#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/PlainStorageInfo.h"
#include "game/world/objects/SceneObjectRoles.h"

#include <memory>

namespace tide {

class ConstructionUpgradeHeader;
class ConstructionUpgradeView;
class GameConstruction;
class InventoryView;
class MyButton;
class ProductionController;
class StorageView;
class Template;
class Text;

/// A storage beside the hero's belongings. Its set-up is a `GameConstruction`, which can also be upgraded
/// here, or a `StorageInfo`.
class WinStorage final : public WinBase, public IStorageObject {
public:
    using StorageInfo = PlainStorageInfo;

    Link<Text> headerText{this, "headerText"};
    Link<MyButton> closeUpgradeViewButton{this, "closeUpgradeViewButton"};
    Link<InventoryView> inventoryView{this, "inventoryView"};
    Link<StorageView> storageView{this, "storageView"};
    Link<ConstructionUpgradeView> constructionUpgradeView{this, "constructionUpgradeView"};
    Link<ConstructionUpgradeHeader> constructionUpgradeHeader{this, "constructionUpgradeHeader"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;
    [[nodiscard]] std::string GetSystemName() const override { return "raft_storage"; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void ShowConstruction(const std::shared_ptr<GameConstruction>& construction);
    void ShowPlainStorage(const StorageInfo& info);
    // Other methods change _construction through this one alone, which keeps the pointer and the
    // subscriptions in step.
    void SetConstruction(std::shared_ptr<GameConstruction> construction);
    // Call it only while a construction is held.
    [[nodiscard]] bool IsUpgradeUnderWay() const;
    // Null draws no contents but still turns the window to the storage side.
    void ShowStorageView(const records::Inventory* inventory);
    // Asking for the upgrade without a construction counts as hiding it.
    void ShowUpgradeView(bool show);
    void OnUpgradeStarted();
    void OnUpgradeFinished(const std::shared_ptr<GameConstruction>& successor);

    Ref<ProductionController> _productionController;
    std::shared_ptr<GameConstruction> _construction; ///< Null for a plain inventory.
};

/// Binds the pool of the ingredients that an upgrade costs.
class StorageWndInstaller final : public Installer {
public:
    Link<Template> recipeItemTemplate{this, "recipeItemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
