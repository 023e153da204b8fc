/*
 * Declares a popup that is driven by messages alone and has no public methods of its own to show
 * or hide it.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/models/ModelsFwd.h"

#include <memory>
#include <vector>

namespace tide {

class GameConstruction;
class ILocalizationManager;
struct ConstructionSelected;
struct ConstructionWasRepaired;
struct NewConstructionRequestedToBeBuilt;

/// Describes the construction that the player is placing or has selected, in the first text and canvas below.
class ConstructionDescriptionPopup final : public Component {
public:
    // Used as soon as a single hit point is missing.
    Color lessThenMaxHp = Color::Hex(0xFFEB04);
    Color maxHp = Color::Hex(0x00FF00);
    // Font sizes.
    float nameSize = 40;
    float descriptionSize = 30;
    float hpSize = 40;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnSelected(const ConstructionSelected& message);
    void OnRequested(const NewConstructionRequestedToBeBuilt& message);
    void OnRepaired(const ConstructionWasRepaired& message);

    void Show(const models::ConstructionModel& model, int hitPoints);
    // Leaves _selectedConstruction as it is, so a repair of that construction shows the popup
    // again.
    void Hide() { SetShown(false); }
    void SetShown(bool isShown);

    Ref<ILocalizationManager> _localizer;
    // Shared ownership keeps the construction alive for as long as it is remembered here; empty
    // until the first selection.
    std::shared_ptr<GameConstruction> _selectedConstruction;
    // Filled in OnCreate and handed back in OnDestroy.
    std::vector<MessageToken> _tokens;
};

} // namespace tide
