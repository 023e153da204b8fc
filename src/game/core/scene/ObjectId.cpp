/*
 * Registers an object by its id from its update, and withdraws it when disabled or renamed.
 */
#include "game/core/scene/ObjectId.h"

#include "game/core/scene/ObjectsRegisterer.h"

namespace tide {

void ObjectId::SetId(std::string id) {
    if (id != _objectId) {
        // Comes first because the registry finds the entry by the current id.
        Unregister();
        _objectId = std::move(id);
    }
}

void ObjectId::OnUpdate() {
    if (!_registered && !_objectId.empty()) {
        _registered = true;
        ObjectsRegisterer::RegisterActiveObject(*this);
    }
}

void ObjectId::Unregister() {
    if (std::exchange(_registered, false)) {
        ObjectsRegisterer::UnRegisterActiveObject(*this);
    }
}

} // namespace tide
