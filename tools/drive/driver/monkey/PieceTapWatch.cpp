#include "drive/driver/monkey/PieceTapWatch.h"

#include "drive/driver/monkey/Situation.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PointerMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/building/WinConstruction.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

/// Pixels that a finger may move and still tap, as the building drag counts one.
constexpr float TAP_PIXELS = 1;

/// The piece chosen to be placed or moved; none for a deck aboard, which stays where it is.
const GameConstructionBeh* FindChosen() {
    const auto pieces = Scenes::FindComponents<GameConstructionBeh>();
    const auto chosen = std::ranges::find_if(pieces, &GameConstructionBeh::IsSelected);
    return chosen != pieces.end() && (*chosen)->CanBeMoved() ? *chosen : nullptr;
}

/// Whether the point lies on what the piece draws, or on a cell that it stands on, where a tap may leave it
/// as it stands.
bool IsOnThePiece(Vec2 point, const GameConstruction& piece) {
    const auto* widget = Scenes::FindComponent<WinConstruction>();
    const Camera* camera = Camera::GetMain();
    const std::optional<Rect> drawn = widget && camera ? widget->FindTargetOnScreen(*camera) : std::nullopt;
    if (!camera || (drawn && drawn->Contains(point))) {
        return true;
    }
    const Ray ray = camera->ScreenPointToRay(point);
    if (ray.direction.y >= 0) {
        return false;
    }
    const Vector2i cell =
        ConstructionModelExtension::WorldToBoard(ray.GetPoint(-ray.origin.y / ray.direction.y));
    const Vector2i from = piece.GetPosition();
    const auto& model = *piece.GetModel();
    return cell.x >= from.x &&
           cell.x < from.x + ConstructionModelExtension::GetWidth(model, piece.GetRotation()) &&
           cell.y >= from.y &&
           cell.y < from.y + ConstructionModelExtension::GetHeight(model, piece.GetRotation());
}

} // namespace

PieceTapWatch::PieceTapWatch() {
    _tokens = {MessageHub::Subscribe<GameWarningMessage>(
                   {this, [this](const GameWarningMessage&) { _isWarned = true; }}),
               MessageHub::Subscribe<PointerUp>({this, [this](const PointerUp&) { _isWorldTapped = true; }})};
}

PieceTapWatch::~PieceTapWatch() {
    MessageHub::Unsubscribe(_tokens);
}

std::optional<std::string> PieceTapWatch::Check() {
    const std::span<const Touch> touches = Input::GetTouches();
    const GameConstructionBeh* chosen = FindChosen();
    // One chosen by this very finger, as a card of the store is pressed, was not chosen as it came down.
    const bool wasChosen = chosen && chosen == std::exchange(_chosenBefore, chosen);
    // A lesson may hold the world's taps for what it asks; a second finger pans or pinches.
    if (touches.size() != 1 || !chosen || IsBeingTaught()) {
        _touched.reset();
        return std::nullopt;
    }
    const Touch& touch = touches.front();
    const GameConstruction& piece = *chosen->GetGameConstruction();
    if (touch.phase == TouchPhase::Began) {
        _isWarned = false;
        _isWorldTapped = false;
        _touched = !wasChosen || EventSystem::Raycast(touch.position) || IsOnThePiece(touch.position, piece)
                       ? std::nullopt
                       : std::optional(Touched{piece.GetPosition(), piece.GetRotation(), touch.position});
        return std::nullopt;
    }
    if (!_touched || glm::distance(touch.position, _touched->at) >= TAP_PIXELS) {
        _touched.reset();
        return std::nullopt;
    }
    if (touch.phase != TouchPhase::Ended) {
        return std::nullopt;
    }
    const Touched tapped = *std::exchange(_touched, std::nullopt);
    // A tap that the world never heard, as one that a button's late reach took, is not the world's to answer.
    if (!_isWorldTapped || _isWarned || piece.GetPosition() != tapped.cell ||
        piece.GetRotation() != tapped.rotation) {
        return std::nullopt;
    }
    return fmt::format("{} stays on cell {} after a tap at ({:.0f}, {:.0f})", chosen->GetNode().GetPath(),
                       tapped.cell.ToString(), tapped.at.x, tapped.at.y);
}

} // namespace tide
