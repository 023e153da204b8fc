#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace tide {

class Image;
class RectTransform;
class Text;
struct GameWarningMessage;
struct GameWarningWithdrawn;

/// The warning line: shows the latest warning in the text on its node for a moment, then fades. It keeps
/// clear of the controls, the texts and the frames shown, of a lesson's card, and of the hero's figure, and
/// takes the taps that land on it once it has been seen, until it fades.
class WarningMessageText final : public Component {
public:
    /// In screen pixels, each with the labels that hang off it; none in speech bubbles, which give way to
    /// the line by themselves. Whatever hangs over the HUD keeps clear of these.
    [[nodiscard]] static std::vector<Rect> ListControlsShown(const SceneNode& root);
    [[nodiscard]] static std::vector<Rect> ListTextsShown(const SceneNode& root,
                                                          const SceneNode* except = nullptr);
    /// The pictures, smaller than backdrops are, under the node.
    [[nodiscard]] static std::vector<Rect> ListPicturesShown(const SceneNode& root);
    static constexpr float TEXT_SHOW_TIME = 2;   ///< Seconds.
    static constexpr float ALPHA_DROP_SPEED = 1; ///< Per second.
    /// Seconds: a press that comes down this soon after a warning was aimed at what lies under it before the
    /// line came there. Later, while the warning stands at full strength, the line takes the taps that land
    /// on it; as it fades, what shows through takes them.
    static constexpr float AIMED_BEFORE_IT_CAME = 0.3f;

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
    /// whole screen, as a window that fills it has. It stands beside that window's controls, texts and
    /// plates.
    std::vector<Ref<Image>> bordersAround;
    /// Cards that come over everything, as a lesson's: the line keeps clear of each while it shows, at the
    /// top or away from it.
    std::vector<Ref<RectTransform>> cardsOver;
    /// Away from the top, the line keeps clear of every picture of this, as the gauges, the cards and the
    /// joystick's ring of the HUD that a popup leaves in sight.
    Ref<SceneNode> keptClear;

private:
    /// Where the line stands while the top is covered, from the middle of the foot, and the reference pixels
    /// at which its text wraps there.
    struct Spot {
        float wrapWidth;
        Vec2 offset;
    };

    void OnCreate() override;
    void OnUpdate() override;
    /// After the windows and the chart under it have moved in the frame.
    void OnLateUpdate() override;

    void OnWarning(const GameWarningMessage& message);
    void OnWithdrawn(const GameWarningWithdrawn& message);
    void SetAlpha(float alpha);
    void SetTakesTaps(bool isTaking);
    void SetShown(bool isShown);
    void SetWrapWidth(float width);
    /// Every frame, as windows and banners come and go under it.
    void Place();
    /// In screen pixels, with its text wrapped at that width.
    [[nodiscard]] Vec2 MeasureLine(float wrapWidth) const;
    /// From the top, below the banners and clear of the controls and words shown; none if the line would
    /// leave the screen.
    [[nodiscard]] std::optional<float> FindClearDrop(Vec2 size) const;
    [[nodiscard]] float FindDropBelowBanners() const;
    /// In screen pixels, those of `cardsOver` that show.
    [[nodiscard]] std::vector<Rect> ListCardsShown() const;
    /// The widest wrap first: at the foot, inside the borders, beside every control shown, dimmed or not, and
    /// beside the texts of the windows that the borders frame and their plates; else as little higher as
    /// clears them, off the frames of the windows and popups; else wrapped to the room beside a window's
    /// frame, anywhere on the screen off the HUD's pictures. Where there is no such room, at the middle of
    /// the foot.
    [[nodiscard]] Spot FindClearSpot();
    /// What the line keeps clear of away from the top, in screen pixels, and the frames shown among them.
    struct Obstacles {
        std::vector<Rect> things;
        std::vector<Rect> frames;
    };
    [[nodiscard]] Obstacles ListObstacles(const SceneNode& root) const;
    [[nodiscard]] Spot LookForClearSpot(const Obstacles& obstacles) const;
    [[nodiscard]] bool IsClear(const Spot& spot, const std::vector<Rect>& things) const;
    [[nodiscard]] std::optional<Vec2> FindClearSpotFor(Vec2 size, const std::vector<Rect>& obstacles) const;
    /// The wraps to try, widest first: the foot's, the top's, and those that fill the room beside each frame.
    [[nodiscard]] std::vector<float> ListWrapWidths(const std::vector<Rect>& frames) const;
    /// The left edge of the line, nearest the middle, where its bottom at `bottom` meets none of `things`.
    [[nodiscard]] static std::optional<float> FindClearLeft(float bottom, Vec2 size, float edge,
                                                            const std::vector<Rect>& things);
    [[nodiscard]] float FindLiftInsideBorders() const;
    /// The plates, ribbons and panels, smaller than windows are, that the texts shown are written on, as the
    /// banners of a chart's seas and the panel of its chosen island.
    [[nodiscard]] static std::vector<Rect> ListPlatesShown(const SceneNode& root, const SceneNode& except);
    /// The frames that keep room at the foot for the line, each with the title that hangs over it.
    [[nodiscard]] static std::vector<Rect> ListFramesShown(const SceneNode& root);

    /// The last spot found, for a while, the text it was found for, and whether it was clear then; a clear
    /// one is kept only while it stays so.
    struct Placing {
        std::string text;
        float secondsLeft;
        bool isClear;
        Spot spot;
    };

    Ref<Text> _text;
    float _wrapWidthOnTop = -1;
    std::optional<Placing> _placing;
    float _showTimeLeft = 0;
    float _shownSeconds = 0; ///< Since the latest warning came.
};

} // namespace tide
