/*
 * Numbers the tags implicitly from None = 0, so HorizontalInput is 1 and VerticalInput 2; a name
 * inserted in the middle shifts the value of each one after it, while one appended at the end
 * shifts none.
 */
#pragma once

namespace tide {

/// Tells apart the bindings that share a type.
enum class InjectTag : int {
    None,
    HorizontalInput,
    VerticalInput,
    PlayerSpeed,
    RotationSpeed,
    Camera_Main,
    Camera_UI,
    PlayerTransform,
    Canvas_Main,
    Canvas_Popup,
    PlayerFactory,
    BlueprintIcon,
    ItemPriceIcon,
    DelayBeforeTrowHook,
    ConstructionTooltip,
    DelayBeforeShootBobber,
    RepairNotificator,
    WayPointsTag,
    StartWayPoint,
    RandomWayPoints,
    NavMeshLayer,
    ReceiveDamageValue,
    QuestReward,
    QuestRewardCompleted,
    ExclamationTemplate,
    EnemyController,
    EnemySceneObject,
    BagPivot,
};

} // namespace tide
