#pragma once

#include "engine/base/Geometry.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/Vector2i.h"
#include "game/data/models/items/Ingredient.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/items/GenericFactory1.h"

namespace tide {

class Button;
class Camera;
class GUIManager;
class ProductionController;
class WorldObjectToCanvasPositionSetter;

/// The buttons that float round the selected construction, in place of the HUD. Each press becomes a message.
class WinConstruction final : public WinBase {
public:
    /// What a lesson knows the tick by: over a piece aboard, and over a new one, followed by its asset's
    /// name.
    static constexpr const char* ACCEPT_ABOARD_ID = "AcceptConstructionButton";
    static constexpr const char* ACCEPT_NEW_PREFIX = "Accept_";

    Link<Button> buttonConstruct{this, "buttonConstruct"};
    Link<Button> buttonCancel{this, "buttonCancel"};
    Link<Button> buttonRotate{this, "buttonRotate"};
    Link<Button> buttonStash{this, "buttonStash"};
    Link<Button> buttonDiscard{this, "buttonDiscard"};
    Link<Button> buttonRepair{this, "buttonRepair"};
    Link<SceneNode> repair{this, "repair"};
    Link<SceneNode> repairCostContainer{this, "repairCostContainer"};
    /// Covers a construction that cannot be dragged.
    Link<SceneNode> touchBlocker{this, "touchBlocker"};

    /// The set-up is the construction's node.
    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;
    /// From the showing until the hiding, while the HUD is away.
    [[nodiscard]] bool HasTarget() const { return static_cast<bool>(_targetBeh); }
    /// A piece of the raft chosen and not moved, whose Accept only lets it go.
    [[nodiscard]] bool IsHoldingUnchanged() const { return _targetBeh && !_hasChange; }
    /// A piece chosen from the store, not yet built, that the player is placing.
    [[nodiscard]] bool IsPlacingNew() const;
    /// A popup's background covers the screen: the buttons step out of its way, unseen and untouchable, and
    /// come back as they were when it lifts.
    void SetCoveredByPopup(bool isCovered);
    /// What the target's meshes fill of the world; none without a target or a mesh shown.
    [[nodiscard]] std::optional<Bounds> FindTargetBounds() const;
    /// Where what the target's meshes fill is drawn, in pixels from the bottom left of the screen; none
    /// without a target or a mesh shown.
    [[nodiscard]] std::optional<Rect> FindTargetOnScreen(const Camera& camera) const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;
    /// A piece held by an edge pushes the view on, and moves with it, after the buttons have followed it in
    /// the frame: they follow again, so that they are drawn where the piece is, not where it was.
    void OnViewPushed(const ConstructionPushedTheView& message);

    void SetTarget(SceneNode* node);
    void ShowButtons(GameConstructionBeh* beh);
    /// The tick is known by the piece that it would build, so that a lesson that asks for one piece never
    /// points at the tick of another that the player chose meanwhile; aboard, it only settles a move.
    void NameAccept(const GameConstruction* construction);
    void SetRepair(const GameConstructionBeh* beh);
    /// While there is a change to accept, there is also a way to cancel it; otherwise accepting only closes.
    void SetHasChange(bool hasChange);
    void OnPositionJudged(const NewConstructionPosition& message);

    template <class Message> void PublishForTarget();
    void OnButtonConstructClicked();
    void OnButtonCancelClicked();
    void OnRotateClicked();
    void OnStashClicked();
    void OnDiscardClicked();
    void OnRepairClicked();

    Ref<DesignModelFactory1::Factory> _repairPriceIconFactory;
    Ref<ProductionController> _productionController;
    Ref<GUIManager> _guiManager;
    Ref<WorldObjectToCanvasPositionSetter> _positionSetter;

    Ref<GameConstructionBeh> _targetBeh;
    std::vector<models::Ingredient> _repairPrice; ///< The price icons point into it.
    Vector2i _startPosition;
    RotationType _startRotation{};
    bool _isOnRaft = false;
    bool _hasChange = false;
};

} // namespace tide
