/*
 * Shows the state of a scene object on nodes and animators and as milestone messages, and wobbles
 * a node for a while. SceneObjectAnimationBeh subscribes to the object beside it and passes a live
 * change on with its animated flag and a loaded state without animation, both into the virtual
 * ChangeState. The script variant keeps one Mover per node, holding the pose first seen and the
 * current tween, and every pose it plays goes through that mover. Initial poses have to be
 * captured before a pose is shown, because relative poses are measured from them.
 */
#include "game/world/objects/SceneObjectAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "game/core/messages/WorldMessages.h"
#include "game/world/objects/SceneObjectBeh.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

using Pose = SceneObjectAnimationScript::ObjectAnimationState;

// Durations up to this are shown at once, so the share computed in StartTween never divides by
// zero.
constexpr float SHORTEST_TWEEN_SECONDS = 0.001f;

Pose PoseOf(const Ref<SceneNode>& node) {
    Pose pose{.node = node};
    pose.Grab();
    return pose;
}

// Position is added, rotation composed and scale multiplied: a relative scale of 1.5 on an initial
// 2 gives 3, and the default 1 keeps it. The active flag is taken from the pose as it stands.
Pose MakeAbsolute(Pose pose, const Pose& initial) {
    if (pose.isRelative) {
        pose.localPosition += initial.localPosition;
        pose.localRotation = pose.localRotation * initial.localRotation;
        pose.localScale *= initial.localScale;
    }
    return pose;
}

void Show(const Pose& pose) {
    pose.node->SetLocalPosition(pose.localPosition)
        .SetLocalRotation(pose.localRotation)
        .SetLocalScale(pose.localScale)
        .SetActive(pose.activeSelf);
}

// Leaves the active flag alone; it changes only when Show sets the final pose.
void ShowBetween(const Pose& from, const Pose& to, float share) {
    to.node->SetLocalPosition(Lerp(from.localPosition, to.localPosition, share))
        .SetLocalRotation(Lerp(from.localRotation, to.localRotation, share))
        .SetLocalScale(Lerp(from.localScale, to.localScale, share));
}

} // namespace

// Without a SceneObjectBeh on the node nothing is subscribed, and only direct calls of
// PlayAnimation and SetState have an effect.
void SceneObjectAnimationBeh::OnCreate() {
    auto* object = GetComponent<SceneObjectBeh>();
    if (!object) {
        return;
    }
    object->onStateChanged.Add(
        {this, [this](ICanInteract& changed, bool animated) { ChangeState(changed.GetState(), animated); }});
    object->onStateLoaded.Add({this, [this](SceneObjectBeh& loaded) { SetState(loaded.GetState()); }});
    object->onInteraction.Add({this, &SceneObjectAnimationBeh::OnInteractionWithSceneObject});
}

void SceneObjectAnimation::ChangeState(SceneObjectState newState, bool animated) {
    for (const AnimatedStates& entry : animatedStates) {
        if (entry.state != newState) {
            continue;
        }
        for (const ObjectAnimationState& object : entry.animatedObjects) {
            if (animated) {
                object.animator->SetTrigger(object.triggerName);
            } else if (!object.playOnlyAtRuntime) {
                // Enters the state directly, without firing the trigger, which works because both
                // share one name.
                object.animator->Play(object.triggerName, 0, 1);
            }
        }
    }
}

void SceneObjectAnimationScript::ObjectAnimationState::Reset() {
    localPosition = {};
    localRotation = {};
    localScale = Vec3(1);
    activeSelf = true;
}

// Fills only the pose itself; duration and the flags keep their values, and without a node nothing
// changes.
void SceneObjectAnimationScript::ObjectAnimationState::Grab() {
    if (!node) {
        Log::Error("A pose has no node to grab from");
        return;
    }
    localPosition = node->GetLocalPosition();
    localRotation = node->GetLocalRotation();
    localScale = node->GetLocalScale();
    activeSelf = node->IsActiveSelf();
}

