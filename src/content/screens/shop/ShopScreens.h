#pragma once

#include "content/screens/kit/Kit.h"

namespace tide {

struct Gui;

/// What the shop and the offers share.
namespace shop_asset {
inline constexpr const char* ITEM_TEMPLATE = "ShopItemView";
inline constexpr const char* PURCHASED_POPUP = "PopupPurchased";
inline constexpr const char* OFFER_RECEIVED_POPUP = "PopupOfferReceived";
inline constexpr const char* CHECK_MAIL_POPUP = "PopupCheckMail";
/// A lot's own notice of a purchase that went partly or wholly to the Mail.
inline constexpr const char* PART_MAILED_POPUP = "PopupPurchaseMailed";
} // namespace shop_asset

namespace kit {

/// A `ButtonView` for a price.
Widget BuyButton();
/// Makes a button open the shop at the mail box.
Widget OpeningMail(Widget button);

} // namespace kit

void RegisterShop();
void AddShopButton(const Gui& gui);
void AddShopWindows(const Gui& gui);

void RegisterOffers();
void AddOfferIcons(const Gui& gui);
void AddOfferWindow(const Gui& gui);

} // namespace tide
