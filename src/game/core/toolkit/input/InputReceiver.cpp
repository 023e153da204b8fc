/*
 * Once a frame the manager reads its listed axes and actions into `_input`, then walks the
 * receiver list in descending priority and lets each active receiver turn the values into
 * callbacks. Receivers enter that list when enabled and leave it when disabled.
 */
#include "game/core/toolkit/input/InputReceiver.h"

#include "engine/base/RunLocal.h"

#include <algorithm>

namespace tide::toolkit {

namespace {

RunLocal<std::vector<Ref<InputReceiver>>> receivers;

bool ByPriority(const Ref<InputReceiver>& a, const Ref<InputReceiver>& b) {
    return a->priority > b->priority;
}

template <class Assets, class Values> void ReadAfresh(const Assets& assets, Values& values) {
    for (const auto& asset : assets) {
        // The whole entry is replaced, so nothing of last frame's entry is kept.
        values[asset.Get()] = {asset->GetValue()};
    }
}

} // namespace

void InputReceiver::ProcessInput(InputData& input) const {
    for (const auto& response : axisFloatResponses) {
        response.onAxis(input.GetAxisFloat(*response.axis));
    }
    for (const auto& response : axisVectorResponses) {
        response.onAxis(input.GetAxisVector(*response.axis));
    }
    for (const auto& response : actionResponses) {
        if (input.GetAction(*response.action)) {
            response.onAction();
        }
    }
}

void InputReceiver::OnEnable() {
    InputManager::AddReceiver(*this);
}

void InputReceiver::OnDisable() {
    InputManager::RemoveReceiver(*this);
}

void InputManager::AddReceiver(InputReceiver& receiver) {
    const Ref<InputReceiver> added(receiver);
    // The search goes past equals, so receivers of one priority keep the order in which they were
    // added: into 5, 3, 1 a second 3 goes just before the 1. A priority changed later does not
    // move its receiver until it is added again.
    receivers->insert(std::ranges::upper_bound(*receivers, added, ByPriority), added);
}

void InputManager::RemoveReceiver(InputReceiver& receiver) {
    std::erase(*receivers, Ref<InputReceiver>(receiver));
}

void InputManager::OnUpdate() {
    ReadAfresh(inputAxesFloats, _input.axisFloatValues);
    ReadAfresh(inputAxesVectors, _input.axisVectorValues);
    ReadAfresh(inputActions, _input.actionValues);

    // A copy, because a response may enable or disable a receiver.
    for (const Ref<InputReceiver>& receiver : std::vector(*receivers)) {
        // The copy may still hold a receiver that an earlier response has disabled in this same
        // frame.
        if (receiver && receiver->IsActiveAndEnabled()) {
            receiver->ProcessInput(_input);
        }
    }
}

} // namespace tide::toolkit