void SceneObjectAnimationScript::Construct(Container& container) {
    _updaterFactory = container.Resolve<UpdateProcessHelper::Factory>();
}

void SceneObjectAnimationScript::OnCreate() {
    SceneObjectAnimationBeh::OnCreate();
    for (const AnimatedStates& entry : animatedStates) {
        RememberInitialStates(entry.animatedObjects);
    }
    RememberInitialStates(interactionAnimations);
}

// Called for its side effect: GetMover stores the present pose of a node it does not know yet. A
// node named by several poses keeps its first one.
void SceneObjectAnimationScript::RememberInitialStates(const std::vector<Pose>& poses) {
    for (const Pose& pose : poses) {
        if (pose.node) {
            GetMover(pose.node);
        }
    }
}

// The reference points into _movers and is good only until the next new node is added, since
// growth may move the elements.
SceneObjectAnimationScript::Mover& SceneObjectAnimationScript::GetMover(const Ref<SceneNode>& node) {
    const auto found =
        std::ranges::find(_movers, node, [](const Mover& mover) { return mover.initial.node; });
    return found != _movers.end() ? *found : _movers.emplace_back(Mover{PoseOf(node)});
}

void SceneObjectAnimationScript::ChangeState(SceneObjectState newState, bool animated) {
    for (const AnimatedStates& entry : animatedStates) {
        if (entry.state == newState) {
            Play(entry.animatedObjects, animated);
        }
    }
}

void SceneObjectAnimationScript::Play(const std::vector<Pose>& poses, bool animated) {
    for (const Pose& pose : poses) {
        if (!pose.node || (pose.playOnlyAtRuntime && !animated)) {
            continue;
        }
        Mover& mover = GetMover(pose.node);
        const Pose target = MakeAbsolute(pose, mover.initial);
        if (animated && pose.duration > SHORTEST_TWEEN_SECONDS) {
            StartTween(mover, target);
        } else {
            // Lets go of the node's tween before the pose is set, as a node follows one at a time.
            mover.tween = nullptr;
            Show(target);
        }
    }
}

void SceneObjectAnimationScript::StartTween(Mover& mover, const Pose& target) {
    mover.tween = _updaterFactory->Create();
    // Starts from the node's present pose, so a change in the middle of a tween goes on from there
    // without a jump. The tick holds copies of both poses and no reference to the mover, which
    // would dangle once _movers grows. With a duration of 0.5, an elapsed 0.2 gives a share of
    // 0.4.
    auto tick = [start = PoseOf(target.node), target, tween = Ref(*mover.tween),
                 elapsed = 0.0f](float dt) mutable {
        elapsed += dt;
        if (elapsed < target.duration) {
            ShowBetween(start, target, elapsed / target.duration);
        } else {
            // The last step shows the exact target instead of a share above 1, and applies the
            // active flag.
            tween->Stop();
            Show(target);
        }
    };
    mover.tween->Start({target.node.Get(), tick}, ProcessFlag::Player);
}

void MilestoneObject::ChangeState(SceneObjectState newState, bool animated) {
    for (const Milestone& milestone : milestones) {
        if (milestone.state == newState) {
            MessageHub::Publish<MilestoneCompleted>(this, {milestone.milestoneName, animated});
        }
    }
}

void ShakeAnimation::OnUpdate() {
    _time += Time::GetDelta();
    // Three cycles of 0.2 seconds end after 0.6. A cycle duration of zero ends here too, before
    // the division below.
    if (_time >= oneCycleDuration * static_cast<float>(shakeCycles)) {
        shakingObject->SetLocalEuler({});
        GetNode().SetActive(false);
        return;
    }
    // One sine wave per cycle: with the defaults the node leans 3 degrees at 0.05 seconds and -3
    // at 0.15.
    const float swing = std::sin(2 * PI * _time / oneCycleDuration);
    shakingObject->SetLocalEuler({0, 0, static_cast<float>(shakeAmplitude) * swing});
}

} // namespace tide
