#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"

#include <vector>

namespace tide {

class CanvasGroup;
class Image;
class Text;
struct GameLoadingProgress;

/// Shows loading progress, and fades once the hero stands on deck and consent is given.
class WinSplash final : public Component {
public:
    static constexpr float SPLASH_DISAPPEAR_DURATION = 0.5f; ///< Seconds.

    Link<Image> progressImage{this, "progressImage"};
    Link<Text> versionText{this, "versionText"};
    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnProgress(const GameLoadingProgress& message);
    void Complete();

    std::vector<MessageToken> _tokens;
    bool _isComplete = false;
};

} // namespace tide
