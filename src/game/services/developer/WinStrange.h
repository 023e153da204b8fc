/*
 * Ties the developer window's controls to the handlers behind its buttons. The controls stand in
 * groups, and a handler reads the fields of its own group: the item id and count, the status and
 * its value, the island list, the location or the level. Handlers for gifts and statuses go
 * through the two injected controllers held at the end of the class.
 */
#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/ui/WinBase.h"

namespace tide {

class Dropdown;
class InventoryController;
class IslandsController;
class MyButton;
class NumberField;
class StatusController;

/// The hidden developer window, which a sequence of swipes over the inventory opens. It gives items, sets
/// statuses and the level, and travels; its switches are components of their own.
class WinStrange final : public WinBase {
public:
    // Read as text, because items are looked up by a string id such as "234".
    Link<NumberField> itemId{this, "itemId"};
    Link<NumberField> itemsCount{this, "itemsCount"};
    Link<MyButton> buttonItemAdd{this, "buttonItemAdd"};

    /// Its options follow `HeroStatType`.
    Link<Dropdown> stat{this, "stat"};
    Link<NumberField> statValue{this, "statValue"};
    Link<MyButton> buttonStatSet{this, "buttonStatSet"};
    // Fills health, water and food to 100 without reading the fields above.
    Link<MyButton> buttonStatSetHP{this, "buttonStatSetHP"};

    Link<MyButton> button100Gold{this, "button100Gold"};
    Link<MyButton> button1000Gold{this, "button1000Gold"};
    Link<MyButton> buttonBaseItems{this, "buttonBaseItems"};

    // Uses the list just when the player is not on an island; otherwise it returns to the raft.
    Link<MyButton> changeScene{this, "changeScene"};
    Link<MyButton> resetScene{this, "resetScene"};
    // Removes the island's record, where resetScene keeps it and changes its time.
    Link<MyButton> resetSceneFull{this, "resetSceneFull"};
    // Its value is an index into the island models, so the options must keep their order.
    Link<Dropdown> sceneDropdown{this, "sceneDropdown"};

    Link<MyButton> changeLocation{this, "changeLocation"};
    // An index into the locations, not an id.
    Link<NumberField> locationOrder{this, "locationOrder"};
    Link<MyButton> completeQuest{this, "completeQuest"};
    Link<NumberField> levelValue{this, "levelValue"};
    Link<MyButton> buttonSetLevel{this, "buttonSetLevel"};
    Link<MyButton> debugAds{this, "debugAds"};

    bool ShowWindow(const Value& setup) override;

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Routine FillLater();
    void FillInIslands();
    void FillData();

    void AddItemClicked();
    void AddBaseItems();
    void AddGold(int count);
    void AddItem(std::string_view id, int count);
    void AddItem(const models::ItemModel* item, int count);

    void SetStatusClicked();
    void SetStatusHPClicked();
    void SetLevel();
    void CompleteQuest();
    void DebugAds();

    void ChangeScene();
    void ResetScene();
    void ResetSceneFull();
    void ChangeLocation();
    /// Null while the list is empty.
    [[nodiscard]] const models::IslandModel* GetSelectedIsland() const;

    // Both are set in Construct, and the handlers use them without a null check.
    Ref<InventoryController> _inventoryController;
    Ref<StatusController> _statusController;
};

} // namespace tide
