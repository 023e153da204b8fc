#include "game/ui/popups/PopupsManager.h"

#include "engine/base/RunLocal.h"
#include "engine/text/FormatText.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/ui/popups/PopupConfig.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

RunLocal<Ref<PopupsManager>> instance;

void Open(const PopupConfigArgs& args) {
    GlobalEvents::Ui().OpenWindow.Invoke(args.config->GetWindowType(), args);
}

} // namespace

void PopupsManager::OnCreate() {
    *instance = this;
}

void PopupsManager::ShowPopup(std::string header, std::string description, std::string icon) {
    AlreadyLocalizedPopupConfig& config = *(*instance)->defaultPopupConfig;
    config.SetNameAndDescription(std::move(header), std::move(description), true);
    config.spriteName = std::move(icon);
    Open({.config = config});
}

void PopupsManager::ShowRecycleWarning(const models::ItemActionRecycling& itemAction,
                                       const Callback<>& action) {
    PopupConfig& config = *(*instance)->recycleWarning;
    const std::string pattern = BackendLocalization::Get("MSG_DROP_RECYCLING_ITEM");
    config.SetDescription(FormatText(pattern, itemAction.item->name.GetValue()), true);
    ShowPopupWithAction(config, action);
}

void PopupsManager::ShowPopupWithAction(PopupConfig& config, const Callback<>& action) {
    Open({.config = config, .data = action});
}

void PopupsManager::ShowDialogueBubble(const Value& messenger) {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::DialogueBubble, messenger);
}

} // namespace tide
