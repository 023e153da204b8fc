#pragma once

#include "engine/scene/Component.h"

namespace tide {

class CanvasGroup;

/// Keeps what it holds out of sight while a popup other than a speech bubble is open, as the level and quest
/// banners, which would otherwise stick out from under the popup's frame. What it holds goes on unseen, and
/// shows again once the popups have closed if its time is not up.
class ClearOfPopups final : public Component {
public:
    Link<CanvasGroup> group{this, "group"};

private:
    void OnUpdate() override;
};

} // namespace tide
