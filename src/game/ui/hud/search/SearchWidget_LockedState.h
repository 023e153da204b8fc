/*
 * Declares the state that SearchWidget enters while its target is unsearched. The target is set
 * between OnEnter and OnExit and null otherwise, and the methods that start a search or its
 * animation rely on it.
 */
#pragma once

#include "game/ui/hud/search/SearchWidget.h"

#include <memory>

namespace tide {

class AnimatorHolder;
class BaseItem;
class ILocalizationManager;
class Image;
class InventoryController;
class MyButton;
class Text;
class UpdateProcessHelper;
struct CollisionEventArgs;

/// Offers the search, times it while the hero plays his part, and completes it.
class SearchWidget_LockedState final : public GameBeh, public ISearchWidgetState {
public:
    // The animator layer whose weight is raised during a search and lowered after it.
    static constexpr const char* LAYER_NAME = "Interaction";

    Link<MyButton> button{this, "button"};
    Link<BaseItem> buttonIcon{this, "buttonIcon"};
    Link<Image> progressImage{this, "progressImage"};
    Link<Image> buttonImage{this, "buttonImage"};
    Link<Text> text{this, "text"};
    // Shown when the hero lacks the required item.
    Link<SceneNode> questionMark{this, "questionMark"};

    // SearchWidget compares this with the target's condition to pick the state.
    [[nodiscard]] SceneObjectState GetName() const override { return SceneObjectState::Normal; }
    [[nodiscard]] ISearchableSceneObject* GetTarget() const override { return _target.Get(); }
    void OnEnter(ISearchableSceneObject& object) override;
    void OnExit() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerWasSpawned(SceneNode& hero);
    void OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact);
    void OnStartBreakIn(Ref<ISearchableSceneObject> object);
    void ResetToDefault();
    void SetView();
    void StartSearch();
    void Done();
    void HandleAnimation(bool start);
    void BlendLayer(float targetWeight, float dt);

    Ref<ISearchableSceneObject> _target;
    Ref<ILocalizationManager> _localizer;
    Ref<InventoryController> _inventoryController;
    // Null until a hero with an animator has spawned.
    Ref<AnimatorHolder> _animatorHolder;
    // Calls BlendLayer on each update until the weight arrives or the panel is disabled.
    std::shared_ptr<UpdateProcessHelper> _updater;
    // The blend's own running value, read from the animator when a blend starts.
    float _currentLayerWeight = 0;
};

} // namespace tide
