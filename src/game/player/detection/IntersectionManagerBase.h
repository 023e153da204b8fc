#pragma once

#include "game/core/GameBeh.h"
#include "game/core/GameMode.h"
#include "game/core/messages/MessageToken.h"
#include "game/player/detection/CollisionListener.h"

namespace tide {

/// Keeps the present contacts of the `CollisionListener` on its node. It runs in the main game mode only,
/// and announces every contact as ended when it stops.
class IntersectionManagerBase : public GameBeh {
public:
    Link<SceneNode> rootTransform{this, "rootTransform"};

    [[nodiscard]] bool HaveCollisions() const;

    /// A lasting, unused contact with an active node whose collider is enabled.
    [[nodiscard]] static bool IsCollisionValid(const CollisionEventArgs& contact);
    /// The owner of the node's item data, if it has any.
    [[nodiscard]] static SceneNode* GetRoot(const Ref<SceneNode>& node);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGameModeChanged(GameMode mode);

    [[nodiscard]] virtual bool Filter(const Contact& contact) const = 0;
    virtual void OnCollision(const Contact& contact) = 0;
    virtual void NotifyHandler(const Contact& contact) = 0;

    void Notify(const Contact& contact) { NotifyHandler(contact); }
    /// A new contact of this detector.
    [[nodiscard]] Contact MakeContact(const Ref<SceneNode>& other, bool onEnter) const;
    /// The valid contact nearest to the root; null when there is none.
    [[nodiscard]] Contact FindClosest(const std::vector<Contact>& contacts) const;
    /// Drops the contacts with item data that are no longer valid, and announces each as ended.
    void RemoveNotActive(std::vector<Contact>& contacts);
    /// Drops the first contact with the node. False when there is none.
    bool Forget(const Ref<SceneNode>& other);
    void EndAllCollisions();

    std::vector<MessageToken> _tokens;
    std::vector<Contact> _collisions;

private:
    void OnContact(CollisionListener& sender, const Contact& contact);

    Ref<CollisionListener> _collisionListener;
};

} // namespace tide
