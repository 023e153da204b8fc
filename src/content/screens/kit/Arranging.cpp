/*
 * Builds the kit's canvases, rows, columns, stacks, grids and scroll areas. The functions only
 * describe widgets; the work on nodes is in callbacks that run when a widget is built. Rows and
 * columns share `Line`, and stacks take their padding, alignment and stretching from the same
 * `Apply`. Lists and strips share `ScrollWell`, which puts padded content in a clipped viewport
 * and lays a track over it, while `ScrollArea` uses the bare viewport.
 */
#include "content/screens/kit/Kit.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/controls/ScrollLayout.h"
#include "engine/canvas/controls/ScrollView.h"

namespace tide::kit {

namespace {

// Lies outside the viewport, so clipped content stops short of the well's edge.
constexpr float SCROLL_RIM = 8;
// Lies inside the viewport, so it scrolls along with the content.
constexpr float SCROLL_PADDING = 8;
constexpr float SCROLL_TRACK_WIDTH = 8;
constexpr float SCROLL_TRACK_INSET = 12;

// Sets only what linear and stack layouts have in common. The gap is left to `Line`, so a `Stack`
// ignores `flow.gap`.
template <class Group> void Apply(const Flow& flow, Group& group) {
    group.padding = flow.padding;
    group.alignment = flow.align;
    group.stretchesChildren = flow.stretch;
}

Widget Line(std::string name, Axis2D direction, const Flow& flow) {
    // Captures copies, because the callback runs at build time, when the caller's `flow` may be
    // gone.
    return Widget(std::move(name)).Do([=](SceneNode& node) {
        auto& layout = node.AddComponent<LinearLayout>(direction);
        layout.spacing = flow.gap;
        Apply(flow, layout);
    });
}

Widget Viewport(Widget content, bool horizontal, bool vertical) {
    return Widget("Viewport")
        .Touchable()
        .Clipped()
        .Add({std::move(content)})
        .With<ScrollView>([=](ScrollView& view) {
            // The content has to be added before this runs, as it is found by its place as the
            // first child.
            view.content = RectTransform::Of(view.GetNode().GetChild(0));
            view.horizontal = horizontal;
            view.vertical = vertical;
        });
}

Widget ScrollTrack(Axis2D axis) {
    return Widget("Track")
        .Fill()
        .Add({Art("ui_pill", palette::WOOD).Named("Thumb").Fill()})
        .Do([axis](SceneNode& node) {
            constexpr float END_MARGIN = 20;
            auto& rect = RectTransform::Of(node);
            if (axis == VERTICAL) {
                rect.SetAnchors(anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT)
                    .SetAnchoredPosition({-SCROLL_TRACK_INSET, 0});
                // The anchors span the parent's whole height, so a negative size shortens the
                // track: in a well 700 high it is 660, with 20 free at each end.
                rect.SetSizeDelta({SCROLL_TRACK_WIDTH, -2 * END_MARGIN});
            } else {
                rect.SetAnchors(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT)
                    .SetAnchoredPosition({0, SCROLL_TRACK_INSET});
                rect.SetSizeDelta({-2 * END_MARGIN, SCROLL_TRACK_WIDTH});
            }
            // The track finds its scroll view through their shared parent, so the viewport must be
            // added before the track. Inactive nodes are searched too, or a list built inside a
            // hidden window would get no thumb.
            node.GetParent()->GetComponentInChildren<ScrollView>(Search::IncludeInactive)->thumb =
                RectTransform::Of(node.GetChild(0));
        });
}

Widget ScrollWell(Axis2D axis, Widget content) {
    // The side with the track gets 8 more, so that content does not run under the thumb. In a
    // vertical well 400 wide, the rims leave a viewport of 384, and paddings of 8 and 16 leave 360
    // for the content.
    Insets padding(SCROLL_PADDING);
    (axis == VERTICAL ? padding.right : padding.bottom) += SCROLL_TRACK_WIDTH;
    const Widget padded = Stack({.padding = padding, .stretch = true}, {std::move(content)});
    const Widget viewport = Viewport(padded, axis == HORIZONTAL, axis == VERTICAL).With<ScrollLayout>();
    return Backed("ui_well", Stack({.padding = SCROLL_RIM, .stretch = true}, {viewport, ScrollTrack(axis)}));
}

} // namespace

Widget ScreenCanvas(int order, Widgets children) {
    return Widget("Canvas")
        .With<Canvas>([order](Canvas& canvas) { canvas.sortingOrder = order; })
        .Add(std::move(children));
}

Widget WorldCanvas(float pixelsPerMetre, Widgets children) {
    const auto standInScene = [pixelsPerMetre](Canvas& canvas) {
        // Layout goes on in pixels and the scale turns them into metres: at 100 pixels per metre,
        // a widget 250 wide measures 2.5 metres. The ratio must not be zero.
        canvas.space = CanvasSpace::World;
        canvas.GetNode().SetLocalScale(1 / pixelsPerMetre);
    };
    return Widget("Canvas").With<Canvas>(standInScene).Add(std::move(children));
}

Widget Layer(std::string name, Widgets children) {
    return Widget(std::move(name)).Fill().Add(std::move(children));
}

Widget Row(Widgets children) {
    return Row({}, std::move(children));
}

Widget Row(const Flow& flow, Widgets children) {
    return Line("Row", HORIZONTAL, flow).Add(std::move(children));
}

Widget Column(Widgets children) {
    return Column({}, std::move(children));
}

Widget Column(const Flow& flow, Widgets children) {
    return Line("Column", VERTICAL, flow).Add(std::move(children));
}

Widget Stack(Widgets children) {
    return Stack({}, std::move(children));
}

Widget Stack(const Flow& flow, Widgets children) {
    return Widget("Stack")
        .With<StackLayout>([flow](StackLayout& layout) { Apply(flow, layout); })
        .Add(std::move(children));
}

Widget Grid(const Cells& cells, Widgets children) {
    const auto author = [cells](GridLayout& grid) {
        grid.columns = cells.columns;
        grid.cellSize = cells.size;
        grid.spacing = Vec2(cells.gap);
        grid.alignment = anchor::TOP;
    };
    return Widget("Grid").With<GridLayout>(author).Add(std::move(children));
}

Widget Spacer() {
    return Widget("Spacer").Size(0).Do([](SceneNode& node) {
        // Reads the parent's direction at build time, so a spacer needs a parent by then. It grows
        // downwards in a column and sideways under any other parent.
        const auto* line = node.GetParent()->GetComponent<LinearLayout>();
        const bool isInColumn = line && line->GetDirection() == VERTICAL;
        node.GetComponent<LayoutElement>()->SetFlexibleSize(isInColumn ? Vec2(0, 1) : Vec2(1, 0));
    });
}

Widget Divider() {
    return Art("ui_pill", palette::SAND_WET).Named("Divider").Size(0, 5).Wide();
}

// The limit covers the whole well with its rims: at 760, the viewport shows at most 744 of the
// content.
Widget ScrollList(float maxHeight, Widget content) {
    return ScrollWell(VERTICAL, std::move(content)).Named("List").MaxHeight(maxHeight);
}

Widget ScrollStrip(float maxWidth, Widget content) {
    return ScrollWell(HORIZONTAL, std::move(content)).Named("Strip").MaxWidth(maxWidth);
}

// Scrolls both ways, without a well, a thumb or a `ScrollLayout`, and stops at the content's edges
// instead of stretching past them.
Widget ScrollArea(Widget content) {
    return Viewport(std::move(content), true, true).Fill().Edit<ScrollView>([](ScrollView& view) {
        view.isElastic = false;
    });
}

} // namespace tide::kit
