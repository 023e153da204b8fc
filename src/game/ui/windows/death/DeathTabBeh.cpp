/*
 * Drives a pooled card through its life. Spawning stores an option and a configuration, and
 * `Refresh` hands the card to that configuration, which calls back the setters below to fill it
 * in. A click takes the same way, with the stored option and the death controller. Despawning
 * drops both, so a card resting in the pool ignores refreshes and clicks.
 */
#include "game/ui/windows/death/DeathTabBeh.h"

#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/death/DeathTabConfig.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void DeathTabBeh::Construct(Container& container) {
    _deathController = container.Resolve<DeathController>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void DeathTabBeh::OnSpawned(const DeathController::DeathOption& option, DeathTabConfig& config) {
    _option = option;
    _config = config;
    // A reused card may still show the banner of its last option, so it is hidden before the
    // configuration gets its chance to show it again.
    offerBanner->GetNode().SetActive(false);
    Refresh();
}

void DeathTabBeh::OnDespawned() {
    _option = {};
    _config = nullptr;
}

void DeathTabBeh::OnEnable() {
    button->onClick.Add({this, &DeathTabBeh::OnClick});
}

void DeathTabBeh::OnDisable() {
    // Removes every listener of the button, not just the one added in `OnEnable`.
    button->onClick.Clear();
}

void DeathTabBeh::Refresh() {
    if (_config) {
        _config->Configure(*this, *buttonView, _option, *statHandler, *_localizer);
    }
}

void DeathTabBeh::SetIcon(Sprite* sprite) {
    baseItem->SetImage(sprite, true);
}

void DeathTabBeh::SetTitleText(std::string_view text) {
    baseItem->SetText(text);
}

void DeathTabBeh::SetDescriptionText(std::string_view text) {
    baseItem->SetText2(text);
}

void DeathTabBeh::ShowOfferBanner(Sprite* sprite, std::string_view text) {
    if (sprite) {
        offerBanner->SetImage(sprite, true);
    }
    offerBanner->SetText(text);
    offerBanner->GetNode().SetActive(true);
}

void DeathTabBeh::OnClick() {
    if (_config) {
        _config->OnClick(*_deathController, _option);
    }
}

void DeathWndInstaller::Install(Container& container) {
    container.Bind<DeathTabBeh::Factory>(
        PoolSettings{.source = tabTemplate, .initialSize = inititalPoolSize, .instanceName = "DeathTab"});
}

} // namespace tide
