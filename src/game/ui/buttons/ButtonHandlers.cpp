/*
 * Gives buttons their labels and click actions. A click brings the set-up that was bound to the
 * button; handlers that look inside it test its type first, and the rest ignore it or hand it on.
 * The effects leave through window calls, global UI events, published messages or the set-up
 * itself. The longest path starts from a recipe and ends in the crafting window, the workbench or
 * a popup naming the workstation that the raft lacks.
 */
#include "game/ui/buttons/ButtonHandlers.h"

#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/production/RaftExtension.h"
#include "game/services/AppPageOpener.h"
#include "game/ui/GUIManager.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

void CallIfCallback(const Value& setup) {
    if (const auto* callback = setup.As<const Callback<>>()) {
        (*callback)();
    }
}

} // namespace

void DefaultButtonTextHandler::Configure(IButtonView& view, const Value& /*setup*/,
                                         const ILocalizationManager* localizer,
                                         const std::string& key) const {
    // Without a localizer the raw key becomes the label: key "OK" shows as "OK".
    view.SetText(localizer ? localizer->GetText(key) : key);
}

void CallbackButtonHandler::Handle(const Value& setup) {
    CallIfCallback(setup);
}

void CustomButtonHandler::Handle(const Value& setup) {
    // Closing comes first, so that a window opened by the callback is not the one closed here.
    GUIManager::CloseWindow();
    CallIfCallback(setup);
}

void CloseWndButtonHandler::Handle(const Value& /*setup*/) {
    GUIManager::CloseWindow();
}

void CancelPlayerActionButtonHandler::Handle(const Value& /*setup*/) {
    MessageHub::Publish<CancelPlayerAction>(this);
}

void TakeLootRequestButtonHandler::Handle(const Value& /*setup*/) {
    MessageHub::Publish<TakeLootRequested>(this);
}

void DumClickButtonHandler::Handle(const Value& setup) {
    if (auto* target = setup.As<ICanClick>()) {
        target->OnClick();
    }
}

void GoToAppPage::Handle(const Value& /*setup*/) {
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    AppPageOpener::Open();
}

void OpenWndButtonHandler::Handle(const Value& setup) {
    if (windowType == WindowType::None) {
        GUIManager::CloseWindow();
        return;
    }
    // Must come before the opening, or it would close the new window too.
    GUIManager::GetInstance()->CloseAll(true);
    GUIManager::OpenWindow(windowType, setup);
}

void OpenCraftItemWndButtonHandler::Handle(const Value& setup) {
    const auto* recipe = setup.As<const models::RecipeModel>();
    if (!recipe) {
        return;
    }
    const models::ConstructionModel* workstation = recipe->construction.Get();
    // A recipe without a workstation skips this test and goes on to Craft; one with a workstation
    // reaches Workbench only if the raft has it.
    if (workstation && !RaftExtension::HasConstruction(GameData::GetGameProgress()->GetRaft(), workstation)) {
        AskForWorkstation(workstation->name.GetValue());
        return;
    }
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    GlobalEvents::Ui().OpenWindow.Invoke(workstation ? WindowType::Workbench : WindowType::Craft, recipe);
}

void OpenCraftItemWndButtonHandler::AskForWorkstation(const std::string& workstationName) {
    GUIManager::CloseWindow();
    const std::string text = FormatText(BackendLocalization::Get("WORKSTATION_REQUIRED"), workstationName);
    // The same config serves one press after another, so its texts are rewritten before the window
    // receives it.
    popupConfig->SetNameAndDescription(BackendLocalization::Get("HEADER_WARNING"), text, true);
    GlobalEvents::Ui().OpenWindow.Invoke(popupConfig->GetWindowType(), popupConfig);
}

} // namespace tide
