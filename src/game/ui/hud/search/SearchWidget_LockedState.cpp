/*
 * Runs the panel for an object that has not been searched yet. OnEnter stores the target and
 * SetView shows whether the hero has the item it requires; the button raises StartBreakIn, and
 * OnStartBreakIn answers by filling the progress image over the action's duration. When that ends,
 * Done takes the item and has the target searched. The progress tween doubles as the sign that a
 * search is running, and killing it is how OnExit and ResetToDefault abandon one.
 */
#include "game/ui/hud/search/SearchWidget_LockedState.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/tween/Tween.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/items/ItemModel.h"
#include "game/fx/AnimatorHolder.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/SceneObjectRoles.h"

namespace tide {

namespace {

constexpr Color SEARCHING_COLOR{0.55f, 1, 0.5f, 1};
constexpr float UNUSABLE_ALPHA = 0.75f;
constexpr float BLEND_SECONDS = 0.2f;

} // namespace

void SearchWidget_LockedState::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
    _inventoryController = container.Resolve<InventoryController>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void SearchWidget_LockedState::OnCreate() {
    // The tap goes through the global event, so this panel starts its search the same way whoever
    // raises it.
    button->Subscribe({this, [this] { GlobalEvents::Hero().StartBreakIn.Invoke(_target); }});
    GlobalEvents::Hero().StartBreakIn.Add({this, &SearchWidget_LockedState::OnStartBreakIn});
    GlobalEvents::Hero().PlayerWasSpawned.Add({this, &SearchWidget_LockedState::OnPlayerWasSpawned});
    GlobalEvents::Collisions().IntersectionDetected.Add(
        {this, &SearchWidget_LockedState::OnIntersectionDetected});
}

void SearchWidget_LockedState::OnEnable() {
    ResetToDefault();
    // With no target yet, this ends in OnExit, which switches the node off again.
    SetView();
}

void SearchWidget_LockedState::OnDisable() {
    // A blend cannot finish once the panel is hidden, so the layer is set to 0 directly and the
    // hero does not stay half in the pose.
    _updater->Stop();
    if (_animatorHolder) {
        _animatorHolder->SetLayerWeight(LAYER_NAME, 0);
    }
}

void SearchWidget_LockedState::OnEnter(ISearchableSceneObject& object) {
    // The target must be set before the node is switched on, because OnEnable calls SetView as
    // well. The view is also set here, since a node that is already active gets no OnEnable.
    _target = object;
    ResetToDefault();
    SetView();
    GetNode().SetActive(true);
}

void SearchWidget_LockedState::OnExit() {
    // HandleAnimation reads the target, so it has to run before the target is cleared. On a
    // repeated exit there is none, and this step is skipped.
    if (_target) {
        HandleAnimation(false);
    }
    _target = nullptr;
    Tweens::Kill(*progressImage);
    GetNode().SetActive(false);
}

void SearchWidget_LockedState::OnPlayerWasSpawned(SceneNode& hero) {
    // Each spawned hero brings its own animator, and a hero without one leaves this null, which
    // the animation code allows for.
    _animatorHolder = hero.GetComponentInChildren<AnimatorHolder>();
}

void SearchWidget_LockedState::OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact) {
    if (contact && contact->onEnter && contact->other &&
        contact->other->GetLayer() == LayerMaskStruct::Enemy_near) {
        // An enemy coming near closes the panel, whether or not a search is running.
        OnExit();
    }
}

void SearchWidget_LockedState::OnStartBreakIn(Ref<ISearchableSceneObject> object) {
    // The event is global and arrives even while the panel is hidden, or for another object. A
    // second request during a search is ignored, or it would start the progress again.
    if (GetNode().IsActiveSelf() && _target && object == _target && !Tweens::IsTweening(*progressImage)) {
        StartSearch();
    }
}

void SearchWidget_LockedState::ResetToDefault() {
    Tweens::Kill(*progressImage);
    progressImage->SetFillAmount(0);
    buttonImage->SetColor(Color::White());
    questionMark->SetActive(false);
}

void SearchWidget_LockedState::SetView() {
    if (!_target) {
        OnExit();
        return;
    }
    const BreakInConfig& config = _target->GetBreakInConfig();
    const models::ItemModel* item = config.GetRequiredItem();
    const auto slot = item ? _inventoryController->GetItemById(item->bexelId) : nullptr;
    // An object that requires no item can always be searched; otherwise the hero must hold at
    // least one of it.
    const bool isUsable = !item || (slot && ItemSlotExtension::AnyItem(*slot));

    text->SetText(_localizer->GetText(config.actionName));
    // The qualified name calls Button's own version, even where MyButton has one of its own.
    button->Button::SetInteractable(isUsable);
    buttonImage->SetColor(Color::White().WithAlpha(isUsable ? 1 : UNUSABLE_ALPHA));
    buttonIcon->SetImage(item ? item->iconName : config.defaultButtonIcon);
    questionMark->SetActive(!isUsable);
}

void SearchWidget_LockedState::StartSearch() {
    const BreakInConfig& config = _target->GetBreakInConfig();
    text->SetText(_localizer->GetText(config.inProgressName));
    button->Button::SetInteractable(false);
    buttonImage->SetColor(SEARCHING_COLOR);
    // Fills from the 0 that ResetToDefault left.
    Tweens::To(*progressImage, &Image::GetFillAmount, &Image::SetFillAmount, 1.0f, config.actionDuration)
        .OnComplete({this, &SearchWidget_LockedState::Done});
    HandleAnimation(true);
}

void SearchWidget_LockedState::Done() {
    // Kept locally because searching the target can change its state, which makes SearchWidget
    // call OnExit and clear _target.
    const Ref<ISearchableSceneObject> target = _target;
    if (!target) {
        return;
    }
    if (const models::ItemModel* item = target->GetBreakInConfig().GetRequiredItem()) {
        // Dropped or used up while the lock was being worked, it opens nothing, and is asked for again.
        if (!_inventoryController->GetItemById(item->bexelId)) {
            ResetToDefault();
            SetView();
            return;
        }
        // The item is paid only here, so a search broken off earlier costs nothing.
        _inventoryController->TakeItems(item, 1);
    }
    target->HandleSearch();
}

void SearchWidget_LockedState::HandleAnimation(bool start) {
    if (!_animatorHolder) {
        return;
    }
    _animatorHolder->SetValue(_target->GetBreakInConfig().GetCharAnimation(), start);
    // Starts from the weight the layer has now, so turning back at 0.6 blends down from 0.6
    // without a jump.
    _currentLayerWeight = _animatorHolder->GetLayerWeight(LAYER_NAME);
    _updater->Start({this, [this, start](float dt) { BlendLayer(start ? 1 : 0, dt); }}, ProcessFlag::Player);
}

void SearchWidget_LockedState::BlendLayer(float targetWeight, float dt) {
    // Each update covers a share of what is left, so the blend slows as it nears its target. With
    // a dt of 0.05 the share is a quarter, and a blend from 0 to 1 goes to 0.25 and then to about
    // 0.44.
    _currentLayerWeight = Lerp(_currentLayerWeight, targetWeight, dt / BLEND_SECONDS);
    if (_animatorHolder) {
        _animatorHolder->SetLayerWeight(LAYER_NAME, _currentLayerWeight);
    }
    // Ends the updates once the rest is negligible.
    if (Approximately(_currentLayerWeight, targetWeight)) {
        _updater->Stop();
    }
}

} // namespace tide
