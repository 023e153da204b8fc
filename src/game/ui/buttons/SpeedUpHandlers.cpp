/*
 * Reads the craft to hurry from the set-up passed in, then either acts on a tap or writes the
 * button's label. A set-up that does not hold that data is ignored. The actions go through the
 * craft's controller, while the labels only read a price or times and hand the view a finished
 * string.
 */
#include "game/ui/buttons/SpeedUpHandlers.h"

#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/records/Production.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/popups/PopupConfig.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void SpeedUpForGoldButtonHandler::Handle(const Value& setup) {
    const auto* craft = setup.As<const SpeedUpButtonHandlerData>();
    if (!craft) {
        return;
    }
    // Closed before the payment, so that the window opened below comes after this call and is not
    // shut by it.
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    // Any status but `Completed` opens the popup.
    if (craft->controller->SkipForGold(*craft->slot) != ProductionStatus::Completed) {
        GlobalEvents::Ui().OpenWindow.Invoke(popupConfig->GetWindowType(), popupConfig);
    }
}

void SpeedUpForAdButtonHandler::Handle(const Value& setup) {
    const auto* craft = setup.As<const SpeedUpButtonHandlerData>();
    if (!craft) {
        return;
    }
    // Holds its own copy of the data, since the callback may run after `setup` is gone.
    const auto reward = [kept = *craft] {
        kept.controller->SpeedUpForAd(*kept.slot);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    };
    const SpeedUpCustomInfo info{.timeLeft = static_cast<int>(craft->controller->GetTimeLeft(*craft->slot)),
                                 .construction = craft->construction};
    RewardedAdsManager::ShowRewardedAd({this, reward}, info);
}

void SpeedUpForGoldButtonTextHandler::Configure(IButtonView& view, const Value& setup,
                                                const ILocalizationManager* /*localizer*/,
                                                const std::string& /*key*/) const {
    if (const auto* craft = setup.As<const SpeedUpButtonHandlerData>()) {
        const int price = craft->controller->GetSkipForGoldPrice(*craft->slot).count;
        view.SetText(price > 0 ? std::to_string(price) : BackendLocalization::Get("FREE"));
    }
}

void SpeedUpForAdButtonTextHandler::Configure(IButtonView& view, const Value& setup,
                                              const ILocalizationManager* /*localizer*/,
                                              const std::string& /*key*/) const {
    const auto* craft = setup.As<const SpeedUpButtonHandlerData>();
    if (!craft) {
        return;
    }
    // A negative setting counts as no time saved.
    const auto saved =
        static_cast<ServerSeconds>(std::max(0, ProductionConfigExtension::GetSelected().speedUpAd));
    // With 300 seconds saved at server time 1000, a craft due at 1300 gets the `SPEED_UP` label;
    // one due at 1301 shows a minus and the 300 seconds formatted.
    const bool finishes = Backend::GetServerTime() + saved >= craft->slot->GetCompleteTime();
    view.SetText(finishes ? BackendLocalization::Get("SPEED_UP") : "-" + TimeFormatter::GetTimeString(saved));
}

} // namespace tide
