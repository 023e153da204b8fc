#pragma once

#include "engine/inject/Context.h"

namespace tide {

class FloatVariable;
class GameProfile;
class ListenerAsset;
class Mat2OutlinedConfigDict;
class PlaceConstructViewValidityHandler;

/// Binds the profile, the design configuration and the services that last for the whole run. The order of the
/// bindings is the order in which the services are initialised.
class GeneralInstaller final : public Installer {
public:
    Link<FloatVariable> horizontalInput{this, "horizontalInput"};
    Link<FloatVariable> verticalInput{this, "verticalInput"};
    Link<ListenerAsset> lootNearChannel{this, "lootNearChannel"};
    Link<PlaceConstructViewValidityHandler> validityHandler{this, "validityHandler"};
    Link<Mat2OutlinedConfigDict> outlines{this, "outlines"};

    void Install(Container& container) override;

private:
    static void BindProfile(Container& container, GameProfile& profile);
    void BindConfiguration(Container& container) const;
    static void BindWatchers(Container& container);
    static void BindControllers(Container& container);
    void BindSharedObjects(Container& container) const;
};

} // namespace tide
