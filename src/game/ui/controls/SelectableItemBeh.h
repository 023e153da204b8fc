#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Value.h"
#include "engine/canvas/PointerEvent.h"
#include "game/core/messages/MessageToken.h"

namespace tide {

class MyButton;
class Sprite;
struct ItemWasClicked;

/// A mere identity: the views that share one, or that all have none, form a selection group.
class Tag final : public Asset {};

/// Lets a tap select the `BaseItem` on its node, and deselect the others of its group.
class SelectableItemBeh final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Sprite* selectedBg = nullptr;
    /// The one on this node unless set.
    Ref<MyButton> button;
    Ref<Tag> itemTag;

    Event<SelectableItemBeh&, bool /*isSelected*/> ItemSelected;
    Event<SelectableItemBeh&> LongTap;
    Event<SelectableItemBeh&> PointerDown;
    /// The finger that pressed it is lifted, over it or over anything else, as a popup that opened meanwhile.
    Event<SelectableItemBeh&> PointerUp;

    /// Selects it within its group, as a tap does.
    void OnClick();
    void SetSelected(bool isSelected);
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    /// Locking it also deselects it, and gives no tint.
    void SetInteractable(bool isInteractable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] MyButton& GetButton() const;
    void OnLongTap(bool isComplete);
    [[nodiscard]] bool IsOwnGroup(const ItemWasClicked& click) const;
    void OnItemWasClicked(const ItemWasClicked& click);

    MessageToken _token;
    bool _isSelected = false;
};

} // namespace tide
