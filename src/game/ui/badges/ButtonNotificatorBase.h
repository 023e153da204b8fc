#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Component.h"

namespace tide {

/// Shows a badge on a button while a rule holds.
class ButtonNotificatorBase : public Component {
public:
    Link<SceneNode> notificator{this, "notificator"};

    /// The rule's answer now, whatever the badge shows.
    [[nodiscard]] bool IsNotificatorOn() const { return ShouldNotify(); }
    /// Hands the badge its subject.
    virtual void SetData(const Value& /*data*/) { UpdateNotificator(); }
    virtual void UpdateNotificator() {}
    void Show(bool isShown) { notificator->SetActive(isShown); }

protected:
    [[nodiscard]] virtual bool ShouldNotify() const = 0;
};

} // namespace tide
