#pragma once

#include "game/ui/WinBase.h"
#include "game/ui/WindowButtons.h"
#include "game/ui/windows/shop/ShopCategoryButton.h"

#include <span>
#include <vector>

namespace tide {

class MailBoxView;
class MyButton;
class ShopView;

/// Makes a `WindowOpenerBeh` open the shop at a certain page.
class ShopWindowSetup final : public WindowSetupBeh {
public:
    enum class Tab : int { Default = 0, Mail = 1 };

    Tab openTab = Tab::Default;
};

/// The shop and the mail box; the world stands still while it is open. Its set-up is a `ShopWindowSetup`, an
/// item to look for, the id of a category, or nothing.
class WinShop final : public WinBase {
public:
    Link<SceneNode> tabsContainer{this, "tabsContainer"};
    /// Its node is selectable, in one group with the tabs.
    Link<MyButton> mailButton{this, "mailButton"};

    bool ShowWindow(const Value& setup) override;

    /// Selects the first tab that sells the item, if any does.
    void OpenCategory(const models::ItemModel& item);
    /// An empty id means the first tab.
    void OpenCategory(const std::string& categoryId);
    void ShowLots(std::span<const models::StoreItem* const> lots);
    void OnMailButtonClick();
    void PauseGame(bool pause);

    /// The categories that only the shop lists.
    [[nodiscard]] static std::vector<const models::StoreCategory*> GetCategories();
    /// The first of those with a lot that holds the item; null when there is none.
    [[nodiscard]] static const models::StoreCategory* FindCategorySelling(const models::ItemModel* item);

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override { PauseGame(false); }
    ShopCategoryButton& FactoryWrapper(const models::StoreCategory* category);
    void OpenPage(const Value& setup);

    Ref<ShopCategoryButton::Factory> _categoryButtonFactory;
    Ref<ShopView> _shopView;
    Ref<MailBoxView> _mailBoxView;
    bool _isPaused = false;
};

} // namespace tide
