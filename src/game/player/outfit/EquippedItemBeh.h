#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace tide {

/// What the hero's outfit offers to the items that it holds.
class IEquippedItemBeh {
public:
    virtual ~IEquippedItemBeh() = default;

    /// The hero has begun a strike, which lands after the delay.
    Event<SceneNode& /*target*/, float /*delaySeconds*/> OnTargetAttacked;

    /// Also shows the animator's weapon layer for true, and hides it for false.
    virtual void SetAnimatorWeaponsBool(AnimatorKey parameter, bool value) = 0;
    virtual void ResetAnimatorWeapons() = 0;
};

/// Sits on the root of an item's model, and learns when the hero puts it on and takes it off.
class EquippedItemBeh : public Component {
public:
    virtual void Init(IEquippedItemBeh& holder) { _holder = holder; }
    /// Called again whenever the item moves between the hand and the back.
    virtual void Attached(SceneNode& pivot) { _pivotName = pivot.GetName(); }
    virtual void Clear() { _holder = nullptr; }

protected:
    Ref<IEquippedItemBeh> _holder;
    std::string _pivotName;
};

} // namespace tide
