/*
 * Opens popups through static functions that end in the `OpenWindow` event, so a caller needs no
 * window at hand. The text, recycling and item popups write into configurations linked to the
 * single instance, so that instance must have been created before they are called.
 */
#include "game/ui/popups/PopupsManager.h"

#include "engine/base/RunLocal.h"
#include "engine/text/FormatText.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/ItemInfo.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {

RunLocal<Ref<PopupsManager>> instance;

// The configuration's own type picks the window, and the whole of the arguments becomes its
// set-up.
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
    // Set after the texts, because `SetNameAndDescription` empties `spriteName`; the other way
    // round the icon would be lost.
    config.spriteName = std::move(icon);
    Open({.config = config});
}

void PopupsManager::ShowRecycleWarning(const models::ItemActionRecycling& itemAction,
                                       const Callback<>& action) {
    PopupConfig& config = *(*instance)->recycleWarning;
    const std::string pattern = BackendLocalization::Get("MSG_DROP_RECYCLING_ITEM");
    // The pattern is already filled in here, so it is marked as localized; otherwise `Configure`
    // would look it up as a key.
    config.SetDescription(FormatText(pattern, itemAction.item->name.GetValue()), true);
    ShowPopupWithAction(config, action);
}

void PopupsManager::ShowPopupWithAction(PopupConfig& config, const Callback<>& action) {
    Open({.config = config, .data = action});
}

void PopupsManager::ShowItemInfoPopup(const Value& itemInfo) {
    const auto* info = itemInfo.As<const IItemInfo>();
    if (!info || !info->GetModel()) {
        return;
    }
    const models::RecipeModel* recipe = DataEditor::FindFirstRecipeForItem(info->GetModel());
    // An item with a recipe gets the craft popup off the islands and the simple one on them. The
    // island controller is asked only when there is a recipe.
    const bool offersCraft = recipe && !InjectHelper::GetIslandController()->IsOnIsland();
    PopupConfig& config = offersCraft ? *(*instance)->craftItemConfig : *(*instance)->simpleItemConfig;
    config.SetNameAndDescription(info->GetName(), info->GetDescription(), true);
    // The recipe goes along with the simple configuration too, and may be null there.
    Open({.config = config, .data = recipe, .itemInfo = itemInfo});
}

void PopupsManager::ShowDialogueBubble(const Value& messenger) {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::DialogueBubble, messenger);
}

} // namespace tide
