#pragma once

#include "engine/inject/Context.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

namespace tide {

class CollectorSceneObject;
class ILocalizationManager;
class InventoryView;
class MyButton;
class Text;

/// What a collector asks for, and the buttons that satisfy it.
class CollectorView final : public Component {
public:
    Link<SceneNode> slotsContainer{this, "slotsContainer"};
    Link<MyButton> openButton{this, "openButton"};
    Link<MyButton> openForAdButton{this, "openForAdButton"};
    /// The collector's picture and hint.
    Link<BaseItem> baseItem{this, "baseItem"};

    void Init(CollectorSceneObject* collector);
    void Clear();

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    [[nodiscard]] bool HasEverything() const;
    void Open();
    void OpenForAd();
    void CloseWindow();

    Ref<RecipeItemBase::Factory> _recipeBehFactory;
    Ref<ILocalizationManager> _localizer;
    Ref<CollectorSceneObject> _collector;
};

/// An island's collector beside the hero's belongings. Its set-up is the `CollectorSceneObject`.
class WinCollector final : public WinBase {
public:
    Link<Text> headerText{this, "headerText"};
    Link<CollectorView> collectorView{this, "collectorView"};
    Link<InventoryView> inventoryView{this, "inventoryView"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;
};

/// Binds the pool of the collector window's ingredients.
class CollectorWndInstaller final : public Installer {
public:
    Link<Template> recipeItemTemplate{this, "recipeItemTemplate"};
    int poolSize = 3;

    void Install(Container& container) override;
};

} // namespace tide
