#pragma once

#include "engine/inject/Context.h"
#include "game/sea/fishing/Bobber.h"

namespace tide {

/// Strings the line from the rod's tip to the bobber at each cast.
class FishingRodLineBeh final : public Component {
public:
    Link<SceneNode> attachPoint{this, "attachPoint"};

private:
    void Construct(Container& container) override;
    void OnDisable() override;
    void RequestLine();
    void OnLineArrived(SceneNode* line);

    Ref<BobberBeh> _bobberBeh;
};

/// Binds a rod's bobber.
class FishingRodInstaller final : public Installer {
public:
    Link<BobberBeh> bobberBeh{this, "bobberBeh"};
    Bobber::Settings bobberSettings;

    void Install(Container& container) override;
};

} // namespace tide
