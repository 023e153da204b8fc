#pragma once

#include "engine/inject/Context.h"
#include "game/core/GameBeh.h"
#include "game/core/processes/Delay.h"
#include "game/data/models/DesignModel.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/records/RecordsFwd.h"
#include "game/ui/windows/items/GenericFactory1.h"

#include <map>

namespace tide {

class BaseItem;
class CanvasGroup;
class Sprite;
class Template;
class UpdateProcessHelper;

/// Shows a piece of clothing for a moment, its icon filled as far as it is still whole.
class OutfitDamageNotificator final : public DesignModelFactory1 {
public:
    static constexpr float TIMEOUT = 2; ///< Seconds.

    void Show(const records::ItemInSlot& data);
    void Hide();

private:
    void Construct(Container& container) override;
    void Reveal(Sprite* sprite, float wearLeft);
    void Fade(float seconds);

    Ref<BaseItem> _baseItem;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Delay::Factory> _delayFactory;
    std::shared_ptr<UpdateProcessHelper> _updater;
    std::shared_ptr<Delay> _hideDelay;
    float _timer = 0;
};

/// Shows a notice whenever a piece of clothing changes, one for each kind of slot.
class OutfitNotificatorView final : public GameBeh {
public:
    Link<SceneNode> container{this, "container"};

private:
    void Construct(Container& services) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemInSlotUpdated(const std::shared_ptr<records::ItemInSlot>& stack);
    OutfitDamageNotificator& GetNotice(SlotType slotMask);

    Ref<DesignModelFactory1::Factory> _notificatorfactory;
    std::map<SlotType, Ref<OutfitDamageNotificator>> _dictionary;
    const models::DesignModel _blankModel{}; ///< The pool hands out nothing without a model.
};

/// Binds the pool of wear notices.
class OutfitDamageNotificationInstaller final : public Installer {
public:
    Link<Template> noticeTemplate{this, "noticeTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
