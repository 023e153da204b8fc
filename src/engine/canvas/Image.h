#pragma once

#include "engine/canvas/Graphic.h"

#include <memory>
#include <string_view>

namespace tide {

class RenderTexture;
class Sprite;

/// The way in which an image grows with its fill amount. Radial fills start at the top.
enum class ImageFill { None, Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise };

/// Shows a tinted sprite, a camera's picture or, with neither, a plain rectangle of its colour.
/// A sprite that has borders is stretched in nine slices.
class Image : public Graphic {
public:
    ImageFill fill = ImageFill::None;
    /// Fits the sprite whole into the middle of the rectangle, and shows nothing while there is no sprite.
    bool preserveAspect = false;
    bool greyscale = false;
    /// How large the nine-slice borders are drawn. They also shrink by themselves in a small rectangle.
    float borderScale = 1;

    [[nodiscard]] Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite);
    /// An empty name clears the sprite; an unknown one does too, and is a logged error.
    void SetSprite(std::string_view name);
    /// Shown in place of the sprite until it is set back to null.
    void SetOverrideSprite(Sprite* sprite);
    [[nodiscard]] Sprite* GetShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    /// What a camera draws, shown in place of any sprite.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }

    [[nodiscard]] float GetFillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    // An icon that has nothing to show takes no room.
    [[nodiscard]] float GetPreferredWidth() const override { return IsBlankIcon() ? 0 : -1; }
    [[nodiscard]] float GetPreferredHeight() const override { return GetPreferredWidth(); }

    void Paint(Painter& painter) const override;

private:
    [[nodiscard]] bool IsBlankIcon() const { return preserveAspect && !GetShownSprite() && !_texture; }
    void Change(Sprite*& field, Sprite* sprite);
    [[nodiscard]] Rect GetShownRect() const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintPie(Painter& painter, const Rect& rect) const;

    Sprite* _sprite = nullptr;
    Sprite* _overrideSprite = nullptr;
    std::shared_ptr<RenderTexture> _texture;
    float _fillAmount = 1;
};

} // namespace tide
