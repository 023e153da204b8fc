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
    /// Reference pixels at which the text wraps while the line stands at the foot, where a second line of it
    /// would reach the windows' frames; 0 keeps the width it wraps at on the top.
    float widestAtTheFoot = 0;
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
    void SetWrapWidth(bool isAtTheFoot);
    /// Every frame, as windows and banners come and go under it.
    void Place();
    /// From the top, below the banners and clear of the controls; none if the line would leave the screen.
    [[nodiscard]] std::optional<float> FindClearDrop() const;
    [[nodiscard]] float FindDropBelowBanners() const;
    /// From the middle of the foot: inside the borders, beside every control shown, dimmed or not, and
    /// beside the texts of the windows that the borders frame; where the foot has no such room, as little
    /// higher as clears them, off the frames of the windows and popups.
    [[nodiscard]] Vec2 FindClearSpotAtTheFoot() const;
    /// The left edge of the line, nearest the middle, where its bottom at `bottom` meets none of `things`.
    [[nodiscard]] static std::optional<float> FindClearLeft(float bottom, Vec2 size, float edge,
                                                            const std::vector<Rect>& things);
    [[nodiscard]] float FindLiftInsideBorders() const;
    /// In screen pixels, each with the labels that hang off it; none in speech bubbles, which give way to
    /// the line by themselves.
    [[nodiscard]] static std::vector<Rect> ListControlsShown(const SceneNode& root);
    [[nodiscard]] static std::vector<Rect> ListTextsShown(const SceneNode& root);
    /// The frames that keep room at the foot for the line.
    [[nodiscard]] static std::vector<Rect> ListFramesShown(const SceneNode& root);

    Ref<Text> _text;
    float _wrapWidthOnTop = -1;
    float _showTimeLeft = 0;
};

} // namespace tide
