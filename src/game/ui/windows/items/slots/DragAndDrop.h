#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tide {

class Canvas;
class CanvasGroup;
class IItem;

/// Lets an item view follow the finger, and puts it back in its slot afterwards. The node needs a
/// `CanvasGroup`, and a size that does not depend on its parent.
class DragHandlerBeh final : public Component,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    void SetActive(bool isActive) { _isActive = isActive; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { ReturnHome(); }

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    Routine WatchHome();
    void ReturnHome();

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneNode> _parent;
    bool _isActive = true;
    bool _isDragging = false;
};

/// Tells of an item view that is released over its node. While disabled it takes no drops.
class DropHandlerBeh final : public Component, public IDropHandler {
public:
    Event<Component& /*sender*/, IItem&> ItemDropped;

    void OnDrop(const PointerEvent& event) override;
};

} // namespace tide
