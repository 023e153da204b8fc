/*
 * Casts a fishing bobber, floats it, shows bites and reels it in. `Bobber` builds each trip as a
 * chain of processes that move the node, while `BobberBeh` prepares the node, starts the trips and
 * acts on their callbacks. A cast frees the node from its parent and listens for fish, landing
 * sets it afloat, and a bite message shows the button. `BobberBeh::Clear` hides the node and gives
 * it back to its parent.
 */
#include "game/sea/fishing/Bobber.h"

#include "engine/inject/Container.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/sea/BobbingOnWavesBeh.h"
#include "game/sea/ProjectileArcSolver.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

namespace {

constexpr float PAUSE_SECONDS = 0.5f; ///< Before and after reeling in.
constexpr float BITE_X_SCALE = 10;
constexpr float BITE_HEIGHT_SCALE = 0.5f;

} // namespace

Bobber::Bobber(Settings settings, ProcessManager& processes, BallisticMotionProcess::Factory& flights,
               MoveToProcess::Factory& moves, DelayProcess::Factory& delays,
               CallbackProcess::Factory& callbacks)
    : _settings(std::move(settings)), _processManager(processes), _ballisticMotionProcess(flights),
      _moveToProcFactory(moves), _delayProcFactory(delays), _callbackProcessFactory(callbacks) {}

void Bobber::Throw(Vec3 origin, Vec3 target, Callback<> impact) {
    Clear();
    _rootTransform->SetPosition(origin);
    const auto arc = ProjectileArcSolver::SolveArc(origin, _settings.throwingSpeed->GetValue(), target, {},
                                                   _settings.arcHeight->GetValue());
    // With no arc the bobber stays at the origin and `impact` is not called.
    if (!arc) {
        return;
    }
    _throwProc = _ballisticMotionProcess.Create(origin, arc->launchVelocity, arc->gravity, *_rootTransform,
                                                {}, SPLASH_HEIGHT);
    _throwProc->AttachChild(_callbackProcessFactory.Create(std::move(impact)), ProcessFlag::Independent);
    _processManager.AttachProcess(_throwProc, ProcessFlag::Independent);
}

void Bobber::Pull(Vec3 target, Callback<> done) {
    Clear();
    _throwProc = _delayProcFactory.Create(PAUSE_SECONDS);
    // Goes first to the point at water level in line with the target, then vertically to it: for a
    // target at (4, 3, 7) the waypoints are (4, `SPLASH_HEIGHT`, 7) and (4, 3, 7).
    for (const Vec3 waypoint : {Vec3(target.x, SPLASH_HEIGHT, target.z), target}) {
        _throwProc->AttachChild(
            _moveToProcFactory.Create(waypoint, _settings.trollingSpeed->GetValue(), _rootTransform),
            ProcessFlag::Independent);
    }
    _throwProc->AttachChild(_delayProcFactory.Create(PAUSE_SECONDS, std::move(done)),
                            ProcessFlag::Independent);
    _processManager.AttachProcess(_throwProc, ProcessFlag::Independent);
}

void BobberBeh::Throw(const SceneNode& launchPoint, Vec3 target, const Callback<>& impact) {
    // Dropped first, so that a second cast does not leave two subscriptions.
    _token.Dispose();
    _token = MessageHub::Subscribe<FishHooked>({this, &BobberBeh::OnFishHooked});
    GetNode().SetParent(nullptr);
    SetAfloat(false);
    _castFrom = launchPoint.GetPosition();
    // `Land` runs before `impact`, so the caller's code finds the bobber at water level and
    // afloat. `impact` is captured by value, since the flight outlasts this call.
    _bobber->Throw(launchPoint.GetPosition(), target, {this, [this, impact] {
                                                           Land();
                                                           impact();
                                                       }});
    // Shown only now that `Bobber::Throw` has moved it to the launch point.
    GetNode().SetActive(true);
    Throwed.Invoke();
}

void BobberBeh::Pull(const SceneNode& target, Callback<> done) {
    SetAfloat(false);
    _bobber->Pull(target.GetPosition(), std::move(done));
}

void BobberBeh::Clear() {
    _bobber->Clear();
    GetNode().SetActive(false).SetParent(_parent.Get());
}

void BobberBeh::Construct(Container& container) {
    _bobber = container.Resolve<Bobber>();
    _bobber->Init(GetNode());
}

void BobberBeh::OnCreate() {
    _bobbingOnWavesBeh = GetComponent<BobbingOnWavesBeh>();
    // The defaults are read before `ShowBite(false)` below, which writes them back into the
    // component.
    _defaultXScale = _bobbingOnWavesBeh->xScale;
    _defaultHeightScale = _bobbingOnWavesBeh->heightScale;
    _parent = GetNode().GetParent();
    ShowBite(false);
    GetNode().SetActive(false);
}

void BobberBeh::OnDisable() {
    _token.Dispose();
    ShowBite(false);
}

/// The last step of a steep flight ends well under water.
void BobberBeh::Land() {
    const Vec3 place = GetNode().GetPosition();
    GetNode().SetPosition({place.x, SPLASH_HEIGHT, place.z}).SetRotation({});
    SetAfloat(true);
    onSplash.Invoke();
}

void BobberBeh::SetAfloat(bool isAfloat) {
    _bobbingOnWavesBeh->SetEnabled(isAfloat);
    ripple->SetActive(isAfloat);
}

void BobberBeh::OnFishHooked(const FishHooked& message) {
    ShowBite(static_cast<bool>(message.content));
    if (message.content) {
        // The button keeps one handler, so a click cannot run the callback of an earlier bite.
        button->onClick.Clear();
        button->onClick.Add(message.content);
        onSplash.Invoke();
    }
}

void BobberBeh::ShowBite(bool isBiting) {
    if (isBiting) {
        PlaceBiteButton();
    }
    billboard->SetActive(isBiting);
    _bobbingOnWavesBeh->xScale = isBiting ? BITE_X_SCALE : _defaultXScale;
    _bobbingOnWavesBeh->heightScale = isBiting ? BITE_HEIGHT_SCALE : _defaultHeightScale;
}

void BobberBeh::PlaceBiteButton() {
    const Vec3 out = GetNode().GetPosition() - _castFrom;
    const Vec2 ahead(out.x, out.z);
    // Puts the button past the bobber as seen from the cast. From (0, 2, 0) to (3, 0, 4), `ahead`
    // is (3, 4) and its unit vector (0.6, 0.8), so a lead of 2 places the button at x 4.2 and z
    // 5.6. A zero length cannot be normalised, so then there is no sideways shift.
    const Vec2 beyond = glm::length(ahead) > 0 ? glm::normalize(ahead) * biteButtonLead : Vec2();
    billboard->SetPosition(GetNode().GetPosition() + Vec3(beyond.x, biteButtonHeight, beyond.y));
}

} // namespace tide
