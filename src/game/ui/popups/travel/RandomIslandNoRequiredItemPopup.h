#pragma once

#include "game/ui/WinBase.h"
#include "game/ui/popups/travel/TravelSetups.h"

namespace tide {

class BaseItem;
class CurrentGameMode;
class GameConstructionBeh;
class GameRaft;
class MyButton;
class Text;

/// Names the item that a trip lacks and leads to where it is made. For a random island an advertisement will
/// do instead. Its set-up is an `IRequiredItemPopup`.
class RandomIslandNoRequiredItemPopup final : public WinBase {
public:
    using Type = IRequiredItemPopup::Type;

    Link<MyButton> craftButton{this, "craftButton"};
    Link<MyButton> adButton{this, "adButton"};
    Link<Text> energyCostButtonText{this, "energyCostButtonText"};
    Link<Text> textDescription{this, "textDescription"};

    bool ShowWindow(const Value& setup) override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;

    void Describe(const IRequiredItemPopup& trip, const models::ItemModel& item);
    /// Leads to where the item is made, closing every window; where there is no such place, closes only
    /// itself.
    void GoAndMake(const models::ItemModel* item);
    /// The construction of the item's kind that stands on the raft, if the item is one.
    [[nodiscard]] GameConstructionBeh* FindStandingOnRaft(const models::ItemModel* item) const;
    void WatchAd(const Value& setup);

    Ref<BaseItem> _baseItem;
    Ref<CurrentGameMode> _currentGameMode;
    Ref<GameRaft> _gameRaft;
};

} // namespace tide
