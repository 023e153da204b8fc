#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tide {

/// Gives a node a name by which `ObjectsRegisterer` finds it, from its first enabled frame on.
class ObjectId final : public Component {
public:
    explicit ObjectId(std::string id = {}) : _objectId(std::move(id)) {}

    [[nodiscard]] const std::string& GetId() const { return _objectId; }
    /// The old id is given up at once, and the new one registered with the next update.
    void SetId(std::string id);

private:
    void OnUpdate() override;
    void OnDisable() override { Unregister(); }
    void Unregister();

    std::string _objectId;
    bool _registered = false; ///< The attempt has been made; it is not repeated if the id was taken.
};

} // namespace tide
