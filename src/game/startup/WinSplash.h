#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"

#include <vector>

namespace tide {

class CanvasGroup;
class Image;
class Text;
class WinGDPR;
struct GameLoadingProgress;

/// Shows loading progress, and fades once the hero stands on deck and consent is given. Only its cover fades
/// over the scene: what it draws over the cover goes as the fade begins.
class WinSplash final : public Component {
public:
    static constexpr float SPLASH_DISAPPEAR_DURATION = 0.5f; ///< Seconds.
    static constexpr const char* CONSENT_KEY = "GDPR_Accepted";

    Link<Image> progressImage{this, "progressImage"};
    Link<Text> versionText{this, "versionText"};
    Link<CanvasGroup> canvasGroup{this, "canvasGroup"};
    Link<WinGDPR> winGDPR{this, "winGDPR"};
    /// Tells of a save that cannot be read.
    Link<SceneNode> failurePanel{this, "failurePanel"};
    Link<Text> failureText{this, "failureText"};
    /// What is drawn over the cover (the bar, the version line, the title), none of which may lie over the
    /// scene that shows through the fading cover.
    std::vector<Ref<SceneNode>> overCover;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnProgress(const GameLoadingProgress& message);
    void Complete();
    void HideWhatLiesOverTheCover();
    void ShowGDPR();
    void OnGDPRAccepted();
    void ShowLoadFailure(const std::string& message);

    std::vector<MessageToken> _tokens;
    bool _isComplete = false;
    bool _isGDPRAccepted = false;
};

} // namespace tide
