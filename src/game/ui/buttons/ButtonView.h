#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tide {

class Image;
class MyButton;
class Sprite;
class Text;
struct PointerEvent;

/// A button whose looks, label and action are given at run time.
class IButtonView {
public:
    virtual ~IButtonView() = default;

    virtual void Clear() = 0;
    virtual void SetButtonSprite(Sprite* sprite) = 0;
    /// By name, a sprite arrives later; an empty name changes nothing.
    virtual void SetButtonSprite(const std::string& spriteName) = 0;
    virtual void SetIconSprite(Sprite* sprite) = 0;
    virtual void SetIconSprite(const std::string& iconName) = 0;
    virtual void SetText(const std::string& label) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void AddListener(const Callback<>& listener) = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
};

/// The button that a `ButtonConfigFacade` dresses. It clears itself whenever it is disabled.
class ButtonView final : public Component, public IButtonView {
public:
    // Each of the three may be left out.
    Ref<Image> buttonImage;
    Ref<Image> icon;
    Ref<Text> text;
    /// The one on this node unless set.
    Ref<MyButton> button;

    void Clear() override;
    void SetButtonSprite(Sprite* sprite) override;
    void SetButtonSprite(const std::string& spriteName) override;
    void SetIconSprite(Sprite* sprite) override;
    void SetIconSprite(const std::string& iconName) override;
    void SetText(const std::string& label) override;
    void SetActive(bool isActive) override { GetNode().SetActive(isActive); }
    void AddListener(const Callback<>& listener) override;
    void SetInteractable(bool isInteractable) override;

    [[nodiscard]] bool IsInteractable() const;
    void SetPointerCallbacks(Callback<const PointerEvent&> down, Callback<const PointerEvent&> up);
    /// Calls the click listeners without a pointer.
    void Click();

private:
    void OnDisable() override { Clear(); }

    [[nodiscard]] Ref<MyButton> GetButton() const;
    void Load(const std::string& name, void (ButtonView::*apply)(Sprite*));

    int _imageLoadingIndex = 0; ///< Of all requests by name, for either image, only the latest counts.
};

} // namespace tide
