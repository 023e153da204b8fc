/*
 * Keeps a scene node in step with the construction it shows, on the raft's board and on the
 * screen. Construct binds the two, as a piece standing on the raft or as a raised preview. To be
 * moved, a piece first gives up its board cells; every step then changes the construction and has
 * the renderer follow. The last valid position and rotation are the place to fall back on, both
 * when a move ends and when the node is disabled in the middle of one. Previews go through the
 * same moves but leave the board's flags alone.
 */
#include "game/raft/constructions/GameConstructionBeh.h"

#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InventoryError.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/world/WorldEnums.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/fx/audio/SoundsManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/ConstructionTabs.h"
#include "game/raft/rendering/ConstructionRenderer.h"

namespace tide {

namespace {

/// Whether the ray meets a triangle of the mesh as it is drawn.
bool IsMetBy(const MeshRenderer& renderer, const Ray& ray) {
    if (!renderer.GetMesh()) {
        return false;
    }
    // The ray is taken into the mesh's own space once, which spares taking every corner out into
    // the world.
    const Mat4 toLocal = glm::inverse(renderer.GetNode().GetWorldMatrix());
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = TransformVector(toLocal, ray.direction);
    const auto& corners = renderer.GetMesh()->GetVertices();
    const auto& indices = renderer.GetMesh()->GetIndices();
    // Three indices make a triangle, and an incomplete last group is skipped: with 7 indices the
    // loop runs at 0 and 3. Adding to `at`, instead of subtracting from the unsigned size, keeps
    // an empty list from wrapping round.
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        if (MeetsTriangle(origin, direction, corners[indices[at]].position, corners[indices[at + 1]].position,
                          corners[indices[at + 2]].position)) {
            return true;
        }
    }
    return false;
}

/// For a workstation or a storage; `None` when it has no window.
WindowType ChooseWindow(const GameConstruction& construction) {
    const models::ConstructionModel* model = construction.GetModel();
    const bool isWorkstation = model->type == ConstructionType::WorkStation;
    const bool isStanding = construction.GetDurability() > 0;
    // The order of the checks settles which window wins when several fit. Production comes first
    // and does not ask whether the piece still stands.
    if (isWorkstation && ItemModelExtension::HasProductionAction(model)) {
        return WindowType::Workbench;
    }
    // The harpoon and the steam engine need durability above zero. A broken workstation falls
    // through to the checks below and may end with no window.
    if (isStanding && ItemModelExtension::GetHarpoonAction(model)) {
        return WindowType::Harpoon;
    }
    if (isStanding && construction.IsToRepair()) {
        return WindowType::SteamEngine;
    }
    // Interact asks only for workstations and storages, so what is not a workstation here is a
    // storage.
    if (!isWorkstation) {
        return WindowType::Storage;
    }
    if (ItemModelExtension::HasItemSpecialType(model, ItemSpecialType::ResearchStation)) {
        return WindowType::Research;
    }
    const bool showsMap = ItemModelExtension::HasItemSpecialType(model, ItemSpecialType::TravelStation);
    return showsMap ? WindowType::WorldMap : WindowType::None;
}

/// What is only held over the deck can be picked, but must not shove the hero overboard.
void SetSolid(const SceneNode& node, bool isSolid) {
    if (auto* box = node.GetComponent<BoxCollider>()) {
        box->SetTrigger(!isSolid);
    }
}

} // namespace

// Having the component is not enough, as callers go on to use the construction. Release does not
// clear it, so a node that was bound once is still found after its release.
GameConstructionBeh* GameConstructionBeh::Of(const SceneNode* node) {
    GameConstructionBeh* beh = node ? node->GetComponent<GameConstructionBeh>() : nullptr;
    return beh && beh->_gameConstruction ? beh : nullptr;
}

// The pick box is a child without a binding of its own, so a hit on it is passed up to the parent.
GameConstructionBeh* GameConstructionBeh::OfPicked(const SceneNode& hit) {
    return Of(hit.GetName() == PICK_BOX ? hit.GetParent() : &hit);
}

// The fields are set before anything is shown, because SetActive and the placing calls below read
// the construction and the renderer. The selection flag is not reset here: OnDisable has done that
// for a reused node.
void GameConstructionBeh::Construct(std::shared_ptr<GameConstruction> construction, GameRaft& raft,
                                    ConstructionRenderer& constructionRenderer, bool isOnRaft) {
    _gameConstruction = std::move(construction);
    _raft = raft;
    _renderer = constructionRenderer;
    _isNewConstruction = !isOnRaft;
    _staysOnRaft = isOnRaft;
    SetActive(true);
    if (isOnRaft) {
        ShowOnRaft();
        return;
    }
    _renderer->ApplyPosition(_gameConstruction);
    _renderer->ApplyRotation(*_gameConstruction);
    // This comes after ApplyPosition, since it overwrites the node's height and keeps x and z.
    ShowInValidationMode();
    if (_gameConstruction->IsBase()) {
        NavMesh::MarkStale();
    }
}

