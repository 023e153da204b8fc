/*
 * Runs controllers on scene nodes, stepping just the animators that have something to do. Setters
 * store a value and wake the animator; the work happens in the animation phase, where Advance
 * moves the layers on, clears used triggers, calls state behaviours and writes the mixed pose.
 * Poses are offsets from a rest pose that is measured when the first pose is shown, so nodes have
 * to be back at rest before they are measured again. An animator leaves the list once its layers
 * are still and nothing new was set.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace tide {

/// Steps the animators that are awake, in the order in which they woke.
class AnimationSystem : public Object {
public:
    AnimationSystem() { Engine::AddToPhase(FramePhase::Animation, {this, &AnimationSystem::Update}); }

    void Add(Animator& animator) { _awake.emplace_back(animator); }

private:
    /// By index, because a state behaviour may wake another animator.
    void Update() {
        for (std::size_t index = 0; index < _awake.size(); ++index) {
            if (Animator* animator = _awake[index].Get(); animator && !Step(*animator)) {
                // The entry is blanked rather than erased, so that indices hold while the loop
                // runs. A later Wake adds a fresh entry at the end.
                animator->_isAwake = false;
                _awake[index] = nullptr;
            }
        }
        std::erase(_awake, nullptr);
    }

    static bool Step(Animator& animator) {
        // Stays false if Guard returns without the step having finished, which puts the animator
        // to sleep.
        bool staysAwake = false;
        Guard([&] { staysAwake = animator.IsActiveAndEnabled() && animator.Advance(Time::GetDelta()); },
              [&] { return animator.GetNode().GetPath(); });
        return staysAwake;
    }

    std::vector<Ref<Animator>> _awake;
};

namespace {

RunLocal<AnimationSystem> animationSystem;

} // namespace

// Defined here, like the destructor, because the header only declares LayerPlayer and a vector of
// them needs the whole type.
Animator::Animator() = default;

Animator::Animator(std::string_view controllerName) {
    SetController(Assets::Get<AnimatorController>(controllerName));
}

Animator::~Animator() = default;

AnimatorController* Animator::GetController() const {
    return _controller.Get();
}

void Animator::SetController(AnimatorController* controller) {
    if (_controller == controller) {
        return;
    }
    // Has to come before the joints and the controller are replaced. It needs the old slots, and
    // the next BindJoints takes whatever pose it finds for rest: an arm left turned by 30 degrees
    // would keep those 30 for good.
    ReturnToRest();
    _joints.clear();
    _layers.clear();
    _controller = controller;
    if (controller) {
        // Names have to be indices before the layers start to play.
        controller->Resolve();
        for (const AnimatorLayer& layer : controller->_layers) {
            _layers.emplace_back(layer, static_cast<int>(_layers.size()));
        }
        StartOver();
    }
}

void Animator::SetFloat(AnimatorKey parameter, float value) {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    // Writing the value it already has does not wake the animator, so callers may set a parameter
    // every frame.
    if (index >= 0 && std::exchange(_values[index], value) != value) {
        Wake();
    }
}

float Animator::GetFloat(AnimatorKey parameter) const {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    return index >= 0 ? _values[index] : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return _controller ? _controller->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return HasLayer(layer) ? _layers[layer].GetWeight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer) && _layers[layer].GetWeight() != weight) {
        _layers[layer].SetWeight(weight);
        Wake();
    }
}

void Animator::Play(AnimatorKey state, int layer, float normalizedTime) {
    if (HasLayer(layer)) {
        _layers[layer].Play(state, normalizedTime);
        Wake();
    }
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    return HasLayer(layer) ? _layers[layer].GetCurrentState() : AnimatorStateInfo{};
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    // Still enabled here means that the node was deactivated, not that the component was switched
    // off. Only the former starts over.
    if (IsEnabled() && _controller) {
        StartOver();
    }
}

bool Animator::HasLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(_layers);
}

void Animator::StartOver() {
    _values.clear();
    // Values are laid out in the order of the parameters, so the index from FindParameter fits
    // both lists. Triggers still waiting are dropped.
    for (const AnimatorParameter& parameter : _controller->GetParameters()) {
        _values.push_back(parameter.initialValue);
    }
    std::ranges::for_each(_layers, &LayerPlayer::StartOver);
    Wake();
}

void Animator::Wake() {
    _hasNews = true;
    // The exchange keeps an animator from being listed twice. An inactive one leaves _isAwake
    // alone, so that OnEnable can still add it.
    if (IsActiveAndEnabled() && !std::exchange(_isAwake, true)) {
        animationSystem->Add(*this);
    }
}

bool Animator::Advance(float seconds) {
    if (!_controller) {
        return false;
    }
    RunLayers(seconds);
    // A state that was just entered may lead straight on to another.
    _hasNews = std::ranges::any_of(_layers, &LayerPlayer::HasJustEntered);
    // Comes after _hasNews is worked out: a parameter set by a behaviour raises it again and keeps
    // the animator awake for another frame.
    for (LayerPlayer& layer : _layers) {
        layer.CallBehaviours(*this);
    }
    ShowPose();
    return _hasNews || !std::ranges::all_of(_layers, &LayerPlayer::IsStill);
}

/// Every layer sees a trigger before it is used up.
void Animator::RunLayers(float seconds) {
    std::vector<int> usedTriggers;
    for (LayerPlayer& layer : _layers) {
        std::ranges::copy(layer.Advance(seconds, _values), std::back_inserter(usedTriggers));
    }
    // Two layers may use the same trigger; clearing it twice does no harm.
    for (const int trigger : usedTriggers) {
        _values[trigger] = 0;
    }
}

void Animator::BindJoints() {
    for (const AnimatorController::Slot& slot : _controller->_slots) {
        SceneNode* node = slot.node.empty() ? &GetNode() : GetNode().FindDescendant(slot.node);
        // A node that is not found still gets an empty joint, because joints and slots are matched
        // by index.
        _joints.push_back(
            node ? Joint{node, node->GetLocalPosition(), node->GetLocalRotation(), node->GetLocalScale()}
                 : Joint{});
    }
}

void Animator::ShowPose() {
    if (_joints.empty()) {
        BindJoints();
    }
    _pose.assign(_joints.size(), Vec3());
    for (const LayerPlayer& layer : _layers) {
        // Each layer receives the result of the layers before it as a separate copy, beside the
        // pose it writes to.
        _poseBelow = _pose;
        layer.Mix(_values, _poseBelow, _pose);
    }
    for (std::size_t slot = 0; slot < _joints.size(); ++slot) {
        Apply(slot, _pose[slot]);
    }
}

void Animator::ReturnToRest() {
    for (std::size_t slot = 0; slot < _joints.size(); ++slot) {
        Apply(slot, {});
    }
}

void Animator::Apply(std::size_t slot, Vec3 offset) const {
    const Joint& joint = _joints[slot];
    SceneNode* node = joint.node.Get();
    if (!node) {
        return;
    }
    switch (_controller->_slots[slot].channel) {
    case AnimationClip::Channel::Position:
        node->SetLocalPosition(joint.position + offset);
        break;
    case AnimationClip::Channel::Rotation:
        // The offset is applied within the rest rotation, so it turns about the joint's own axes.
        // A zero offset gives back the rest pose.
        node->SetLocalRotation(joint.rotation * Euler(offset));
        break;
    case AnimationClip::Channel::Scale:
        // A rest scale of 2 and an offset of 0.2 give 2.4.
        node->SetLocalScale(joint.scale * (offset + 1.0f));
        break;
    }
}

} // namespace tide
