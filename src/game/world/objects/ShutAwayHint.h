#pragma once

#include "engine/base/Link.h"
#include "engine/scene/Component.h"

#include <string>

namespace tide {

class IInteractableObject;
class SceneObjectBeh;

/// Beside a thing that lies behind a gate: what the hero says when a tap on the thing cannot bring him to it
/// while the gate is shut, that is why, and what opens the way.
class ShutAwayHint final : public Component {
public:
    /// Open once it is `Activated`.
    Link<SceneObjectBeh> gate{this, "gate"};
    std::string speechKey;

    /// The hint, while the gate is there and shut.
    [[nodiscard]] const std::string* FindHint() const;
};

/// What the hero says when a walk to the object ends out of its reach: the hint of its shut gate, or else
/// that it cannot be reached from where he stands.
[[nodiscard]] std::string ExplainOutOfReach(const IInteractableObject& object);

} // namespace tide
