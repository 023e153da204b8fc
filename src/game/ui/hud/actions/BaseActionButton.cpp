/*
 * Drives the look of an action button through components found up the hierarchy. `OnCreate` finds
 * the canvas group and the button view, which the setters use unchecked, so it must run before
 * them. Configs write into that view, with the localizer from `Construct`.
 */
#include "game/ui/hud/actions/BaseActionButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"

#include <algorithm>

namespace tide {

// Clears the view first, so that nothing of the former config lingers; an empty `config` leaves
// the button as it was.
void BaseActionButton::SetButtonConfig(const Ref<ButtonConfigFacade>& config, const Value& setup) {
    if (config) {
        _buttonView->Clear();
        config->Configure(*_buttonView, setup, _localizer.Get());
    }
}

// The view's own state tells whether anything changes, so `inactiveAlpha` is read only on a switch
// to inactive.
void BaseActionButton::SetInteractable(bool isInteractable) {
    if (isInteractable != _buttonView->IsInteractable()) {
        _buttonView->SetInteractable(isInteractable);
        _canvasGroup->alpha = isInteractable ? 1 : inactiveAlpha;
        // Faded alone, a bright icon and wear ring over the sea still call for a tap.
        _canvasGroup->greyscale = !isInteractable;
    }
}

// `amount` counts only as on or off: 0.3 greys the image just as 1 does.
void BaseActionButton::SetToGrayscale(float amount) {
    buttonImage->greyscale = amount > 0;
}

void BaseActionButton::SetButtonSprite(const std::string& name) {
    _buttonView->SetButtonSprite(name);
}

void BaseActionButton::SetButtonSprite(Sprite* sprite) {
    _buttonView->SetButtonSprite(sprite);
}

void BaseActionButton::ChangeButtonSpriteInConfig(const std::string& name) {
    buttonConfig->SetButtonSprite(*_buttonView, name);
}

void BaseActionButton::FillProgressBar(Image& bar, const records::ItemInSlot* tool) {
    if (!tool || !tool->GetItem()) {
        bar.SetFillAmount(0);
        return;
    }
    // At least 1, so that nothing divides by zero, and at least the count, so that the bar never
    // overfills: 5 of 20 gives 0.25, 25 of 20 gives 1.
    const int whole = std::max({tool->GetItem()->maxStack, tool->GetCount(), 1});
    bar.SetFillAmount(static_cast<float>(tool->GetCount()) / static_cast<float>(whole));
}

void BaseActionButton::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

void BaseActionButton::OnCreate() {
    _canvasGroup = GetComponentInParent<CanvasGroup>();
    _buttonView = GetComponentInParent<ButtonView>();
    // Searched from the button downwards, hidden nodes included, so an inactive cooldown is found
    // too.
    if (const auto* button = GetComponentInParent<MyButton>()) {
        _cooldownView = button->GetComponentInChildren<CooldownView>(Search::IncludeInactive);
    }
}

} // namespace tide
