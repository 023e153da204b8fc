/*
 * Shows an item's icon, background and texts, where the background, both texts and even a pending
 * icon may be absent. Icons requested by name arrive through a callback, and `_imageLoadingIndex`
 * tells whether an arriving one is still wanted. The authored background and text colours are
 * remembered before they are first replaced, so that they can be restored later.
 */
#include "game/ui/windows/items/BaseItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/scene/ObjectsPool.h"

namespace tide {

namespace {

constexpr Color SHORT_COLOR{1, 0, 0, 1};
constexpr Color SHORT_EDGE_COLOR = Color::Hex(0x6E0B05);

} // namespace

Sprite* BaseItem::GetSprite() const {
    return image->GetSprite();
}

void BaseItem::SetImage(const std::string& iconName, Callback<Sprite*> done) {
    if (iconName.empty()) {
        return;
    }
    if (iconName == _currIcon) {
        // The picture is already set or on its way, but `SetEmptyImage` may have hidden the
        // background since.
        ActivateBg(true);
        return;
    }
    _currIcon = iconName;
    _isLoading = true;
    // Each request keeps its own number. If A gets 1 and B gets 2, A's late arrival finds 2 and is
    // dropped, while B's is applied.
    const auto apply = [this, request = ++_imageLoadingIndex, done](Sprite* sprite) {
        if (request == _imageLoadingIndex) {
            SetImage(sprite, false);
            done(sprite);
        }
    };
    ObjectsPool::GetSprite(iconName, {this, apply});
}

void BaseItem::SetImage(Sprite* sprite, bool reset) {
    // Setting a sprite directly also outdates a request still loading, which could otherwise
    // replace it later.
    ++_imageLoadingIndex;
    _isLoading = false;
    ActivateBg(true);
    image->SetSprite(sprite);
    if (reset) {
        _currIcon.clear();
    }
}

void BaseItem::SetEmptyImage() {
    // An icon that is still on its way would show the background again.
    if (std::exchange(_isLoading, false)) {
        ++_imageLoadingIndex;
        // Forgetting the name lets the same icon be requested again; if it stayed, `SetImage`
        // would take the icon for present and never load it.
        _currIcon.clear();
    }
    ActivateBg(false);
}

void BaseItem::SetEmpty() {
    SetEmptyImage();
    SetText("");
}

void BaseItem::SetImageColor(Color color) {
    image->SetColor(color);
}

void BaseItem::ActivateBg(bool show) {
    if (bg) {
        bg->GetNode().SetActive(show);
    }
}

void BaseItem::SetBg(Sprite* sprite) {
    if (bg && sprite) {
        GetDefaultBgSprite(); // A view that is drawn before it is created must not lose it.
        bg->SetSprite(sprite);
    }
}

void BaseItem::SetText(std::string_view main, std::string_view second) {
    _textApplied = true;
    if (text) {
        text->SetText(main);
    }
    // Leaving out the second text clears it, as its default is empty.
    SetText2(second);
}

void BaseItem::SetText(std::string_view main, Color mainColor, std::string_view second, Color secondColor) {
    SetText(main, second);
    SetTextColor(mainColor);
    SetText2Color(secondColor);
}

void BaseItem::SetText2(std::string_view second) {
    if (text2) {
        text2->SetText(second);
    }
}

void BaseItem::SetTextColor(Color color) {
    if (text) {
        text->SetColor(color);
    }
}

void BaseItem::ShowTextShort(bool isShort, std::optional<Color> enoughColor) {
    if (!text) {
        return;
    }
    // Only the first call records the authored colours; a later one could read back the red set
    // below.
    if (!_textEdgeColor) {
        _textEdgeColor = text->effects.outlineColor;
        _textAuthoredColor = text->GetColor();
    }
    _isTextShort = isShort;
    text->SetColor(isShort ? SHORT_COLOR : enoughColor.value_or(*_textAuthoredColor));
    text->effects.outlineColor = isShort ? SHORT_EDGE_COLOR : *_textEdgeColor;
}

void BaseItem::SetText2Color(Color color) {
    if (text2) {
        text2->SetColor(color);
    }
}

void BaseItem::OnCreate() {
    // Text set before creation is kept, and only the placeholder is cleared.
    if (text && !_textApplied) {
        text->SetText("");
    }
    GetDefaultBgSprite();
}

void BaseItem::OnEnable() {
    if (!_blockBgAutoUpdate) {
        SetDefaultBg();
    }
    GetNode().SetLocalScale(1);
}

Sprite* BaseItem::GetDefaultBgSprite() {
    // The optional separates "not looked up yet" from a known null, so a missing background is
    // also remembered.
    if (!_defaultBgSprite) {
        _defaultBgSprite = bg ? bg->GetSprite() : nullptr;
    }
    return *_defaultBgSprite;
}

} // namespace tide
