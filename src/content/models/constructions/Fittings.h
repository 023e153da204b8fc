#pragma once

#include "content/models/MeshKit.h"

// Pieces that several constructions are made of. A construction stands on the origin with its front toward
// -z.

namespace tide::fittings {

/// Boards that run along x, on four splayed legs. `size.y` is the height of the top.
void Table(MeshKit& kit, Vec3 size, Color top = palette::WOOD_LIGHT, Color legs = palette::WOOD_DARK);

/// Four walls of stacked boards between corner posts, open at the top.
void BoardWalls(MeshKit& kit, Vec3 size, Color boards = palette::WOOD, Color posts = palette::WOOD_DARK);

/// A nailed-up box.
void Crate(MeshKit& kit, float side);

/// A corked flask, 0.35 high.
void Flask(MeshKit& kit, Color liquid);

/// A wheel that turns about z, centred on the origin.
void SpokedWheel(MeshKit& kit, float radius, Color color);

/// A few turns of rope round an upright post.
void Lashing(MeshKit& kit, Vec3 place, float radius);

/// Glowing coals, heaped on the origin.
void Embers(MeshKit& kit, float radius);

/// The same model after a beating: askew within its solid box, stained, and with splinters round it.
MeshKit::Recipe Battered(MeshKit::Recipe whole, const Bounds& solid);

} // namespace tide::fittings
