#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace tide {

class ObjectId;

/// Knows the one active object of each id, and tells those who wait for it.
class ObjectsRegisterer {
public:
    /// Does nothing when another object holds the id.
    static void RegisterActiveObject(ObjectId& object);
    /// Frees the id only if this very object holds it.
    static void UnRegisterActiveObject(const ObjectId& object);
    /// The present holder of the id, or null.
    [[nodiscard]] static ObjectId* FindActiveObject(const std::string& id);

    /// The callback hears of the id's present holder at once, and of every later one. It is held only once.
    static void SubscribeForActivateObject(const std::string& id, const Callback<ObjectId&>& callback);
    static void UnSubscribeForActivateObject(const std::string& id, const Callback<ObjectId&>& callback);
};

} // namespace tide
