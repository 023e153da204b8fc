/*
 * Makes its node a child of the player object whenever that is activated.
 */
#include "game/player/FollowPlayer.h"

#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"

namespace tide {

void FollowPlayer::OnCreate() {
    ObjectsRegisterer::SubscribeForActivateObject(InjectHelper::PlayerObjectId,
                                                  {this, &FollowPlayer::AttachTo});
}

void FollowPlayer::OnDestroy() {
    // Names the same id and method as the subscription, so that no activation reaches a destroyed
    // component.
    ObjectsRegisterer::UnSubscribeForActivateObject(InjectHelper::PlayerObjectId,
                                                    {this, &FollowPlayer::AttachTo});
}

void FollowPlayer::AttachTo(ObjectId& player) {
    GetNode().SetParent(&player.GetNode());
    // Cleared after the new parent is set, so the node sits exactly on the hero.
    GetNode().SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
}

} // namespace tide