// Runs for a new binding and again from OnEnable, so listeners of ConstructionAdded can hear of
// the same construction more than once. It leaves the active state alone, which is how a greyed
// piece stays greyed.
void GameConstructionBeh::ShowOnRaft() {
    _renderer->ApplyPosition(_gameConstruction);
    _renderer->ApplyRotation(*_gameConstruction);
    AddHeightAndScale(0, 1);
    SetSolid(GetNode(), true);
    // Gives the first move a place to fall back on.
    SaveLastValidPositionAndRotation();
    ConstructionAdded.Invoke(*this);
    if (_gameConstruction->IsBase()) {
        NavMesh::MarkStale();
    }
}

// Finding the id on the raft is not enough: it must lead to this very object, so a node whose
// construction was replaced under the same id does not count.
bool GameConstructionBeh::IsStillOnRaft() const {
    return _staysOnRaft && _gameConstruction && _raft && _renderer &&
           _raft->GetConstructionById(_gameConstruction->GetId()) == _gameConstruction;
}

std::string GameConstructionBeh::GetName() const {
    return _gameConstruction->GetModel()->name.GetValue();
}

std::string GameConstructionBeh::GetDescription() const {
    return _gameConstruction->GetModel()->description.GetValue();
}

// The flags go before the validation, or the piece would be judged against its own cells. A piece
// that cannot be moved is still selected and announced, but keeps its cells and its look.
void GameConstructionBeh::Select() {
    if (CanBeMoved()) {
        RemoveFlags();
        ShowInValidationMode();
    }
    _isSelected = true;
    Selected.Invoke(*this, true);
}

// Does not end an open move: the cells stay unmarked until ApplyValidPos or OnDisable puts them
// back.
void GameConstructionBeh::UnSelect() {
    _isSelected = false;
    Selected.Invoke(*this, false);
}

void GameConstructionBeh::OnConstructionFinished() {
    AddHeightAndScale(0, 1);
    EnableOutline(false);
}

void GameConstructionBeh::EnableOutline(bool enable) {
    _renderer->EnableOutline(enable);
}

/// A shark can break the floor under a preview or a moved piece, which must then show that it cannot stand
/// there.
void GameConstructionBeh::OnConstructionRemoved() {
    // Calls the renderer directly, so that only the validity is shown anew, without touching
    // height, scale or box.
    if (_gameConstruction && (_isNewConstruction || _isSelected)) {
        _renderer->ShowInValidationMode(*_gameConstruction);
    }
}

void GameConstructionBeh::ShowInValidationMode() {
    AddHeightAndScale(constructionY, highlightedConstructionScale);
    SetSolid(GetNode(), false);
    _renderer->ShowInValidationMode(*_gameConstruction);
}

std::optional<Bounds> GameConstructionBeh::FindDrawnBounds() const {
    std::optional<Bounds> filled;
    // An unbound node has no renderer, and an empty list then stands in for its meshes.
    for (const Ref<MeshRenderer>& mesh :
         _renderer ? _renderer->GetMeshRenderers() : ConstructionRenderer::MeshRenderers{}) {
        if (!mesh || !mesh->IsActiveAndEnabled()) {
            continue;
        }
        // The first shown mesh becomes the box and later ones widen it, so no default box is mixed
        // into the result. The cast to void gives both branches the same type.
        filled ? filled->Encapsulate(mesh->GetBounds()) : void(filled = mesh->GetBounds());
    }
    return filled;
}

bool GameConstructionBeh::IsDrawnAlong(const Ray& ray) const {
    // One box is cheaper to test than the triangles of the meshes, so it goes first.
    if (auto* solid = GetNode().GetComponent<BoxCollider>(); solid && Physics::Raycast(ray, *solid)) {
        return true;
    }
    const auto& meshes = _renderer ? _renderer->GetMeshRenderers() : ConstructionRenderer::MeshRenderers{};
    return std::ranges::any_of(meshes, [&ray](const Ref<MeshRenderer>& mesh) {
        return mesh && mesh->IsActiveAndEnabled() && IsMetBy(*mesh, ray);
    });
}

