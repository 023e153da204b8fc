#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <vector>

namespace tide {

class Collider;
class IInteractableObject;
class SceneNode;

/// What the hero uses through a collider that his facing rays or the player's tap meet: the object that the
/// collider belongs to, on its own node or above. The interaction button, the tap on the world and the walk
/// to an object all ask this one question, so that whatever the button can use, a tap reaches.
[[nodiscard]] IInteractableObject* FindInteractable(const SceneNode& part);

/// Whether it has no solid part, such as a sack, a body or a bundle on the ground: the hero walks over it
/// rather than up to it.
[[nodiscard]] bool LiesUnderfoot(const IInteractableObject& object);

/// How much nearer the hero a thing must stand than any other that he can use, from its side, for him to
/// stand at it, and not between it and its neighbour.
inline constexpr float STANDING_AT_MARGIN = 0.4f;

/// The box of its solid parts, where the hero stands beside it; none for a thing that has none.
[[nodiscard]] std::optional<Bounds> FindSolidBulk(const SceneNode& thing);

/// Every enabled collider in the loaded scenes through which the interaction button can use an object now:
/// those on the "Info" layer whose object is active. A tap on any of them walks the hero up to its object.
[[nodiscard]] std::vector<Collider*> FindUsableColliders();

} // namespace tide
