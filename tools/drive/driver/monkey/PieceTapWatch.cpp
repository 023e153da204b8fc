#include "drive/driver/monkey/PieceTapWatch.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/building/WinConstruction.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide {

namespace {

/// Pixels that a finger may move and still tap, as the building drag counts one.
constexpr float TAP_PIXELS = 1;

const GameConstructionBeh* FindChosen() {
    const auto pieces = Scenes::FindComponents<GameConstructionBeh>();
    const auto chosen = std::ranges::find_if(pieces, &GameConstructionBeh::IsSelected);
    return chosen == pieces.end() ? nullptr : *chosen;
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
    _warningToken = MessageHub::Subscribe<GameWarningMessage>(
        {this, [this](const GameWarningMessage&) { _isWarned = true; }});
}

PieceTapWatch::~PieceTapWatch() {
    MessageHub::Unsubscribe(_warningToken);
}

std::optional<std::string> PieceTapWatch::Check() {
    const std::span<const Touch> touches = Input::GetTouches();
    const GameConstructionBeh* chosen = FindChosen();
    // A lesson that holds the fingers lets no tap through; a second finger pans or pinches.
    if (touches.size() != 1 || !chosen || Scenes::FindComponent<TutorialInputBlocker>()) {
        _touched.reset();
        return std::nullopt;
    }
    const Touch& touch = touches.front();
    const GameConstruction& piece = *chosen->GetGameConstruction();
    if (touch.phase == TouchPhase::Began) {
        _isWarned = false;
        _touched = EventSystem::Raycast(touch.position) || IsOnThePiece(touch.position, piece)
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
    if (_isWarned || piece.GetPosition() != tapped.cell || piece.GetRotation() != tapped.rotation) {
        return std::nullopt;
    }
    return fmt::format("{} stays on cell {} after a tap at ({:.0f}, {:.0f})", chosen->GetNode().GetPath(),
                       tapped.cell.ToString(), tapped.at.x, tapped.at.y);
}

} // namespace tide
