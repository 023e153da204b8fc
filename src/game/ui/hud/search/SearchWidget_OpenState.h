#pragma once

#include "game/ui/hud/search/SearchWidget.h"
#include "game/ui/hud/search/SearchWidgetItem.h"

namespace tide {

class ChestSceneObject;
class LayoutElement;
class RectTransform;

/// Lists what is in a searched chest, with a button that takes it all.
class SearchWidget_OpenState final : public GameBeh, public ISearchWidgetState {
public:
    /// Held by its right edge: a list that is too long slides to the right, and so shows its beginning.
    Link<RectTransform> itemContainer{this, "itemContainer"};
    Link<MyButton> button{this, "button"};
    /// Authored with the greatest width that the list may take.
    Link<LayoutElement> viewportLayoutElement{this, "viewportLayoutElement"};

    [[nodiscard]] SceneObjectState GetName() const override { return SceneObjectState::Opened; }
    [[nodiscard]] ISearchableSceneObject* GetTarget() const override;
    void OnEnter(ISearchableSceneObject& object) override;
    void OnExit() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void StopListening();
    void OnInventoryChanged();
    void PopulateScroll();
    void RebuildLayout();
    void TakeAll();

    Ref<SearchWidgetItem::Factory> _searchWidgetItemFactory;
    Ref<ChestSceneObject> _chest;
    Ref<ChestSceneObject> _prevChest;
    bool _takeAllItemsFailed = false;
    Vec2 _maxViewportSize;
};

} // namespace tide
