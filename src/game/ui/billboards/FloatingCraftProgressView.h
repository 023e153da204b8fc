#pragma once

#include "game/core/GameMode.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/records/RecordsFwd.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/billboards/FloatingProgressMarks.h"

#include <vector>

namespace tide {

class Camera;
class Canvas;
class ConstructionUpgradeHelper;
class CurrentGameMode;
class MyButton;
class ProductionController;
class ResearchFacade;
class TouchJoystick;

/// Floats over a workstation or a storage and shows what it is making, researching or becoming. A tap on it
/// is a tap on the construction. It is hidden while the player builds.
class FloatingCraftProgressView final : public GenericFactory1<Ref<GameConstructionBeh>> {
public:
    using Factory = FactoryOf<FloatingCraftProgressView>;

    Link<Canvas> canvas{this, "canvas"};
    Link<SceneNode> marks{this, "marks"};
    Link<MyButton> button{this, "button"};
    /// Shown during a research.
    Ref<SceneNode> vfx;

    void OnSpawned(const Ref<GameConstructionBeh>& data) override;
    void Refresh() override;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDespawned() override;

    [[nodiscard]] bool IsResearching() const;
    [[nodiscard]] std::shared_ptr<const IProgressItem> FindCraft() const;
    [[nodiscard]] bool ShouldShowUpgradeNotif() const;
    void ShowInMode(GameMode mode);
    void OnClick();

    Ref<ProductionController> _controller;
    Ref<ConstructionUpgradeHelper> _constructionUpgradeHelper;
    std::shared_ptr<ResearchFacade> _researchFacade;
    Ref<FloatingCraftProgressItem::Factory> _itemFactory;
    Ref<FloatingConstructionUpgradeNotificator::Factory> _constructionUpgradeNotificatorFactory;
    Ref<CurrentGameMode> _gameMode;
    Ref<TouchJoystick> _joystick;
    std::shared_ptr<GameConstruction> _construction;
    std::vector<MessageToken> _tokens;
};

} // namespace tide
