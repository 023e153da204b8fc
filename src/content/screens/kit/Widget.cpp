/*
 * Records a widget as a list of steps and plays them on a node. Most refinements append a step, so
 * where two set the same thing the later one wins; the name, the main part and the hidden flag are
 * kept beside the list. `BuildUnder` adds a switched-off child and hands it to `BuildOn`, which
 * runs the steps, fits the node to its content and switches it on. Children are built the same
 * way, from within a step of their parent.
 */
#include "content/screens/kit/Widget.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"

#include <memory>

namespace tide::kit {

namespace {

// Changes one axis of a copy, so that `Width(280)` followed by `Height(36)` keeps the 280.
Vec2 WithLength(Vec2 size, Axis2D axis, float length) {
    size[axis] = length;
    return size;
}

Widget::Step SetMin(Axis2D axis, float length) {
    return [=](SceneNode& node) {
        auto& element = node.GetOrAddComponent<LayoutElement>();
        element.SetMinSize(WithLength(element.GetMinSize(), axis, length));
    };
}

Widget::Step SetMax(Axis2D axis, float length) {
    return [=](SceneNode& node) {
        auto& element = node.GetOrAddComponent<LayoutElement>();
        element.SetMaxSize(WithLength(element.GetMaxSize(), axis, length));
    };
}

Widget::Step SetFlexible(Axis2D axis, float share) {
    return [=](SceneNode& node) {
        auto& element = node.GetOrAddComponent<LayoutElement>();
        element.SetFlexibleSize(WithLength(element.GetFlexibleSize(), axis, share));
    };
}

// Least and preferred size are both the length and the flexible share is 0, so a layout has no
// reason to stretch it. The rectangle is set too, for a node that no layout sizes.
Widget::Step SetFixed(Axis2D axis, float length) {
    return [=](SceneNode& node) {
        SetMin(axis, length)(node);
        SetFlexible(axis, 0)(node);
        // `SetMin` has just added the element, so there is one to find.
        auto& element = *node.GetComponent<LayoutElement>();
        element.SetPreferredSize(WithLength(element.GetPreferredSize(), axis, length));
        RectTransform::Of(node).SetSize(axis, length);
    };
}

// The flag also tells `FitToContent` that the parent's layout will not size this node.
RectTransform& TakeOutOfLayout(SceneNode& node) {
    node.GetOrAddComponent<LayoutElement>().SetIgnored(true);
    return RectTransform::Of(node);
}

/// Where no layout will size the node, its content does, along the axes that are neither fixed nor stretched.
void FitToContent(SceneNode& node) {
    const auto* element = node.GetComponent<LayoutElement>();
    const bool isLaidOut = node.GetParent() && node.GetParent()->GetComponent<LayoutGroup>() &&
                           !(element && element->IsIgnored());
    const bool hasContent = node.GetComponent<LayoutGroup>() || node.GetComponent<Text>();
    if (isLaidOut || !hasContent) {
        return;
    }
    const RectTransform& rect = RectTransform::Of(node);
    const auto isFree = [&](Axis2D axis) {
        // A preferred size below 0 counts as not set. A badge with `Height(46)` is fixed in
        // height, while its width is free to follow the count.
        const bool isFixed = element && element->GetPreferredSize()[axis] >= 0;
        // Anchors that lie apart mean that the parent stretches the node along this axis, and a
        // fitter would work against that.
        return !isFixed && rect.GetAnchorMin()[axis] == rect.GetAnchorMax()[axis];
    };
    auto& fitter = node.GetOrAddComponent<ContentSizeFitter>();
    fitter.fitsWidth = isFree(HORIZONTAL);
    fitter.fitsHeight = isFree(VERTICAL);
}

} // namespace

// A recipe can be built more than once. Each build makes a new node, and links bound in the recipe
// then point at the latest one.
SceneNode& Widget::BuildUnder(SceneNode& parent) const {
    SceneNode& node = parent.AddChild(_name);
    // Under a live parent, no component may be created before its fields are set.
    node.SetActive(false);
    BuildOn(node);
    return node;
}

void Widget::BuildOn(SceneNode& node) const {
    RectTransform::Of(node);
    ApplyTo(node);
    // Comes after the steps, because it reads the layout element, anchors and content that they
    // leave behind.
    FitToContent(node);
    node.SetActive(!_isHidden);
}

// Runs the steps alone: the name and the hidden flag of this widget have no effect here, and
// fitting is left to the `BuildOn` of the outer widget.
void Widget::ApplyTo(SceneNode& node) const {
    for (const Step& step : _steps) {
        step(node);
    }
}

Widget& Widget::Named(std::string name) {
    _name = std::move(name);
    return *this;
}

Widget& Widget::Width(float width) {
    return Do(SetFixed(HORIZONTAL, width));
}

Widget& Widget::Height(float height) {
    return Do(SetFixed(VERTICAL, height));
}

Widget& Widget::MinWidth(float width) {
    return Do(SetMin(HORIZONTAL, width));
}

Widget& Widget::MinHeight(float height) {
    return Do(SetMin(VERTICAL, height));
}

Widget& Widget::MaxWidth(float width) {
    return Do(SetMax(HORIZONTAL, width));
}

Widget& Widget::MaxHeight(float height) {
    return Do(SetMax(VERTICAL, height));
}

Widget& Widget::Wide() {
    return Do(SetFlexible(HORIZONTAL, 1));
}

Widget& Widget::Tall() {
    return Do(SetFlexible(VERTICAL, 1));
}

Widget& Widget::Pin(Vec2 point, Vec2 margin) {
    // Turns the margin towards the middle of the parent. At the top right, {1, 1}, a margin of
    // {-8, -8} becomes an offset of {8, 8}, which hangs over the corner. A coordinate of exactly
    // 0.5 keeps its sign.
    const Vec2 inward{point.x > 0.5f ? -1 : 1, point.y > 0.5f ? -1 : 1};
    return Do([=](SceneNode& node) { TakeOutOfLayout(node).Pin(point, margin * inward); });
}

Widget& Widget::At(Vec2 offset, Vec2 point) {
    // The offset is not turned inward as in `Pin`, and the pivot is centred last so that it counts
    // to the widget's middle.
    return Do([=](SceneNode& node) { TakeOutOfLayout(node).Pin(point, offset).SetPivot(anchor::CENTER); });
}

Widget& Widget::Fill(Insets margin) {
    return Do([=](SceneNode& node) { TakeOutOfLayout(node).Stretch(margin); });
}

Widget& Widget::Hidden() {
    // Read at the end of `BuildOn`, so a hidden widget is still built in full and its links are
    // bound.
    _isHidden = true;
    return *this;
}

Widget& Widget::Tint(Color color) {
    return Edit<Graphic>([color](Graphic& graphic) { graphic.SetColor(color); });
}

Widget& Widget::Fading(float alpha) {
    return Do([alpha](SceneNode& node) { node.GetOrAddComponent<CanvasGroup>().alpha = alpha; });
}

Widget& Widget::Touchable() {
    // Works on the widget's own node, whatever the main part is, and gives it a bare `Graphic` if
    // it has none.
    return Do([](SceneNode& node) { node.GetOrAddComponent<Graphic>().raycastTarget = true; });
}

Widget& Widget::Untouchable() {
    return Do([](SceneNode& node) { node.GetOrAddComponent<CanvasGroup>().blocksRaycasts = false; });
}

Widget& Widget::Backdrop() {
    return Do([](SceneNode& node) {
        Graphic& graphic = node.GetOrAddComponent<Graphic>();
        graphic.raycastTarget = true;
        graphic.isBackdrop = true;
    });
}

Widget& Widget::Clipped() {
    return With<RectMask>();
}

Widget& Widget::Raised(int order) {
    return With<Canvas>([order](Canvas& canvas) {
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
    });
}

Widget& Widget::Add(Widgets children) {
    // Shared, because a declaration copies each widget once for every level around it.
    return Do([shared = std::make_shared<const Widgets>(std::move(children))](SceneNode& node) {
        // Named parts exist only once this has run, so an `Edit` or `Bind` of a child's part has
        // to come after `Add`.
        for (const Widget& child : *shared) {
            child.BuildUnder(node);
        }
    });
}

Widget& Widget::OnClick(Callback<> listener, std::string part) {
    return Edit<Button>([listener](Button& button) { button.onClick.Add(listener); }, std::move(part));
}

Widget& Widget::Do(Step step) {
    _steps.push_back(std::move(step));
    return *this;
}

Widget& Widget::MainPart(std::string part) {
    // `Edit` reads this when it is called, not when the widget is built, so only calls made
    // afterwards are redirected.
    _mainPart = std::move(part);
    return *this;
}

// The build goes on after the error: the change is skipped, and a link that was to be bound stays
// as it was.
void Widget::ReportMissing(const SceneNode& node, const std::string& part, const std::type_info& type) {
    Log::Error("{} has no {}{}", node.GetPath(), ShortNameOf(type),
               part.empty() ? "" : " in a part named " + part);
}

} // namespace tide::kit
