/*
 * Maps each id to its present holder and to the callbacks that want to hear of it. Registering
 * tells the subscribers, and subscribing reports a holder that is already there, so either may
 * come first. An entry outlives its holder, and its subscriptions carry over to the next one.
 */
#include "game/core/scene/ObjectsRegisterer.h"

#include "engine/base/RunLocal.h"
#include "game/core/scene/ObjectId.h"

#include <algorithm>
#include <map>

namespace tide {

namespace {

using Subscribers = std::vector<Callback<ObjectId&>>;

/// What is known of one id.
struct Entry {
    Ref<ObjectId> activeObject;
    Subscribers subscribers;
};

RunLocal<std::map<std::string, Entry>> entries;

} // namespace

void ObjectsRegisterer::RegisterActiveObject(ObjectId& object) {
    Entry& entry = (*entries)[object.GetId()];
    if (entry.activeObject) {
        return;
    }
    entry.activeObject = object;
    // Walks a copy, because a subscriber may subscribe or unsubscribe during its call.
    for (const auto& subscriber : Subscribers(entry.subscribers)) {
        subscriber(object);
    }
}

void ObjectsRegisterer::UnRegisterActiveObject(const ObjectId& object) {
    Entry& entry = (*entries)[object.GetId()];
    // An object that was refused because the id was taken must not free the holder's place when it
    // leaves.
    if (entry.activeObject == &object) {
        entry.activeObject = nullptr;
    }
}

ObjectId* ObjectsRegisterer::FindActiveObject(const std::string& id) {
    const auto found = entries->find(id);
    return found == entries->end() ? nullptr : found->second.activeObject.Get();
}

void ObjectsRegisterer::SubscribeForActivateObject(const std::string& id,
                                                   const Callback<ObjectId&>& callback) {
    Entry& entry = (*entries)[id];
    // Empty callbacks are cleared out here, or they would pile up under the id.
    std::erase_if(entry.subscribers, [](const auto& subscriber) { return !subscriber; });
    if (std::ranges::find(entry.subscribers, callback) == entry.subscribers.end()) {
        entry.subscribers.push_back(callback);
    }
    if (entry.activeObject) {
        callback(*entry.activeObject);
    }
}

void ObjectsRegisterer::UnSubscribeForActivateObject(const std::string& id,
                                                     const Callback<ObjectId&>& callback) {
    std::erase((*entries)[id].subscribers, callback);
}

} // namespace tide
