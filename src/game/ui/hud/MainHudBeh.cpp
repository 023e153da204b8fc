/*
 * Sets which HUD buttons are active each time a scene loads, and turns a shark's attack into a
 * localized warning on the message hub. `OnCreate` subscribes both handlers, which rely on the
 * services that `Construct` resolved. The mail indicator works apart from them, switching its own
 * node by the item count.
 */
#include "game/ui/hud/MainHudBeh.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/MailEvents.h"
#include "game/core/messages/UiMessages.h"
#include "game/services/mail/MailBoxController.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

namespace {

void SetShown(const Ref<SceneNode>& button, bool isShown) {
    if (button) {
        button->SetActive(isShown);
    }
}

} // namespace

void MainHudBeh::OnClick() {
    GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Hello \\(^_^)/");
}

void MainHudBeh::Construct(Container& container) {
    _islandsController = container.Resolve<IslandsController>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void MainHudBeh::OnCreate() {
    Scenes::OnLoaded().Add({this, &MainHudBeh::OnSceneLoaded});
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add(
        {this, &MainHudBeh::OnSharkStartedAttackingTheRaft});
}

void MainHudBeh::OnSceneLoaded() {
    // Read once, so that the buttons agree: on an island only the leave button shows, elsewhere
    // only the other two.
    const bool isOnIsland = _islandsController->IsOnIsland();
    SetShown(constructionModeButton, !isOnIsland);
    SetShown(fishingButton, !isOnIsland);
    SetShown(leaveIslandButton, isOnIsland);
}

void MainHudBeh::OnSharkStartedAttackingTheRaft() {
    MessageHub::Publish<GameWarningMessage>(this, _localizer->GetText("Msg/SHARK_ATTACKING_RAFT"));
}

void MailBoxIndicator::Construct(Container& container) {
    // The handler is called directly first, so that the node is right before any change is
    // reported: 0 hides it, 1 shows it.
    OnItemsCountChanged(container.Resolve<MailBoxController>().GetItemsCount());
    GlobalEvents::Mail().ItemsCountChanged.Add({this, &MailBoxIndicator::OnItemsCountChanged});
}

} // namespace tide
