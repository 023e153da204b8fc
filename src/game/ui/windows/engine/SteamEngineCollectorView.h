#pragma once

#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class BaseItem;
class GameConstruction;
class Image;
class InventoryView;
class MyButton;
class SteamEngineCollectorSlot;
class SteamEngineHelper;
class Text;

/// Lets the player drag the broken engine's parts in from the inventory, and assemble it once all are there.
class SteamEngineCollectorView final : public Component {
public:
    /// The engine that it will become.
    Link<BaseItem> header{this, "header"};
    Link<InventoryView> inventoryView{this, "inventoryView"};
    std::vector<Ref<SteamEngineCollectorSlot>> slots;
    Link<Image> progressBar{this, "progressBar"};
    Link<Text> progressText{this, "progressText"};
    Link<MyButton> finishButton{this, "finishButton"};
    Link<MyButton> buyButton{this, "buyButton"};

    void Show(std::shared_ptr<GameConstruction> engine);
    void Hide();
    bool MoveItemToCollector(records::ItemSlot& from, records::ItemSlot& to);

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void SetHeaderText();
    void UpdateProgress();
    [[nodiscard]] bool SellsAMissingPart() const;
    void UpdateButtons();
    void Finish();
    void Buy();

    Ref<SteamEngineHelper> _engineHelper;
    std::shared_ptr<GameConstruction> _engine;
};

} // namespace tide
