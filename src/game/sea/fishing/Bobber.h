#pragma once

#include "engine/base/Event.h"
#include "engine/base/Link.h"
#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/processes/BallisticMotionProcess.h"
#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/DelayProcess.h"
#include "game/core/processes/MoveProcesses.h"
#include "game/sea/Throwing.h"

namespace tide {

class BobbingOnWavesBeh;
class MyButton;
class ProcessManager;
struct FishHooked;

/// The motion of a bobber: out on an arc, and back along the water and up.
class Bobber final : public Object {
public:
    using Settings = ThrowSettings;

    Bobber(Settings settings, ProcessManager& processes, BallisticMotionProcess::Factory& flights,
           MoveToProcess::Factory& moves, DelayProcess::Factory& delays, CallbackProcess::Factory& callbacks);

    /// Names what flies.
    void Init(SceneNode& transform) { _rootTransform = transform; }
    /// When there is no arc it stays at the origin, and there is no impact.
    void Throw(Vec3 origin, Vec3 target, Callback<> impact);
    void Pull(Vec3 target, Callback<> done);
    void Clear() { DisposeAndForget(_throwProc); }

private:
    Settings _settings;
    ProcessManager& _processManager;
    BallisticMotionProcess::Factory& _ballisticMotionProcess;
    MoveToProcess::Factory& _moveToProcFactory;
    DelayProcess::Factory& _delayProcFactory;
    CallbackProcess::Factory& _callbackProcessFactory;
    Ref<SceneNode> _rootTransform;
    std::shared_ptr<Process> _throwProc; ///< The flight, or the way back.
};

/// The bobber of a rod. It leaves the rod for a cast; at a bite it shakes and offers a button.
class BobberBeh final : public Component {
public:
    Link<SceneNode> billboard{this, "billboard"};
    Link<MyButton> button{this, "button"};
    Link<SceneNode> ripple{this, "ripple"}; ///< Shown while it floats.
    /// Where the bite's button stands: this high over the bobber, and this far beyond it on the side away
    /// from where it was cast from, so that it hides neither the one who fishes nor his rod.
    float biteButtonHeight = 0;
    float biteButtonLead = 0;
    Event<> Throwed;
    /// When it lands, and when a fish bites.
    Event<> onSplash;

    void Throw(const SceneNode& launchPoint, Vec3 target, const Callback<>& impact = {});
    void Pull(const SceneNode& target, Callback<> done);
    /// Puts it back on the rod, hidden.
    void Clear();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnDisable() override;

    void Land();
    void SetAfloat(bool isAfloat);
    void OnFishHooked(const FishHooked& message);
    void ShowBite(bool isBiting);
    void PlaceBiteButton();

    Ref<Bobber> _bobber;
    Vec3 _castFrom{};
    Ref<BobbingOnWavesBeh> _bobbingOnWavesBeh;
    Ref<SceneNode> _parent;
    MessageToken _token;
    float _defaultXScale = 0;
    float _defaultHeightScale = 0;
};

} // namespace tide
