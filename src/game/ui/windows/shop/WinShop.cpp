/*
 * Runs a window that switches between a page of shelves and a mail page. ShowWindow picks the page
 * from its set-up and then pauses gameplay, and OnDisable lifts the pause. A category is opened by
 * clicking its tab from code, so a call takes the same path as a tap. Each tab receives the window
 * when it is made, and ShowLots puts the shelves in place of the mail.
 */
#include "game/ui/windows/shop/WinShop.h"

#include "engine/inject/Container.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/processes/ProcessFlag.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/shop/MailBoxView.h"
#include "game/ui/windows/shop/ShopView.h"

#include <algorithm>

namespace tide {

namespace {

// A category without a list of lots sells nothing; otherwise one lot with the item among its
// contents is enough.
bool Sells(const models::StoreCategory* category, const models::ItemModel* item) {
    const auto* lots = DataEditor::GetStoreItemsPerCategory(category);
    return lots && std::ranges::any_of(*lots, [item](const models::StoreItem* lot) {
               return ItemModelExtension::FindItemInIngredients(item, lot->items) != nullptr;
           });
}

} // namespace

bool WinShop::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    OpenPage(setup);
    PauseGame(true);
    return true;
}

void WinShop::OpenCategory(const models::ItemModel& item) {
    if (const models::StoreCategory* category = FindCategorySelling(&item)) {
        OpenCategory(category->bexelId);
    }
}

void WinShop::OpenCategory(const std::string& categoryId) {
    for (ShopCategoryButton* tab : tabsContainer->GetComponentsInChildren<ShopCategoryButton>()) {
        // An id that no tab carries clicks nothing, so the page stays as it was.
        if (categoryId.empty() || tab->GetCategoryId() == categoryId) {
            tab->OnClick();
            return;
        }
    }
}

void WinShop::ShowLots(std::span<const models::StoreItem* const> lots) {
    _mailBoxView->Hide();
    _shopView->ShowLots(lots);
}

void WinShop::OnMailButtonClick() {
    mailButton->GetComponent<SelectableItemBeh>()->OnClick();
    _shopView->Hide();
    _mailBoxView->Show();
}

void WinShop::PauseGame(bool pause) {
    // The event goes out only when the state changes, so showing an open window again, or
    // disabling one that has not paused the game, sends nothing.
    if (std::exchange(_isPaused, pause) != pause) {
        GlobalEvents::General().PauseGame.Invoke(GAMEPLAY_PROCESSES, pause);
    }
}

std::vector<const models::StoreCategory*> WinShop::GetCategories() {
    auto categories = DataEditor::GetSortedListOfStoreCategories();
    std::erase_if(categories, [](const auto* category) { return category->type != ItemCategoryType::Store; });
    return categories;
}

const models::StoreCategory* WinShop::FindCategorySelling(const models::ItemModel* item) {
    // Categories are tried in their sorted order, so of two that sell the item the earlier one
    // wins.
    for (const models::StoreCategory* category : GetCategories()) {
        if (Sells(category, item)) {
            return category;
        }
    }
    return nullptr;
}

void WinShop::Construct(Container& container) {
    _categoryButtonFactory = container.Resolve<ShopCategoryButton::Factory>();
    _shopView = GetComponent<ShopView>();
    _mailBoxView = GetComponent<MailBoxView>();
}

void WinShop::OnCreate() {
    WinBase::OnCreate();
    TransformExtensions::Fill(
        *tabsContainer, DataEditor::GetSortedListOfStoreCategories(), [this](const auto* category) -> auto& {
            return FactoryWrapper(category);
        });
    mailButton->onClick.Add({this, &WinShop::OnMailButtonClick});
}

ShopCategoryButton& WinShop::FactoryWrapper(const models::StoreCategory* category) {
    return _categoryButtonFactory->Create(*this, category);
}

void WinShop::OpenPage(const Value& setup) {
    // A set-up with the Default tab is neither an item nor a string, so it ends as an empty id and
    // opens the first tab.
    const auto* page = setup.As<ShopWindowSetup>();
    if (page && page->openTab == ShopWindowSetup::Tab::Mail) {
        OnMailButtonClick();
    } else if (const auto* item = setup.As<const models::ItemModel>()) {
        OpenCategory(*item);
    } else {
        OpenCategory(setup.AsCopy<std::string>().value_or(""));
    }
}

} // namespace tide
