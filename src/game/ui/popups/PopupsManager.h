#pragma once

#include "engine/base/Value.h"
#include "game/core/GameBeh.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {

class AlreadyLocalizedPopupConfig;
class PopupConfig;

/// Fills the shared popup configurations and opens them. There is one, in the GUI scene.
class PopupsManager final : public GameBeh {
public:
    Link<PopupConfig> recycleWarning{this, "recycleWarning"};
    Link<PopupConfig> simpleItemConfig{this, "simpleItemConfig"};
    Link<PopupConfig> craftItemConfig{this, "craftItemConfig"};
    Link<AlreadyLocalizedPopupConfig> defaultPopupConfig{this, "defaultPopupConfig"};

    /// Takes finished texts, and a sprite's name or none.
    static void ShowPopup(std::string header, std::string description, std::string icon = {});
    static void ShowRecycleWarning(const models::ItemActionRecycling& itemAction, const Callback<>& action);
    /// The configuration's callback button runs the action.
    static void ShowPopupWithAction(PopupConfig& config, const Callback<>& action);
    /// Takes an `IItemInfo`: a view, or a shared plain one. On the raft it offers to craft the item.
    static void ShowItemInfoPopup(const Value& itemInfo);
    static void ShowDialogueBubble(const Value& messenger);

private:
    void OnCreate() override;
};

} // namespace tide
