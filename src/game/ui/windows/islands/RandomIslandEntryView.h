#pragma once

#include "engine/inject/Context.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/popups/travel/TravelSetups.h"
#include "game/ui/windows/items/ItemIcon.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

namespace tide {

class GameProfile;
class ILocalizationManager;
class Template;
class Text;
class UpdateProcessHelper;

/// One random island on offer: its looks, yield, price and the time left. It leaves the list when that is up.
class RandomIslandEntryView final : public GenericFactory1<std::shared_ptr<records::RandomIslandInfo>>,
                                    public IClickable,
                                    public IRequiredItemPopup {
public:
    using Offer = std::shared_ptr<records::RandomIslandInfo>;
    using Factory = FactoryOf<RandomIslandEntryView>;

    Link<BaseItem> baseItem{this, "baseItem"};
    /// One child for each level of difficulty.
    Link<SceneNode> dificultyContainer{this, "dificultyContainer"};
    Link<SceneNode> resourcesContainer{this, "resourcesContainer"};
    Link<Text> textRequired{this, "textRequired"};
    Link<SceneNode> requiredContainer{this, "requiredContainer"};
    Link<MyButton> toIslandButton{this, "toIslandButton"};
    Link<MyButton> difficiltyButton{this, "difficiltyButton"};
    Link<Text> buttonText{this, "buttonText"};
    Link<Text> remainTimeText{this, "remainTimeText"};
    /// The warning that a death here leaves no bag behind; shown only where it is so.
    Link<SceneNode> deathBagOff{this, "deathBagOff"};

    Event<> DifficultyButtonClicked;
    Event<RandomIslandEntryView&, bool /*isFree*/> ToIslandButtonClicked;

    /// Null without an offer.
    [[nodiscard]] const models::IslandModel* GetIslandModel() const;
    void Refresh() override;

    void OnClick() override { OnClick(false); }
    void OnClick(bool isFree) override { ToIslandButtonClicked.Invoke(*this, isFree); }
    [[nodiscard]] const models::Ingredient* GetRequiredItem() const override;
    [[nodiscard]] const models::Ingredient* GetEnergyCost() const override;
    [[nodiscard]] Type GetType() const override { return Type::Island; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Tick(float /*dt*/) { SetRemainingTime(); }
    void SetRemainingTime();
    void SetDifficulty(const models::IslandModel& island);
    void SetPriceText(const models::IslandModel& island);
    void SetResourceIcons(const models::IslandModel& island);
    void SetRequireIcons(const models::IslandModel& island);
    void OnDifficultyClick() { DifficultyButtonClicked.Invoke(); }

    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<UpdateProcessHelper> _updater;
    Ref<ItemIcon::Factory> _resourceItemFactory;
    Ref<RecipeItemBase::Factory> _requiredItemFactory;
    GameProfile* _gameProfile = nullptr;
};

/// Binds the pools of an entry's icons.
class RandomIslandItemInstaller final : public Installer {
public:
    Link<Template> resourceItemTemplate{this, "resourceItemTemplate"};
    Link<Template> requiredItemTemplate{this, "requiredItemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
