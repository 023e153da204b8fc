#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/buttons/PricedButton.h"

#include <memory>

namespace tide {

class BaseItem;
class GameRaft;
class ILocalizationManager;
class Image;
class MyButton;
class ProductionController;
class Sprite;
class Text;
class UpdateProcessHelper;

/// The queue of a workstation: how many crafts wait, the timer of the first, and the button that skips it.
/// It is what moves finished crafts on, and it goes on doing so after its window has closed.
class WorkstationCraftingPrecessesItemSlot final : public Component, public IPricedButton {
public:
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<Sprite> hasProcessesBgSprite{this, "hasProcessesBgSprite"};
    Link<Image> progress{this, "progress"};
    Link<SceneNode> timer{this, "timer"};
    Link<Text> timerText{this, "timerText"};
    Link<MyButton> speedUpButton{this, "speedUpButton"};
    Link<Text> speedUpText{this, "speedUpText"};

    /// The last craft has left the queue.
    Event<> StatusChanged;

    void Init(std::shared_ptr<records::Workstation> workstation);

    [[nodiscard]] const Text* GetPriceText() const override;
    [[nodiscard]] int GetPrice() const override;

private:
    void Construct(Container& container) override;

    void ShowEmpty();
    void ShowQueue(const records::WorkstationSlot& slot, int crafts);
    void Tick();
    void ShowTimeLeft();
    void UpdateSpeedUpCaption();
    void SpeedUp();

    Ref<ProductionController> _production;
    Ref<GameRaft> _gameRaft;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<UpdateProcessHelper> _updater;
    std::shared_ptr<records::Workstation> _workstation;
};

} // namespace tide
