#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// A component that subscribes once it is both injected and enabled, whichever comes last.
class DelayedSubscriber : public Component {
protected:
    /// Call it at the end of `Construct`.
    void Subscribe() {
        if (!_subscribed && IsActiveAndEnabled()) {
            _subscribed = OnSubscribe();
        }
    }

    void OnEnable() override { Subscribe(); }

    void OnDisable() override {
        if (std::exchange(_subscribed, false)) {
            OnUnsubscribe();
        }
    }

private:
    /// False while the component still lacks what it needs.
    virtual bool OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;

    bool _subscribed = false;
};

} // namespace tide
