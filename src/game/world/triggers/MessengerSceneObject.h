#pragma once

#include "game/world/objects/CollisionChecker.h"
#include "game/world/triggers/Messenger.h"

namespace tide {

/// A note that the hero can read.
class MessengerSceneObject final : public InteractableSceneObject, public IMessengerObject {
public:
    Ref<MessengerConfig> messengerConfig;

    InventoryError Interact() override;

    [[nodiscard]] SceneNode* GetTarget() const override { return &GetNode(); }
    [[nodiscard]] const MessengerConfig::MessageInfo* GetMessage(int index) const override;
    [[nodiscard]] int GetMessagesCount() const override;
    [[nodiscard]] float GetDuration() const override { return 0; }
    [[nodiscard]] Vec3 GetOffset() const override { return {}; }
    void CloseMessenger() override;
};

} // namespace tide
