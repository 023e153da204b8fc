#pragma once

#include "game/player/outfit/Outfit.h"

namespace tide {

/// The parts of the hero's figure that the rest of his template wires to.
struct HeroFigure {
    SceneNode& root;
    SceneNode& rightHand; ///< For the hook and its rope. It is none of the outfit's mounts.
    Outfit::Settings outfit;
};

/// Adds the jointed, animated castaway: 1.8 units tall, standing on the parent's origin and facing +z.
HeroFigure AddHeroFigure(SceneNode& parent);

/// His animator, all that he can wear or wield, and the bag that he leaves at his death.
void RegisterHeroArt();

} // namespace tide
