#pragma once

#include "engine/base/Geometry.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/player/damage/DamageHandler.h"
#include "game/player/detection/ItemData.h"
#include "game/player/interaction/Interactable.h"
#include "game/raft/GameConstruction.h"

namespace tide {

class AudioClip;
class ConstructionRenderer;
class GameRaft;

/// Ties a node to its construction: moves it over the board while the player drags it, takes its damage, and
/// opens its window for the hero.
class GameConstructionBeh : public DefaultDamageHandler, public IItemData, public IInteractableObject {
public:
    Ref<AudioClip> interactionSound;
    float defaultY = 0;          ///< The node's height at rest.
    float constructionY = 0.05f; ///< How far a preview is lifted.
    float highlightedConstructionScale = 1.03f;

    Event<GameConstructionBeh&, bool /*isSelected*/> Selected;
    /// It has been bound to a construction of the raft.
    Event<GameConstructionBeh&> ConstructionAdded;

    /// The child by whose box a finger picks the construction while building: it holds all that is drawn.
    static constexpr const char* PICK_BOX = "PickBox";

    /// The one on the node, if there is a node and it has been bound.
    static GameConstructionBeh* Of(const SceneNode* node);
    /// The one whose node or pick box that is.
    static GameConstructionBeh* OfPicked(const SceneNode& hit);

    /// Shows the construction, as a preview unless it is on the raft. A pooled node is bound many times.
    void Construct(std::shared_ptr<GameConstruction> construction, GameRaft& raft,
                   ConstructionRenderer& constructionRenderer, bool isOnRaft);

    /// Null until bound.
    [[nodiscard]] const std::shared_ptr<GameConstruction>& GetGameConstruction() const {
        return _gameConstruction;
    }
    /// True for a preview, and for a node that has gone back to the pool. Neither touches the board.
    [[nodiscard]] bool IsNewConstruction() const { return _isNewConstruction; }
    /// The node goes back to the pool: it stays off, and whatever takes it next binds it anew.
    void Release() { _staysOnRaft = false; }
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] std::string GetDescription() const;

    // Selection

    /// A movable construction leaves the board, so that it does not block itself, until `ApplyValidPos`.
    void Select();
    void UnSelect();
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    [[nodiscard]] bool CanBeMoved() const { return _isNewConstruction || _gameConstruction->CanMove(); }
    /// Sets it down after a selection.
    void OnConstructionFinished();
    void EnableOutline(bool enable);
    void ShowInValidationMode();
    /// What its shown meshes fill of the world; none while no mesh is shown.
    [[nodiscard]] std::optional<Bounds> FindDrawnBounds() const;
    /// Whether the ray meets its solid box or one of its shown meshes, by which it stands before what lies
    /// behind it, where it stands out of its box as well.
    [[nodiscard]] bool IsDrawnAlong(const Ray& ray) const;
    void AddHeightAndScale(float height, float scale);

    /// Whether it belongs to the store's current tab. An inactive one is greyed and cannot be picked.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void SetActive(bool isActive);

    // Placement

    void Move(Vec3 worldPoint) { Move(GetCellAt(worldPoint)); }
    /// The cell that it stands on when sent to the point.
    [[nodiscard]] Vector2i GetCellAt(Vec3 worldPoint) const;
    void Move(Vector2i newBoardPos);
    /// By `angle` degrees for each of the model's rotation steps.
    void RotateConstruction(float angle);
    [[nodiscard]] bool CanPlaceConstruction(Vec3 worldPoint) const;
    /// Ends a move at the point if it can stand there, and otherwise where it last stood.
    void SetNewPosition(Vec3 worldPoint);
    /// Ends a move where it last stood.
    void ApplyValidPos() { ApplyValidPos(_lastValidBoardPosition, _lastValidBoardRotation); }
    void ApplyValidPos(Vector2i pos, RotationType rotation);
    void SetBoardPosition(Vector2i pos);
    void SetBoardRotation(RotationType rotation);
    void SaveLastValidPositionAndRotation();
    void RemoveFlags();

    // Damage

    using DefaultDamageHandler::TakeDamage;
    int TakeDamage(const AreaDamageInfo& damage) override { return TakeDamage(damage.player); }
    int TakeDamage(int damage) override;
    void DealDamage();
    [[nodiscard]] int GetCurrentHP() const override { return _gameConstruction->GetDurability(); }
    [[nodiscard]] int GetMaxHP() const override { return _gameConstruction->GetModel()->durability; }
    [[nodiscard]] bool IsAlive() const override { return !_gameConstruction->IsDestroyed(); }

    // Interaction

    InventoryError Interact() override;
    [[nodiscard]] InventoryError CanInteract() const override;
    [[nodiscard]] SceneObjectState GetState() const override;
    [[nodiscard]] ItemType GetInteractionItemType() const override { return {}; }
    [[nodiscard]] SceneNode& GetSceneNode() const override { return GetNode(); }
    [[nodiscard]] std::shared_ptr<records::ItemInSlot> GetItemData() const override { return nullptr; }
    [[nodiscard]] SceneNode* GetOwner() const override { return &GetNode(); }

protected:
    using Component::Construct;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shows the construction as it stands on the raft, greyed or not as it was.
    void ShowOnRaft();
    /// A node switched off and on again, as when the raft is hidden and shown, is still its construction's.
    [[nodiscard]] bool IsStillOnRaft() const;
    /// Marks its cells where it stands, and saves that place.
    void ReturnToBoard();
    void OnTabSelected(const ConstructionTabSelected& message);
    void OnPlayerDied();
    void OnConstructionRemoved();

    std::shared_ptr<GameConstruction> _gameConstruction;
    Ref<ConstructionRenderer> _renderer;
    Ref<GameRaft> _raft;
    MessageToken _token;
    Vector2i _lastValidBoardPosition;
    RotationType _lastValidBoardRotation{};
    bool _isNewConstruction = true;
    bool _staysOnRaft = false; ///< Bound on the raft and not released: kept while the node is off.
    bool _isActive = false;
    bool _isSelected = false;
};

} // namespace tide