// The height counts from defaultY and not from where the node is, so repeated calls do not add up:
// with defaultY 0, a height of 0.05 gives y = 0.05 however often it is set, and 0 brings it back
// to rest.
void GameConstructionBeh::AddHeightAndScale(float height, float scale) {
    const Vec3 position = GetNode().GetPosition();
    GetNode().SetPosition({position.x, defaultY + height, position.z}).SetLocalScale(scale);
}

// Needs a bound construction and a renderer. The layer changes along with the look: an inactive
// piece leaves its own layer for the default one, and a fence returns to a layer apart from other
// constructions.
void GameConstructionBeh::SetActive(bool isActive) {
    _isActive = isActive;
    _renderer->SetActive(isActive);
    const int ownLayer =
        _gameConstruction->IsAFence() ? LayerMaskStruct::Fence : LayerMaskStruct::Construction;
    GetNode().SetLayer(isActive ? ownLayer : LayerMaskStruct::Default);
}

void GameConstructionBeh::Move(Vector2i newBoardPos) {
    // A node that is back in the pool has no say any more in where its construction stands.
    if (IsActiveAndEnabled() && newBoardPos != _gameConstruction->GetPosition()) {
        // The cell is taken without asking whether the piece can stand there; validation mode
        // shows that, and SetNewPosition decides it at the end. Staying within one cell costs
        // nothing, as the check above stops it.
        SetBoardPosition(newBoardPos);
        ShowInValidationMode();
    }
}

void GameConstructionBeh::RotateConstruction(float angle) {
    const models::ConstructionModel& model = *_gameConstruction->GetModel();
    // The turn is worked out in world degrees and then converted back to a board rotation. At a
    // yaw of 90, with a model rotation of 2 and an angle of 90, it asks for 90 + 2 * 90 = 270. The
    // sum is passed on unwrapped, so it can exceed 360 or be negative. The rotation is set before
    // the position, because the reach depends on the turned footprint.
    const float yaw = ConstructionModelExtension::GetWorldRotation(model, _gameConstruction->GetRotation()).y;
    SetBoardRotation(ConstructionModelExtension::GetBoardRotation(
        model, yaw + static_cast<float>(model.rotation) * angle));
    // A long piece turned at the edge of where the raft reaches would stand out past it: it steps back in.
    SetBoardPosition(_raft ? _raft->KeepInBuildingReach(*_gameConstruction, _gameConstruction->GetPosition())
                           : _gameConstruction->GetPosition());
    ShowInValidationMode();
}

bool GameConstructionBeh::CanPlaceConstruction(Vec3 worldPoint) const {
    return _raft->CanPlaceConstructionAt(*_gameConstruction, GetCellAt(worldPoint));
}

// Whatever the outcome, a piece of the raft ends at the saved place; a valid point merely replaces
// that place first. If (2, 3) is saved and the point gives (5, 3), it ends at (5, 3) when it can
// stand there and at (2, 3) when it cannot. A preview stays where Move took it, since
// ApplyValidPos skips it.
void GameConstructionBeh::SetNewPosition(Vec3 worldPoint) {
    Move(worldPoint);
    if (_raft->CanPlaceConstruction(*_gameConstruction)) {
        SaveLastValidPositionAndRotation();
    }
    ApplyValidPos();
}

// The place is taken as given: it is neither checked nor saved as the last valid one. Height and
// scale are left to OnConstructionFinished.
void GameConstructionBeh::ApplyValidPos(Vector2i pos, RotationType rotation) {
    if (_isNewConstruction) {
        return;
    }
    // A turned footprint has another centre, so the rotation goes first.
    SetBoardRotation(rotation);
    SetBoardPosition(pos);
    // The board is marked from the construction itself, so its rotation and position must both be
    // final by now.
    ReturnToBoard();
    SetSolid(GetNode(), true);
    _renderer->ResetRenderer();
}

// The construction changes first, because the renderer places the node from it.
void GameConstructionBeh::SetBoardPosition(Vector2i pos) {
    _gameConstruction->SetPosition(pos);
    _renderer->ApplyPosition(_gameConstruction);
}

void GameConstructionBeh::SetBoardRotation(RotationType rotation) {
    _gameConstruction->SetRotation(rotation);
    _renderer->ApplyRotation(*_gameConstruction);
}

void GameConstructionBeh::SaveLastValidPositionAndRotation() {
    _lastValidBoardPosition = _gameConstruction->GetPosition();
    _lastValidBoardRotation = _gameConstruction->GetRotation();
}

