#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace tide {

/// Selects one upgrade of the harpoon. Its node carries a `MyButton`, and an `ObjectId` with the upgrade's
/// name.
class HarpoonUpgradeButton final : public Component {
public:
    Link<SceneNode> lockNode{this, "lockNode"};

    [[nodiscard]] const std::string& GetId() const;
    void Upgrade(bool isUpgraded) { lockNode->SetActive(!isUpgraded); }
    void RemoveAllListeners();
    void AddListener(const Callback<>& action);
};

} // namespace tide
