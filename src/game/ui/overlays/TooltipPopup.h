#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <string_view>

#include <vector>

namespace tide {

class Canvas;
class RectTransform;
class Text;
class ITooltipInfo;

/// A bubble of text that stays clear of the canvas's top and right edges, and of the thing that it explains.
/// Shown for a thing, it follows it: its text as the thing's changes, gone once the thing is no longer shown,
/// and beside it where it hides no other readout of the HUD, nor the hero's speech.
class TooltipPopup final : public Component {
public:
    /// How much larger than its text the background is.
    static constexpr float BACKGROUND_MARGIN = 20;

    Link<RectTransform> popupRectTransform{this, "popupRectTransform"};
    /// Grows up and to the right from the bubble's position.
    Link<RectTransform> bgRectTransform{this, "bgRectTransform"};
    Link<Text> text{this, "text"};
    Vec2 offset{};        ///< From the pointer, in screen pixels.
    float padding = 0;    ///< From the canvas's edge.
    float maxWidth = 560; ///< Where the text wraps.

    void Show(std::string_view message);
    void Show(std::string_view message, Vec2 screenPosition);
    void ShowFor(const ITooltipInfo& info, const Component& explained, Vec2 screenPosition);
    void Hide();

    void SetPosition(Vec2 canvasPosition);
    void SetPointerPosition(Vec2 screenPosition);
    /// Moves the bubble beside the screen rectangle where it would lie over it, as the top edge pushes the
    /// bubble of a badge in the corner down onto it: to its right, or below it where the right has no room.
    void KeepClearOf(const Rect& explained);
    /// Of the places beside the explained rectangle, the one that covers the least of the HUD's controls and
    /// texts, and of those the nearest; never over the explained thing itself.
    void PlaceBeside(const Rect& explained);
    [[nodiscard]] Vec2 GetSizeDelta() const;

private:
    void Construct(Container& container) override;
    void OnUpdate() override;
    void SetText(std::string_view message);
    [[nodiscard]] Rect GetScreenRect() const;
    [[nodiscard]] static std::vector<Vec2> ListPlacesBeside(const Rect& explained, const Rect& bubble,
                                                            const std::vector<Rect>& readouts);
    /// Moves the bubble by screen pixels.
    void MoveBy(Vec2 screenShift);
    [[nodiscard]] bool IsOverSpeech() const;

    Ref<Canvas> _canvas;
    Ref<Component> _explained; ///< The thing it was shown for, if any.
    const ITooltipInfo* _info = nullptr;
    bool _wasOverSpeech = false; ///< At the last frame.
};

} // namespace tide
