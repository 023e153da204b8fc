/*
 * Turns a sprite, texture or plain colour into painter calls, cut down to the current fill amount.
 * Paint first works out the rectangle to cover, then either draws the whole picture or sets cuts
 * on the painter and draws the same whole picture through them. So a partly filled image is
 * cropped, not squeezed.
 */
#include "engine/canvas/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/drawing/Painter.h"

#include <cmath>

namespace tide {

namespace {

Vec2 GetGrowthDirection(ImageFill fill) {
    switch (fill) {
    case ImageFill::Leftward:
        return {-1, 0};
    case ImageFill::Upward:
        return {0, 1};
    case ImageFill::Downward:
        return {0, -1};
    default:
        return {1, 0};
    }
}

// The edge moves across the rectangle with the amount, and the plane keeps what lies behind it.
// Rightward at 0.25 in a rectangle 100 wide puts the edge 25 left of the centre and keeps the left
// quarter.
HalfPlane GetFilledPart(const Rect& rect, ImageFill fill, float amount) {
    const Vec2 direction = GetGrowthDirection(fill);
    return {rect.GetCenter() + direction * rect.size * (amount - 0.5f), -direction};
}

} // namespace

void Image::SetSprite(Sprite* sprite) {
    Change(_sprite, sprite);
}

void Image::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : Sprite::Get(name));
}

void Image::SetOverrideSprite(Sprite* sprite) {
    Change(_overrideSprite, sprite);
}

// Only a switch between blank and not blank alters the preferred size, so swapping one sprite for
// another leaves the layout alone.
void Image::Change(Sprite*& field, Sprite* sprite) {
    const bool wasBlank = IsBlankIcon();
    field = sprite;
    if (IsBlankIcon() != wasBlank) {
        MarkLayoutDirty();
    }
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = GetShownSprite()) {
        GetRectTransform().SetSize(sprite->GetSize());
    }
}

void Image::Paint(Painter& painter) const {
    const Rect rect = GetShownRect();
    if (rect.IsEmpty() || GetDrawnColor().a <= 0) {
        return;
    }
    if (fill == ImageFill::None || _fillAmount >= 1) {
        PaintWhole(painter, rect);
    } else if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        PaintPie(painter, rect);
    } else if (_fillAmount > 0) {
        painter.SetCuts({GetFilledPart(rect, fill, _fillAmount)});
        PaintWhole(painter, rect);
    }
}

Rect Image::GetShownRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!preserveAspect || _texture) {
        return rect;
    }
    if (!GetShownSprite()) {
        return {};
    }
    const Vec2 shape = GetShownSprite()->GetSize();
    // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 rectangle gets min(4, 2) and is
    // shown 100 by 100.
    const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.GetCenter() - size * 0.5f, size};
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    const Sprite* sprite = GetShownSprite();
    if (_texture) {
        painter.DrawTexture(*_texture, rect, GetDrawnColor());
    } else if (!sprite) {
        painter.FillRect(rect, GetDrawnColor());
    } else if (sprite->HasBorder() && !preserveAspect) {
        painter.DrawSliced(*sprite, rect, borderScale, GetDrawnColor(), greyscale);
    } else {
        painter.DrawSprite(*sprite, rect, GetDrawnColor(), greyscale);
    }
}

/// More than half a pie is not convex, so each half of the image is cut by itself.
void Image::PaintPie(Painter& painter, const Rect& rect) const {
    const float turn = fill == ImageFill::Clockwise ? 1 : -1;
    const float angle = _fillAmount * 2 * PI;
    const HalfPlane firstHalf{rect.GetCenter(), {turn, 0}};
    const HalfPlane secondHalf{rect.GetCenter(), {-turn, 0}};
    // The hand starts at the top, and this keeps the side it has swept. Clockwise at 0.25 the
    // direction is (0, 1), which with the right half leaves the top right quarter.
    const HalfPlane behindHand{rect.GetCenter(), {-turn * std::cos(angle), std::sin(angle)}};
    if (_fillAmount > 0.5f) {
        painter.SetCuts({firstHalf});
        PaintWhole(painter, rect);
    }
    painter.SetCuts({_fillAmount > 0.5f ? secondHalf : firstHalf, behindHand});
    PaintWhole(painter, rect);
}

} // namespace tide