// Must run while the construction still stands on the cells it marked, so before any change of
// position or rotation. The open move makes a second call harmless: the cells are not cleared
// twice.
void GameConstructionBeh::RemoveFlags() {
    if (!_isNewConstruction && !_gameConstruction->IsMoveOpen()) {
        _raft->GetBoard().RemoveConstructionFlags(*_gameConstruction);
        _gameConstruction->OpenMove();
    }
}

int GameConstructionBeh::TakeDamage(int damage) {
    // GetCurrentHP and IsAlive read the construction, so they already give the new state by the
    // time the base handler runs.
    _gameConstruction->TakeDamage(damage);
    return DefaultDamageHandler::TakeDamage(damage);
}

void GameConstructionBeh::DealDamage() {
    constexpr int TRIAL_DAMAGE = 10;
    TakeDamage(TRIAL_DAMAGE);
}

// Types other than workstation and storage do nothing and still report no error. The sound plays
// even when no window follows.
InventoryError GameConstructionBeh::Interact() {
    const ConstructionType type = _gameConstruction->GetModel()->type;
    if (type == ConstructionType::WorkStation || type == ConstructionType::Storage) {
        SoundsManager::PlaySound(interactionSound.Get());
        if (const WindowType window = ChooseWindow(*_gameConstruction); window != WindowType::None) {
            GlobalEvents::Ui().OpenWindow.Invoke(window, _gameConstruction);
        }
    }
    return InventoryError::None;
}

InventoryError GameConstructionBeh::CanInteract() const {
    return InventoryError::None;
}

SceneObjectState GameConstructionBeh::GetState() const {
    return SceneObjectState::Normal;
}

void GameConstructionBeh::OnEnable() {
    _token = MessageHub::Subscribe<ConstructionTabSelected>({this, &GameConstructionBeh::OnTabSelected});
    GlobalEvents::Hero().PlayerDied.Add({this, &GameConstructionBeh::OnPlayerDied});
    GlobalEvents::Raft().ConstructionRemoved.Add({this, &GameConstructionBeh::OnConstructionRemoved});
    // OnDisable has marked the node as new, so a piece that still belongs to the raft takes its
    // standing back here. A released or unbound node stays as it is.
    if (IsStillOnRaft()) {
        _isNewConstruction = false;
        ShowOnRaft();
    }
}

void GameConstructionBeh::OnDisable() {
    MessageHub::Unsubscribe(_token);
    GlobalEvents::Hero().PlayerDied.Remove({this, &GameConstructionBeh::OnPlayerDied});
    GlobalEvents::Raft().ConstructionRemoved.Remove({this, &GameConstructionBeh::OnConstructionRemoved});
    _isSelected = false;
    // Reads the old standing and clears it in one step. From here on the node counts as off the
    // board until OnEnable or Construct says otherwise.
    const bool wasOnRaft = !std::exchange(_isNewConstruction, true);
    if (!_gameConstruction || !_raft) {
        return;
    }
    // The node can go in the middle of a drag, as when a repair swaps the model.
    if (wasOnRaft && _gameConstruction->IsMoveOpen() &&
        _raft->GetConstructionById(_gameConstruction->GetId())) {
        // The construction is set back without the renderer, as the node is going off; ShowOnRaft
        // applies the place if it comes back. One that has left the raft does not get here, so no
        // cells are marked for it.
        _gameConstruction->SetPosition(_lastValidBoardPosition);
        _gameConstruction->SetRotation(_lastValidBoardRotation);
        ReturnToBoard();
    }
    if (_gameConstruction->IsBase()) {
        NavMesh::MarkStale();
    }
}

// The current rotation takes part, so the same point can give another cell after a turn.
Vector2i GameConstructionBeh::GetCellAt(Vec3 worldPoint) const {
    return ConstructionModelExtension::GetBoardPosition(*_gameConstruction->GetModel(), worldPoint,
                                                        _gameConstruction->GetRotation());
}

// The counterpart of RemoveFlags. Closing the move is what lets the next selection clear the cells
// again.
void GameConstructionBeh::ReturnToBoard() {
    _raft->GetBoard().AddConstructionFlags(*_gameConstruction, _gameConstruction->IsTrailer());
    _gameConstruction->CloseMove();
}

// A preview ignores the tabs and stays active while the player places it.
void GameConstructionBeh::OnTabSelected(const ConstructionTabSelected& message) {
    if (!_isNewConstruction) {
        SetActive(IsActiveInTab(*_gameConstruction->GetModel(), message.content));
    }
}

void GameConstructionBeh::OnPlayerDied() {
    // An enabled node may not be bound yet, and SetActive needs its construction.
    if (_isNewConstruction && _gameConstruction) {
        SetActive(true);
    }
}

} // namespace tide
