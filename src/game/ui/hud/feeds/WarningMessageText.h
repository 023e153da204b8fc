#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace tide {

class Image;
class RectTransform;
class Text;
struct GameWarningMessage;

/// The warning line: shows the latest warning in the text on its node for a moment, then fades.
class WarningMessageText final : public Component {
public:
    static constexpr float TEXT_SHOW_TIME = 2;   ///< Seconds.
    static constexpr float ALPHA_DROP_SPEED = 1; ///< Per second.

    Link<Image> background{this, "background"};
    /// Reference pixels from the top of the screen to the line, which stands under the top bar; and from the
    /// bottom, where it stands instead while a window or popup would hide it, or its title, there.
    float dropFromTop = 0;
    float liftFromBottom = 0;
    /// At the top, the line stands below whichever of these shows.
    std::vector<Ref<RectTransform>> bannersAbove;
    /// At the foot, the line stands inside the edge of whichever of these shows: borders drawn round the
    /// whole screen, as a window that fills it has. It stands beside that window's controls and texts.
    std::vector<Ref<Image>> bordersAround;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnWarning(const GameWarningMessage& message);
    void SetAlpha(float alpha);
    void SetShown(bool isShown);
    /// Every frame, as windows and banners come and go under it.
    void Place();
    /// From the top, below the banners and clear of the controls; none if the line would leave the screen.
    [[nodiscard]] std::optional<float> FindClearDrop() const;
    [[nodiscard]] float FindDropBelowBanners() const;
    /// From the middle of the foot: inside the borders, and beside the controls and texts of the windows that
    /// they frame where it can be.
    [[nodiscard]] Vec2 FindClearSpotAtTheFoot() const;
    [[nodiscard]] float FindLiftInsideBorders() const;
    /// In screen pixels.
    [[nodiscard]] static std::vector<Rect> ListControlsShown(const SceneNode& root);
    [[nodiscard]] static std::vector<Rect> ListTextsShown(const SceneNode& root);

    Ref<Text> _text;
    float _showTimeLeft = 0;
};

} // namespace tide
