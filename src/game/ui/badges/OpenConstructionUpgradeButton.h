#pragma once

#include "game/core/GameBeh.h"

namespace tide {

class ConstructionUpgradeHelper;
class GameConstruction;
class ILocalizationManager;
class Sprite;

/// The button that leads to a construction's upgrade: green and badged when it can start, and hidden at the
/// last grade. Its node carries a `MyButton` and a `BaseItem`.
class OpenConstructionUpgradeButton final : public GameBeh {
public:
    Sprite* greenSprite = nullptr;
    Sprite* blueSprite = nullptr;
    Link<SceneNode> notificator{this, "notificator"};

    Event<> ButtonClicked;

    void UpdateButton(const GameConstruction* construction);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    ConstructionUpgradeHelper* _upgradeHelper = nullptr;
    Ref<ILocalizationManager> _localizer;
};

} // namespace tide
