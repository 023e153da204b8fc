#pragma once

#include "engine/inject/Context.h"

namespace tide {

class FloatVariable;
class GameProfile;
class HeroStatType2ItemConfig;
class ListenerAsset;
class Mat2OutlinedConfigDict;
class PlaceConstructViewValidityHandler;
class SceneName2LootConfigs;

/// Binds the profile, the design configuration and the services that last for the whole run. The order of the
/// bindings is the order in which the services are initialised.
class GeneralInstaller final : public Installer {
public:
    Link<FloatVariable> horizontalInput{this, "horizontalInput"};
    Link<FloatVariable> verticalInput{this, "verticalInput"};
    Link<ListenerAsset> lootNearChannel{this, "lootNearChannel"};
    Link<PlaceConstructViewValidityHandler> validityHandler{this, "validityHandler"};
    Link<Mat2OutlinedConfigDict> outlines{this, "outlines"};
    Link<SceneName2LootConfigs> sceneName2LootConfigs{this, "sceneName2LootConfigs"};
    Link<HeroStatType2ItemConfig> heroStatType2ItemConfig{this, "heroStatType2ItemConfig"};

    void Install(Container& container) override;

private:
    static void BindProfile(Container& container, GameProfile& profile);
    void BindConfiguration(Container& container) const;
    static void BindWatchers(Container& container);
    static void BindControllers(Container& container);
    void BindSharedObjects(Container& container) const;
};

} // namespace tide
