#pragma once

#include "game/core/GameBeh.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/shop/ShopView.h"

#include <memory>

namespace tide {

class MailBoxController;

/// One delivery in the mail box, with the button that takes it.
class MailEntry final : public GenericFactory1<std::shared_ptr<records::ItemSlot>> {
public:
    using Factory = FactoryOf<MailEntry>;

    Link<Text> headerText{this, "headerText"};
    /// The icon, the count and the description.
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<MyButton> button{this, "button"};

    void Refresh() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnClick();

    Ref<MailBoxController> _mailBoxController;
};

/// The shop window's list of mail.
class MailBoxView final : public GameBeh, public IShopView {
public:
    Link<SceneNode> container{this, "container"};
    Link<SceneNode> mailEmptyText{this, "mailEmptyText"};

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Show() override;
    void Hide() override;
    void Clear();

private:
    void Construct(Container& services) override;
    void OnItemInSlotWasUpdated();

    Ref<MailBoxController> _controller;
    Ref<MailEntry::Factory> _mailEntryFactory;
    bool _isActive = false;
};

} // namespace tide
