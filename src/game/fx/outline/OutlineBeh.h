#pragma once

#include "engine/scene/Component.h"
#include "game/player/interaction/Interactable.h"

namespace tide {

class Material;
class MeshRenderer;
class PlayerInteractionMonitor;

/// While enabled, dresses the meshes under its node in outlined materials. It starts switched off.
class OutlineBeh final : public Component, public IInteractionComponent {
public:
    void OnEnter() override { SetEnabled(true); }
    void OnExit() override { SetEnabled(false); }

    /// The master switch: while it is off, no outline is put on.
    void Activate(bool isOn) { _isAllowed = isOn; }
    /// Whether the meshes wear their outlined materials now.
    [[nodiscard]] bool IsShown() const { return _isActive; }

private:
    struct Swap {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> own;
        std::shared_ptr<Material> outlined;
    };

    void Construct(Container& container) override;
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// In the very frame of the blow, for what is drawn after it shows him fallen.
    void OnPlayerDied(bool /*justNow*/) { TakeOff(); }

    /// Waits until the hero is free to interact.
    void TryToShow();
    /// Gives the meshes their own materials back.
    void TakeOff();
    [[nodiscard]] bool IsHeroDead() const;

    Ref<PlayerInteractionMonitor> _monitor;
    std::vector<Swap> _swaps;
    bool _isAllowed = true;
    bool _isActive = false;
};

} // namespace tide
