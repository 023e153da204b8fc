#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/input/InputActions.h"
#include "game/core/utilities/Extensions.h"

namespace tide::toolkit {

struct InputActionResponse {
    Ref<InputAction> action;
    Callback<> onAction;
};

struct InputAxisFloatResponse {
    Ref<InputAxisFloat> axis;
    Callback<float> onAxis;
};

struct InputAxisVectorResponse {
    Ref<InputAxisVector> axis;
    Callback<SerializableVector2> onAxis;
};

/// Answers input with authored calls while it is enabled. What it reads is hidden from lower priorities.
class InputReceiver : public Component {
public:
    int priority = 0;
    std::vector<InputAxisFloatResponse> axisFloatResponses;
    std::vector<InputAxisVectorResponse> axisVectorResponses;
    std::vector<InputActionResponse> actionResponses;

    /// Axis responses are called in every frame, action responses on a trigger.
    void ProcessInput(InputData& input) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Reads its actions and axes once a frame and offers them to the receivers, highest priority first.
class InputManager : public Component {
public:
    Link<InputActionAsset> inputAsset{this, "inputAsset"};
    std::vector<Ref<InputAxisFloat>> inputAxesFloats;
    std::vector<Ref<InputAxisVector>> inputAxesVectors;
    std::vector<Ref<InputAction>> inputActions;

    static void AddReceiver(InputReceiver& receiver);
    static void RemoveReceiver(InputReceiver& receiver);

private:
    void OnEnable() override { inputAsset->Enable(); }
    void OnDisable() override { inputAsset->Disable(); }
    void OnUpdate() override;

    InputData _input;
};

} // namespace tide::toolkit
