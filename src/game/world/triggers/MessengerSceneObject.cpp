#include "game/world/triggers/MessengerSceneObject.h"

#include "game/core/events/UiEvents.h"

namespace tide {

InventoryError MessengerSceneObject::Interact() {
    if (const InventoryError refusal = CanInteract(); refusal != InventoryError::None) {
        return refusal;
    }
    SetState(SceneObjectState::Activated, true);
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::MessengerPopup, this);
    return CollisionChecker::Interact();
}

const MessengerConfig::MessageInfo* MessengerSceneObject::GetMessage(int index) const {
    const bool exists = index >= 0 && index < GetMessagesCount();
    return exists ? &messengerConfig->messages[static_cast<std::size_t>(index)] : nullptr;
}

int MessengerSceneObject::GetMessagesCount() const {
    return messengerConfig ? static_cast<int>(messengerConfig->messages.size()) : 0;
}

void MessengerSceneObject::CloseMessenger() {
    if (multiUse) {
        SetState(SceneObjectState::Normal, true);
    }
}

} // namespace tide
