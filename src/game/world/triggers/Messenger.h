#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

#include <vector>

namespace tide {

class SceneNode;

/// The pages of a note.
class MessengerConfig final : public Asset {
public:
    struct MessageInfo {
        std::string text;   ///< A localisation key.
        std::string icon{}; ///< A sprite's name.
    };

    std::vector<MessageInfo> messages;
};

/// What the message popup and the speech bubble show.
class IMessengerObject {
public:
    virtual ~IMessengerObject() = default;

    [[nodiscard]] virtual SceneNode* GetTarget() const = 0;
    /// Null past the end.
    [[nodiscard]] virtual const MessengerConfig::MessageInfo* GetMessage(int index) const = 0;
    [[nodiscard]] virtual int GetMessagesCount() const = 0;
    /// Seconds; 0 leaves the closing to the player.
    [[nodiscard]] virtual float GetDuration() const = 0;
    /// From the target, in the world.
    [[nodiscard]] virtual Vec3 GetOffset() const = 0;
    /// Every message has been shown.
    virtual void CloseMessenger() = 0;
};

} // namespace tide
