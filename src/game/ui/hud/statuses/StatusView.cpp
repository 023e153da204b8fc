/*
 * Stores a status value, draws it through the handler on the node, and shows or hides the node to
 * match. `Construct` looks up the config and the handler once, so `statType` has to be set before
 * it runs. `AddRangeValues` builds on the stored value and therefore belongs after `Handle`.
 */
#include "game/ui/hud/statuses/StatusView.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/hud/statuses/ItemConfig.h"

namespace tide {

std::string StatusViewAbstract::GetName() const {
    return _config ? _config->GetLocalizedName() : "Unknown";
}

std::string StatusViewAbstract::GetDescription() const {
    return _config ? _config->GetDescription() : "No config for ths item";
}

std::string StatusViewAbstract::GetText() const {
    return FormatText("<size=40>{0} {1}</size>\n{2}", GetName(), _value, GetDescription());
}

void StatusViewAbstract::Construct(Container& container) {
    // The result may be null, in which case the name and description fall back to fixed texts.
    _config = container.Resolve<HeroStatType2ItemConfig>().TryGetValue(statType);
}

void StatusView::Handle(int value) {
    _value = value;
    _viewHandler->Handle(value, GetMaxValue());
    // Only 0 hides the view, so a negative value stays visible.
    GetNode().SetActive(value != 0 || alwaysActive);
}

void StatusView::AddRangeValues(int min, int max) {
    if (dynamic_cast<StatusViewTextHandler*>(_viewHandler.Get())) {
        // With a stored value of 3, a range of 10 to 15 reads "13-18". The next `Handle` replaces
        // it with the plain number.
        _viewHandler->Handle(FormatText("{0}-{1}", min + _value, max + _value));
        GetNode().SetActive(true);
    }
}

int StatusView::GetMaxValue() {
    return DataEditor::GetGameConfig()->heroStats->maxValue;
}

void StatusView::Construct(Container& container) {
    StatusViewAbstract::Construct(container);
    _viewHandler = GetComponent<IStatViewHandler>();
}

// Fills its own image instead of calling the handler, and hides at negative values as well as at
// 0.
void ConditionView::Handle(int value) {
    _value = value;
    progressImage->SetFillAmount(static_cast<float>(value) / static_cast<float>(std::max(GetMaxValue(), 1)));
    GetNode().SetActive(value > 0);
}

} // namespace tide
