/*
 * Shows one steam engine's load and lets the player add to it. `Show` must come first, because it
 * stores the engine that the other methods dereference unchecked. `Refresh` then reads all amounts
 * anew from the helper, and a click either loads the engine and refreshes, or opens the shop when
 * there is nothing to load.
 */
#include "game/ui/windows/engine/SteamEngineActiveView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/special/SteamEngineHelper.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/engine/EngineGauge.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void SteamEngineActiveView::Show(std::shared_ptr<GameConstruction> engine) {
    _engine = std::move(engine);
    GetNode().SetActive(true);
    headerText->SetText(FormatText("<size=50>{0}</size>\n{1}", _localizer->GetText("STEAM_ENGINE"),
                                   _localizer->GetText("STEAM_ENGINE_DESC")));
    Refresh();
}

void SteamEngineActiveView::Refresh() {
    const int loaded = _engineHelper->GetLoadedAmount(*_engine);
    const int maxLoad = SteamEngineHelper::GetMaxLoad(*_engine);
    const models::ItemModel* material = SteamEngineHelper::GetItemRequiredToCreateFuel(*_engine);
    // Without a material the supply keeps its last icon, and the amount on the button is hidden.
    if (material) {
        supply->SetImage(material->iconName);
    }
    supply->SetText(FormatText("{0}/{1}", _engineHelper->GetAvailableToLoad(*_engine), maxLoad));
    // The bar shows what is already inside, not the supply: 5 loaded of 20 gives 0.25. The casts
    // prevent integer division, and a capacity of zero gives an empty bar instead of a division by
    // zero.
    ShowOnGauge(*progressBar, *progressText,
                maxLoad > 0 ? static_cast<float>(loaded) / static_cast<float>(maxLoad) : 0);
    // Only a full engine disables the button. It stays usable when the hero has nothing to load,
    // since the press then leads to the shop.
    loadButton->SetInteractable(loaded < maxLoad);
    ShowAmountToLoad(material);
}

void SteamEngineActiveView::ShowAmountToLoad(const models::ItemModel* material) {
    const int amount = _engineHelper->GetAmountToLoad(*_engine);
    // Icon and number appear together or not at all; the material check also guards the icon
    // lookup below.
    const bool isTakingAny = material && amount > 0;
    loadAmountIcon->GetNode().SetActive(isTakingAny);
    loadAmountText->GetNode().SetActive(isTakingAny);
    if (isTakingAny) {
        loadAmountIcon->SetSprite(material->iconName);
        loadAmountText->SetText(std::to_string(amount));
    }
}

void SteamEngineActiveView::Construct(Container& container) {
    _engineHelper = container.Resolve<SteamEngineHelper>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void SteamEngineActiveView::OnCreate() {
    loadButton->onClick.Add({this, &SteamEngineActiveView::OnClick});
}

void SteamEngineActiveView::OnClick() {
    if (_engineHelper->GetAvailableToLoad(*_engine) <= 0) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Shop, {});
        return;
    }
    _engineHelper->LoadEngine(*_engine);
    // The load has changed the amounts, so the supply, the bar and the button must be read again.
    Refresh();
}

} // namespace tide
