/*
 * Declares the installer that gathers the hero's scene parts through links and offers them to the
 * container. The settings of the outfit and the hook are held by value, so those two headers are
 * included whole, while the linked types need only be declared.
 */
#pragma once

#include "engine/inject/Context.h"
#include "game/player/outfit/Outfit.h"
#include "game/sea/hook/Hook.h"

namespace tide {

class CharacterController;
class FloatVariable;
class HookBeh;
class HookManager;
class MovementBehaviour;
class PlayerLineOfSightValidator;

/// Binds what the hero's components share, and sets his speeds from the design data.
class PlayerInstaller final : public Installer {
public:
    Link<SceneNode> playerTransform{this, "playerTransform"};
    Link<MovementBehaviour> movementBehaviour{this, "movementBehaviour"};
    Link<CharacterController> characterController{this, "characterController"};
    // This and the two speeds below are overwritten from the hero's config at install.
    Link<FloatVariable> rotationSpeed{this, "rotationSpeed"};
    Link<FloatVariable> playerSpeed{this, "playerSpeed"};
    Link<FloatVariable> playerSwimSpeed{this, "playerSwimSpeed"};
    // The two delays are bound as they are; the installer does not set their values.
    Link<FloatVariable> delayBeforeThrow{this, "delayBeforeThrow"};
    Link<FloatVariable> delayBeforeShootBobber{this, "delayBeforeShootBobber"};
    Link<PlayerLineOfSightValidator> playerLineOfSightValidator{this, "playerLineOfSightValidator"};
    Link<HookBeh> hookBeh{this, "hookBeh"};
    Link<HookManager> hookManager{this, "hookManager"};
    Outfit::Settings outfitSettings;
    Hook::Settings hookSettings;

    void Install(Container& container) override;

private:
    void ApplySpeeds(Container& container) const;
    void BindParts(Container& container) const;
    void BindServices(Container& container) const;
};

} // namespace tide
