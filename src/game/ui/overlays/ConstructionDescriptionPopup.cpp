/*
 * Writes the name, description and hit points of a construction into one rich text and shows it.
 * Messages of a selection, a build request or a repair lead to Show; a finished construction or
 * the return to the main game mode leads to Hide. Only the selection is remembered, so that a
 * later repair can be matched to it.
 */
#include "game/ui/overlays/ConstructionDescriptionPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/localization/ILocalizationManager.h"

#include <fmt/core.h>

namespace tide {

namespace {

std::string Sized(float size, std::string_view text) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string Colored(Color color, std::string_view text) {
    // Channels run from 0 to 1, and 0.5 becomes 128, written 80. A value above 1 would need more
    // than two digits and break the tag. Alpha is left out.
    const auto toByte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", toByte(color.r), toByte(color.g),
                       toByte(color.b), text);
}

} // namespace

void ConstructionDescriptionPopup::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
}

void ConstructionDescriptionPopup::OnCreate() {
    using Self = ConstructionDescriptionPopup;
    _tokens.push_back(MessageHub::Subscribe<ConstructionFinished>({this, &Self::Hide}));
    _tokens.push_back(MessageHub::Subscribe<ConstructionSelected>({this, &Self::OnSelected}));
    _tokens.push_back(MessageHub::Subscribe<ConstructionWasRepaired>({this, &Self::OnRepaired}));
    _tokens.push_back(MessageHub::Subscribe<NewConstructionRequestedToBeBuilt>({this, &Self::OnRequested}));
    const auto onModeChanged = [this](GameMode mode) {
        if (mode == GameMode::MainGamePlay) {
            Hide();
        }
    };
    GlobalEvents::General().GameModeChanged.Add({this, onModeChanged});
    Hide();
}

void ConstructionDescriptionPopup::OnDestroy() {
    // Gives back the four message subscriptions that OnCreate collected.
    MessageHub::Unsubscribe(_tokens);
}

void ConstructionDescriptionPopup::OnSelected(const ConstructionSelected& message) {
    if (message.content) {
        _selectedConstruction = message.content->GetGameConstruction();
        Show(*_selectedConstruction->GetModel(), _selectedConstruction->GetDurability());
    }
}

void ConstructionDescriptionPopup::OnRequested(const NewConstructionRequestedToBeBuilt& message) {
    if (const models::ConstructionModel* model = message.content.constructionModel) {
        // What is not built yet counts as whole, so its hit points get the maxHp colour.
        Show(*model, model->durability);
    }
}

void ConstructionDescriptionPopup::OnRepaired(const ConstructionWasRepaired& message) {
    // Repairs of other constructions are ignored; the comparison is by identity, not by model.
    if (_selectedConstruction && message.content == _selectedConstruction) {
        Show(*_selectedConstruction->GetModel(), _selectedConstruction->GetDurability());
    }
}

void ConstructionDescriptionPopup::Show(const models::ConstructionModel& model, int hitPoints) {
    std::string text = Sized(nameSize, model.name.GetValue()) + "\n\n" +
                       Sized(descriptionSize, model.description.GetValue()) + "\n\n";
    // With a durability of 100, 60 hit points are written in lessThenMaxHp and 100 in maxHp. A
    // model with durability 0 gets no such line.
    if (model.durability > 0) {
        const std::string line = fmt::format("{} = {}", _localizer->GetText("HP"), hitPoints);
        text += Sized(hpSize, Colored(hitPoints < model.durability ? lessThenMaxHp : maxHp, line));
    }
    Ref(GetComponentInChildren<Text>())->SetText(text);
    SetShown(true);
}

void ConstructionDescriptionPopup::SetShown(bool isShown) {
    // Only the canvas is disabled, not its node, so the popup stays active while hidden and Show
    // can write the text before it appears.
    Ref(GetComponentInChildren<Canvas>())->SetEnabled(isShown);
}

} // namespace tide
