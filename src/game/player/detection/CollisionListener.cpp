/*
 * Sends each trigger contact to the authored entries of its direction whose mask covers the other
 * node's layer, and then to that direction's event. One contact object serves them all, so a
 * change made by one handler is seen by those that come after it.
 */
#include "game/player/detection/CollisionListener.h"

#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

CollisionListener& CollisionListener::Listen(const HandlerHelper& entry) {
    onEnterHandlers.push_back(entry);
    onExitHandlers.push_back(entry);
    return *this;
}

void CollisionListener::Subscribe(const Handler& onEnter, const Handler& onExit) {
    OnEnterEvent.Add(onEnter);
    OnExitEvent.Add(onExit);
}

void CollisionListener::Unsubscribe(const Handler& onEnter, const Handler& onExit) {
    OnEnterEvent.Remove(onEnter);
    OnExitEvent.Remove(onExit);
}

LayerMask CollisionListener::GetMask(const SceneNode* node) {
    return node ? MaskOfLayer(node->GetLayer()) : ALL_LAYERS;
}

void CollisionListener::Handle(SceneNode& other, bool onEnter) {
    const std::vector<HandlerHelper>& entries = onEnter ? onEnterHandlers : onExitHandlers;
    // Code that subscribes to the events depends on this too: it hears nothing without an authored
    // entry, while an entry whose mask does not match still lets the event through.
    if (entries.empty()) {
        return;
    }
    const LayerMask mask = GetMask(&other);
    const Contact contact =
        std::make_shared<CollisionEventArgs>(CollisionEventArgs{GetNode(), other, onEnter});
    for (const HandlerHelper& entry : entries) {
        // One common bit is enough, so an entry may cover several layers.
        if ((entry.mask & mask) == 0) {
            continue;
        }
        for (const Ref<DefaultHandler>& handler : entry.handlers) {
            handler->Handle(contact);
        }
        entry.editorHandler.Invoke();
    }
    (onEnter ? OnEnterEvent : OnExitEvent).Invoke(*this, contact);
}

bool ColliderExtensions::IsPlayer(const Collider& collider) {
    return collider.GetNode().GetLayer() == LayerMaskStruct::Player;
}

} // namespace tide
