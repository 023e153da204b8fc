#pragma once

#include "content/screens/kit/Theme.h"
#include "game/ui/buttons/ButtonHandlers.h"
#include "game/ui/popups/PopupConfig.h"

namespace tide {

/// The asset names of the popup configurations that screens share.
namespace popup_config {
inline constexpr const char* ADS_UNAVAILABLE = "PopupAdsUnavailable";
inline constexpr const char* OLD_VERSION = "PopupOldVersion";
inline constexpr const char* DEFAULT = "PopupDefault";
inline constexpr const char* SIMPLE_ITEM = "PopupSimpleItem";
inline constexpr const char* CRAFT_ITEM = "PopupCraftItem";
inline constexpr const char* WORKSTATION_REQUIRED = "PopupWorkstationRequired";
/// Offers the shop.
inline constexpr const char* SHORT_OF_GOLD = "PopupShortOfGold";
/// Its data is a `SpeedUpButtonHandlerData`.
inline constexpr const char* SPEED_UP = "PopupSpeedUp";
// The data of these is the `Callback<>` to run once the player confirms.
inline constexpr const char* RECYCLE = "PopupRecycle";
inline constexpr const char* DISCARD = "PopupDiscard";
} // namespace popup_config

void RegisterPopupConfigs();

/// One button for `PopupConfig::buttonConfigFacades`, labelled with the text of `key`.
ButtonConfigFacade& PopupButton(kit::Tone tone, std::string key, ButtonHandler& handler,
                                std::string_view icon = {});

} // namespace tide
