#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tide {

class GameConstruction;
class OpenConstructionUpgradeButton;

/// Stands over a construction's window: its grade in stars, a clock while an upgrade runs, and the button
/// that leads to the upgrade.
class ConstructionUpgradeHeader final : public Component {
public:
    Link<SceneNode> clockIcon{this, "clockIcon"};
    /// The first child of each is its filled mark.
    std::vector<Ref<SceneNode>> levelStars;

    Event<> ButtonClicked;

    void Show(std::shared_ptr<GameConstruction> construction, bool isUpgradeViewShown);
    void Hide();
    void OnUpgradeReadyToFinish() { HideClock(); }

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void Follow(std::shared_ptr<GameConstruction> construction);
    void ShowLevel(int level, int maxLevel);
    void UpdateButton();
    void ShowClock() { clockIcon->SetActive(true); }
    void HideClock() { clockIcon->SetActive(false); }

    Ref<OpenConstructionUpgradeButton> _button;
    std::shared_ptr<GameConstruction> _construction;
    bool _isUpgradeViewShown = false;
};

} // namespace tide
