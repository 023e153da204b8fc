#pragma once

#include "engine/scene/Component.h"

namespace tide {

class CanvasGroup;

/// Fades a marker that stands in the world as it nears the edges of the screen, where it would be taken for
/// one of the HUD's buttons. Its node needs a `CanvasGroup`.
class ClearOfHud final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> _group;
};

} // namespace tide
