#pragma once

#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "game/core/messages/MessageToken.h"

#include <vector>

namespace tide {

class TooltipPopup;
class TouchInputBeh;

/// Shows the tooltip of what a finger touches, until a finger touches the world.
class TooltipManager final : public Object, public IInitializable, public IDisposable {
public:
    TooltipManager(TooltipPopup& popup, TouchInputBeh& touchInput);

    void Initialize() override;
    void Dispose() override;

private:
    void OnFingerDownOnUi(const std::vector<SceneNode*>& hits, Vec2 screenPosition);

    Ref<TooltipPopup> _popup;
    Ref<TouchInputBeh> _touchInput;
    std::vector<MessageToken> _tokens;
    bool _shouldHide = false;
};

} // namespace tide
