/*
 * Shows a button's sprites and label, and ties listeners and pointer callbacks to a MyButton.
 * Sprites are set directly or by name; a name goes through the pool, and a request counter
 * discards answers that a newer request or a clearing has overtaken. A missing image, icon or text
 * is skipped, but adding a listener or clicking needs a button.
 */
#include "game/ui/buttons/ButtonView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/ui/controls/MyButton.h"

namespace tide {

void ButtonView::Clear() {
    // Outdates any load still pending, so that a late sprite cannot fill the cleared view.
    ++_imageLoadingIndex;
    SetButtonSprite(nullptr);
    SetIconSprite(nullptr);
    SetText({});
    if (const Ref<MyButton> own = GetButton()) {
        own->onClick.Clear();
        SetPointerCallbacks(nullptr, nullptr);
    }
}

void ButtonView::SetButtonSprite(Sprite* sprite) {
    if (buttonImage) {
        buttonImage->SetSprite(sprite);
    }
}

void ButtonView::SetButtonSprite(const std::string& spriteName) {
    Load(spriteName, &ButtonView::SetButtonSprite);
}

void ButtonView::SetIconSprite(Sprite* sprite) {
    if (!icon) {
        return;
    }
    icon->SetSprite(sprite);
    if (text) {
        // Keeps the icon in step with the label: font size 24 gives 24 by 24.
        icon->GetRectTransform().SetSize(Vec2(text->GetFontSize()));
    }
}

void ButtonView::SetIconSprite(const std::string& iconName) {
    Load(iconName, &ButtonView::SetIconSprite);
}

void ButtonView::SetText(const std::string& label) {
    if (text) {
        text->SetText(label);
    }
}

void ButtonView::AddListener(const Callback<>& listener) {
    GetButton()->onClick.Add(listener);
}

void ButtonView::SetInteractable(bool isInteractable) {
    GetButton()->SetInteractable(isInteractable);
}

bool ButtonView::IsInteractable() const {
    const Ref<MyButton> own = GetButton();
    return own && own->IsInteractable();
}

void ButtonView::SetPointerCallbacks(Callback<const PointerEvent&> down, Callback<const PointerEvent&> up) {
    GetButton()->OnPointerDownEvent = std::move(down);
    GetButton()->OnPointerUpEvent = std::move(up);
}

void ButtonView::Click() {
    GetButton()->onClick.Invoke();
}

Ref<MyButton> ButtonView::GetButton() const {
    return button ? button : GetComponent<MyButton>();
}

void ButtonView::Load(const std::string& name, void (ButtonView::*apply)(Sprite*)) {
    if (name.empty()) {
        return;
    }
    // The counter rises before the pool is asked, so even an immediate answer matches. If request
    // 5 starts while 4 is pending, the answer to 4 finds 5 and is dropped.
    const auto onLoaded = [this, apply, request = ++_imageLoadingIndex](Sprite* sprite) {
        if (request == _imageLoadingIndex) {
            (this->*apply)(sprite);
        }
    };
    ObjectsPool::GetSprite(name, {this, onLoaded});
}

} // namespace tide
