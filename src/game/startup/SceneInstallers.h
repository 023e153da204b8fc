#pragma once

#include "engine/inject/Context.h"

namespace tide {

class Camera;
class Template;

/// Binds what every gameplay scene has: its camera, its location and its pools.
class SceneInstaller : public Installer {
public:
    Link<Camera> gameplayCamera{this, "gameplayCamera"};
    Link<SceneNode> dynamicFolder{this, "dynamicFolder"};
    Link<SceneNode> staticFolder{this, "staticFolder"};
    Link<Template> heroTemplate{this, "heroTemplate"};
    Link<Template> exclamationTemplate{this, "exclamationTemplate"};

    void Install(Container& container) override;

private:
    void BindHero(Container& container) const;
};

/// Adds building, floating loot and the sea's enemies.
class RaftSceneInstaller final : public SceneInstaller {
public:
    Link<Template> repairNotificatorTemplate{this, "repairNotificatorTemplate"};
    Link<Template> billboardTemplate{this, "billboardTemplate"};
    Link<Template> craftMarkTemplate{this, "craftMarkTemplate"};
    Link<Template> upgradeMarkTemplate{this, "upgradeMarkTemplate"};

    void Install(Container& container) override;

private:
    /// A pool for each kind of enemy in the sea, under the kind's id.
    void InstallSharks(Container& container) const;
};

/// Keeps the step tutorial quiet ashore.
class IslandSceneInstaller final : public SceneInstaller {
public:
    void Install(Container& container) override;
};

} // namespace tide
