#pragma once

#include "engine/base/Math.h"

namespace tide {

class GameConstructionBeh;
class SceneNode;

/// Makes a template's root a construction: a solid box that stands on the deck about `foot`, by which it is
/// walked round and reached, and a pick box as large, by which a building finger chooses it. A special
/// renderer or kind of `GameConstructionBeh` is added before.
GameConstructionBeh& MakeConstruction(SceneNode& root, Vec3 size, Vec3 foot = {});

/// Grows the pick box of a construction to hold all of its model as shown, and all of `turning` in every
/// heading, so that a tap anywhere on what is drawn of it picks it, not what lies behind.
void FitPickBoxToDrawing(SceneNode& root, const SceneNode* turning = nullptr);

/// Registers what all constructions share: the materials of placing, the outline, the repair marker and
/// picking.
void RegisterConstructionFittings();

/// The names of those assets.
namespace fitting {
inline constexpr const char* VALIDITY_HANDLER = "PlaceConstructViewValidityHandler";
inline constexpr const char* OUTLINES = "Mat2OutlinedConfigDict";
/// A piece that moves is taken as a finger touches it, to be dragged at once.
inline constexpr const char* PICK_HANDLER = "PickForBuilding";
/// A floor, which stays where it is, is chosen by a tap, so that a finger that drags the deck pans the view.
inline constexpr const char* TAP_HANDLER = "TapForBuilding";
inline constexpr const char* REPAIR_MARKER = "RepairNotificator";
} // namespace fitting

} // namespace tide
