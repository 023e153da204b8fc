/*
 * Supplies the actions that change what the player sees or may touch, and picks the one that fits
 * a model. They raise tutorial events for the view or call GUIManager directly. Those built on
 * InstantAction finish in the same call as Apply, so the tutorial may move on before Start
 * returns, while the popup and the touch block can stay pending on a subscription. Each keeps a
 * reference to its model, which must outlive it.
 */
#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "game/core/events/TutorialEvents.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/ui/GUIManager.h"

namespace tide {

namespace {

using namespace models;

/// Shows a text and waits for the tap that dismisses it.
class ActionShowPopup final : public TutorialAction<TutActShowPopup> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Step", _model.step.GetId()},
                {"CloseText", _model.closeText},
                {"FadeBg", _model.fadeBg},
                {"SelfClose", _model.selfClose}};
    }
    void OnStart() override {
        GlobalEvents::Tutorial().ShowPopup.Invoke(&_model);
        // The handler takes no argument and does not check which popup was completed: the first
        // completion after this line ends the action.
        _subscriptions.Add(GlobalEvents::Tutorial().PopupComplete, Finisher());
    }
};

/// Takes the text away.
class ActionHidePopup final : public InstantAction<TutActHidePopup> {
    using InstantAction::InstantAction;
    void Apply() override { GlobalEvents::Tutorial().HidePopup.Invoke(); }
};

/// Darkens the edges of the screen, or clears it.
class ActionSetFader final : public InstantAction<TutActSetFader> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Active", _model.active}}; }
    void Apply() override {
        // The two events are chosen between as objects, so a single Invoke serves both cases.
        TutorialEvents& view = GlobalEvents::Tutorial();
        (_model.active ? view.ShowFader : view.HideFader).Invoke();
    }
};

/// Draws the letterbox, or takes it away.
class ActionSetFaderForStory final : public InstantAction<TutActSetFaderForStory> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Active", _model.active}}; }
    void Apply() override {
        TutorialEvents& view = GlobalEvents::Tutorial();
        (_model.active ? view.ShowFaderForStory : view.HideFaderForStory).Invoke();
    }
};

/// Blocks or allows touches, once there is an interface.
class ActionSetInteractable final : public TutorialAction<TutActSetInteractable> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"Interactable", _model.interactable}}; }
    void OnStart() override {
        // Both branches end in Apply, which also finishes the action. On the delayed path that
        // finish clears the subscription, so the setting is applied once even if the interface is
        // initialized again.
        if (GUIManager::GetInstance()) {
            Apply();
        } else {
            _subscriptions.Add(GUIManager::OnGUIInitialized(), {this, &ActionSetInteractable::Apply});
        }
    }
    void Apply() {
        GlobalEvents::Tutorial().SetGameInteractable.Invoke(_model.interactable);
        Finish();
    }
};

/// Fades the HUD in or out.
class ActionSetHudVisible final : public InstantAction<TutActSetHudVisible> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"Visible", _model.visible}}; }
    void Apply() override {
        const Ref<GUIManager> gui = GUIManager::GetInstance();
        _model.visible ? gui->ShowHud() : gui->HideHud(false);
    }
};

/// Opens a window.
class ActionOpenWindow final : public InstantAction<TutActOpenWindow> {
    using InstantAction::InstantAction;
    Fields ListFields() const override { return {{"WindowType", _model.windowType}}; }
    // The action is over once the call returns; a step that needs the window to be open or closed
    // has to follow it with a wait.
    void Apply() override { GUIManager::OpenWindow(_model.windowType); }
};

} // namespace

TutorialStepActionsUtils::Action TutorialStepActionsUtils::CreateViewAction(const TutActBase& model) {
    // The models are tried in this order and the first successful cast wins, so a model type
    // derived from another listed one would have to stand before it. No match gives null, which
    // lets CreateTutorialAction try the next family.
    return CreateMatchingAction<ActionShowPopup, ActionHidePopup, ActionSetFader, ActionSetFaderForStory,
                                ActionSetInteractable, ActionSetHudVisible, ActionOpenWindow>(model);
}

} // namespace tide
