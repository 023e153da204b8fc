/*
 * Collects nodes whose layout has gone stale and settles them in the engine's layout phase, or at
 * once through RebuildNow. A mark climbs to the topmost node whose size no parent group decides,
 * and that root is queued. A rebuild walks down from the root twice, widths first and then
 * heights. On the way, groups and fitters ask Layout::Measure what the contents want, then set the
 * rectangles.
 */
#include "engine/canvas/Layout.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <utility>

namespace tide {

namespace {

/// Handlers of `onResized` may mark more; what is still marked after this many rounds waits a frame.
constexpr int MAX_ROUNDS_PER_FLUSH = 4;

struct LayoutQueue : Object {
    LayoutQueue() {
        Engine::AddToPhase(FramePhase::Layout, {this, [] { Layout::Flush(); }});
    }

    std::vector<Ref<SceneNode>> roots;
    Ref<SceneNode> rebuilding;
};

RunLocal<LayoutQueue> queue;

template <class T> T* FindEnabled(const SceneNode& node) {
    T* component = node.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsIgnored(const SceneNode& node) {
    const auto* element = FindEnabled<LayoutElement>(node);
    return element && element->IsIgnored();
}

bool IsPlacedByParent(const SceneNode& node) {
    return node.GetParent() && FindEnabled<LayoutGroup>(*node.GetParent()) && !IsIgnored(node);
}

// Climbs as long as a parent group places the node, since its size then depends on that group:
// from a label in a row in a column, it goes on at least to the column. An ignored node is its own
// root.
SceneNode& FindLayoutRoot(SceneNode& node) {
    return IsPlacedByParent(node) ? FindLayoutRoot(*node.GetParent()) : node;
}

// Works from parent to child: a node's length must be final before its group shares it out. A
// fitter on a node that a group places is passed over, as the group has already set that length.
void Settle(SceneNode& node, Axis2D axis) {
    auto* fitter = FindEnabled<ContentSizeFitter>(node);
    if (fitter && !IsPlacedByParent(node)) {
        fitter->Fit(axis);
    }
    if (auto* group = FindEnabled<LayoutGroup>(node)) {
        group->Arrange(axis);
    }
    for (int index = 0; index < node.GetChildCount(); ++index) {
        if (SceneNode& child = node.GetChild(index); child.IsActiveSelf()) {
            Settle(child, axis);
        }
    }
}

// Widths go first because a graphic's preferred height and a grid's column count depend on them.
// The previous root is put back afterwards, so a rebuild started inside another leaves the outer
// one noted as running.
void Rebuild(SceneNode& root) {
    const Ref<SceneNode> outer = std::exchange(queue->rebuilding, root);
    Settle(root, HORIZONTAL);
    Settle(root, VERTICAL);
    queue->rebuilding = outer;
}

bool IsBelowAnother(const SceneNode& root, const std::vector<Ref<SceneNode>>& roots) {
    return std::ranges::any_of(
        roots, [&](const Ref<SceneNode>& other) { return other && other != &root && root.IsWithin(*other); });
}

bool TakesRoom(const SizeWish& wish) {
    return wish.preferred > 0 || wish.flexible > 0;
}

// Asks the group first, then the graphic, and falls back on the requested size. A graphic's wish
// has no minimum, so it may be squeezed; a requested size is its own minimum.
SizeWish MeasureContent(const RectTransform& rect, Axis2D axis) {
    if (const auto* group = FindEnabled<LayoutGroup>(rect.GetNode())) {
        return group->Measure(axis);
    }
    if (const auto* graphic = FindEnabled<Graphic>(rect.GetNode())) {
        const float length =
            axis == HORIZONTAL ? graphic->GetPreferredWidth() : graphic->GetPreferredHeight();
        if (length >= 0) {
            return {.preferred = length};
        }
    }
    return {.min = rect.GetRequestedSize()[axis], .preferred = rect.GetRequestedSize()[axis]};
}

} // namespace

void Layout::MarkDirty(SceneNode& node) {
    if (!node.IsActiveInHierarchy() || Engine::IsQuitting()) {
        return; // Whatever is activated later marks itself then.
    }
    SceneNode& root = FindLayoutRoot(node);
    const bool laysOut = FindEnabled<LayoutGroup>(root) || FindEnabled<ContentSizeFitter>(root);
    if (laysOut && std::ranges::find(queue->roots, Ref(root)) == queue->roots.end()) {
        queue->roots.emplace_back(root);
    }
}

// A rebuild resizes nodes below its root itself, and marking those would queue the same work
// again. A node outside that root is still marked.
void Layout::NoteResized(SceneNode& node) {
    const LayoutQueue* work = queue.Peek();
    if (!work || !work->rebuilding || !node.IsWithin(*work->rebuilding)) {
        MarkDirty(node);
    }
}

void Layout::RebuildNow(SceneNode& node) {
    Rebuild(FindLayoutRoot(node));
}

void Layout::Flush() {
    for (int round = 0; round < MAX_ROUNDS_PER_FLUSH && !queue->roots.empty(); ++round) {
        // Taking the list out first lets marks made during the rebuilds gather in a fresh one for
        // the next round. A root below another in the list is skipped, as the walk from the upper
        // one covers it.
        const std::vector<Ref<SceneNode>> roots = std::exchange(queue->roots, {});
        for (const Ref<SceneNode>& root : roots) {
            if (root && root->IsActiveInHierarchy() && !IsBelowAnother(*root, roots)) {
                RebuildNow(*root);
            }
        }
    }
}

SizeWish Layout::Measure(const RectTransform& rect, Axis2D axis) {
    const SizeWish wish = MeasureContent(rect, axis);
    const auto* element = FindEnabled<LayoutElement>(rect.GetNode());
    return element ? element->Override(wish, axis) : wish;
}

LayoutElement& LayoutElement::SetIgnored(bool isIgnored) {
    _isIgnored = isIgnored;
    // The mark goes to the parent because a node that is now ignored counts as its own root, and
    // the group that must close the gap would not hear of it.
    if (SceneNode* parent = GetNode().GetParent()) {
        Layout::MarkDirty(*parent);
    }
    return *this;
}

// A negative own value lets the wish stand. With a preferred 100, a wished minimum 90 and an own
// maximum 80, minimum and preferred both become 80; an own minimum of 120 beats that cap and lifts
// both to 120.
SizeWish LayoutElement::Override(SizeWish wish, Axis2D axis) const {
    const auto chosen = [axis](Vec2 own, float otherwise) { return own[axis] >= 0 ? own[axis] : otherwise; };
    const float wanted = chosen(_preferred, wish.preferred);
    const float capped = std::min(wanted, chosen(_max, wanted));
    const float min = chosen(_min, std::min(wish.min, capped));
    return {min, std::max(min, capped), chosen(_flexible, wish.flexible)};
}

LayoutElement& LayoutElement::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) {
        MarkLayoutDirty();
    }
    return *this;
}

void ContentSizeFitter::Fit(Axis2D axis) {
    if (axis == HORIZONTAL ? fitsWidth : fitsHeight) {
        GetRectTransform().Resize(axis, Layout::Measure(GetRectTransform(), axis).preferred);
    }
}

void ShrinkToFit::OnEnable() {
    _parent = GetRectTransform().GetParentRect();
    GetRectTransform().onResized.AddUnique({this, &ShrinkToFit::Fit});
    if (_parent) {
        _parent->onResized.AddUnique({this, &ShrinkToFit::Fit});
    }
    Fit();
}

void ShrinkToFit::OnDisable() {
    GetRectTransform().onResized.Remove({this, &ShrinkToFit::Fit});
    if (_parent) {
        _parent->onResized.Remove({this, &ShrinkToFit::Fit});
    }
}

void ShrinkToFit::Fit() {
    const RectTransform* parent = GetRectTransform().GetParentRect();
    if (!parent) {
        return;
    }
    const Vec2 room = glm::max(parent->GetSize() - margin.GetTotal(), Vec2(0));
    const Vec2 size = glm::max(GetRectTransform().GetSize(), Vec2(1));
    // The 1 keeps it from growing. In a room of 200 by 100, a node 400 by 100 gets 0.5.
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    // From the middle of the parent to the middle of the room, y upward.
    const Vec2 middle{(margin.left - margin.right) / 2, (margin.bottom - margin.top) / 2};
    GetRectTransform().Pin(anchor::CENTER, middle);
    if (GetNode().GetLocalScale() != Vec3(scale)) {
        GetNode().SetLocalScale(scale);
    }
}

std::vector<RectTransform*> LayoutGroup::GetItems() const {
    std::vector<RectTransform*> items;
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        const SceneNode& child = GetNode().GetChild(index);
        auto* rect = child.GetComponent<RectTransform>();
        if (rect && child.IsActiveSelf() && !IsIgnored(child)) {
            items.push_back(rect);
        }
    }
    return items;
}

float LayoutGroup::GetRoom(Axis2D axis) const {
    return std::max(0.f, GetRectTransform().GetSize()[axis] - padding.GetTotal()[axis]);
}

float LayoutGroup::GetAlignedStart(Axis2D axis, float length) const {
    // Negative when the content is longer than the room, so it then spills over by the alignment:
    // at 0.5, equally on both sides.
    const float spare = GetRoom(axis) - length;
    return axis == HORIZONTAL ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

SizeWish LayoutGroup::MeasureAbreast(Axis2D axis) const {
    SizeWish most;
    for (const RectTransform* item : GetItems()) {
        const SizeWish wish = Layout::Measure(*item, axis);
        most = {std::max(most.min, wish.min), std::max(most.preferred, wish.preferred),
                std::max(most.flexible, wish.flexible)};
    }
    const float frame = padding.GetTotal()[axis];
    return {most.min + frame, most.preferred + frame, most.flexible};
}

void LayoutGroup::ArrangeAbreast(Axis2D axis, bool stretches) {
    const float room = GetRoom(axis);
    for (RectTransform* item : GetItems()) {
        const SizeWish wish = Layout::Measure(*item, axis);
        const bool fills = stretches || wish.flexible > 0;
        // In a room of 100, a preferred 150 is cut to 100, but a minimum of 120 holds and
        // overflows.
        const float length = std::max(wish.min, fills ? room : std::min(room, wish.preferred));
        item->Place(axis, GetAlignedStart(axis, length), length);
    }
}

SizeWish LinearLayout::Measure(Axis2D axis) const {
    if (axis != _direction) {
        return MeasureAbreast(axis);
    }
    SizeWish total;
    float gaps = 0;
    for (const RectTransform* item : GetItems()) {
        const SizeWish wish = Layout::Measure(*item, axis);
        // A gap is counted only between items that take room: lengths 40, 0 and 60 with spacing 10
        // make 110.
        gaps += TakesRoom(wish) && TakesRoom(total) ? spacing : 0;
        total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    }
    const float frame = padding.GetTotal()[axis] + gaps;
    return {total.min + frame, total.preferred + frame, total.flexible};
}

void LinearLayout::Arrange(Axis2D axis) {
    if (axis != _direction) {
        ArrangeAbreast(axis, stretchesChildren);
        return;
    }
    const SizeWish total = Measure(axis);
    const float size = GetRectTransform().GetSize()[axis];
    // How far the size lies from minimum to preferred: 150 between 100 and 200 gives 0.5, so an
    // item wishing for 20 to 60 gets 40. Beyond the preferred total, flexible items share the
    // spare by weight.
    const float fullness = InverseLerp(total.min, total.preferred, size);
    const float spare = total.flexible > 0 ? std::max(0.f, size - total.preferred) : 0;
    const float used = Lerp(total.min, total.preferred, fullness) + spare;

    float start = GetAlignedStart(axis, used - padding.GetTotal()[axis]);
    for (RectTransform* item : GetItems()) {
        const SizeWish wish = Layout::Measure(*item, axis);
        const float share = spare > 0 ? spare * wish.flexible / total.flexible : 0;
        const float length = Lerp(wish.min, wish.preferred, fullness) + share;
        item->Place(axis, start, length);
        start += TakesRoom(wish) ? length + spacing : 0;
    }
}

SizeWish GridLayout::Measure(Axis2D axis) const {
    const int count = static_cast<int>(GetItems().size());
    const float frame = padding.GetTotal()[axis];
    // The width will decide the number of columns, so this asks for one cell at least and a share
    // of any spare.
    if (axis == HORIZONTAL && columns == 0) {
        return {.min = cellSize.x + frame, .preferred = cellSize.x + frame, .flexible = 1};
    }
    const float length = GetLength(axis, count) + frame;
    return {.min = length, .preferred = length};
}

void GridLayout::Arrange(Axis2D axis) {
    const std::vector<RectTransform*> items = GetItems();
    const int perRow = CountColumns();
    const float origin = GetAlignedStart(axis, GetLength(axis, static_cast<int>(items.size())));
    for (int index = 0; RectTransform * item : items) {
        const int cell = axis == HORIZONTAL ? index % perRow : index / perRow;
        item->Place(axis, origin + static_cast<float>(cell) * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

// One more spacing on the room pairs each column with a gap: room 320, cells of 100 and spacing 10
// give 330 / 110 = 3. The slack keeps a rounding error from making it 2, and at least 1 is
// returned because callers divide by it.
int GridLayout::CountColumns() const {
    constexpr float ROUNDING_SLACK = 0.01f;
    const float fitting = (GetRoom(HORIZONTAL) + spacing.x + ROUNDING_SLACK) / (cellSize.x + spacing.x);
    return columns > 0 ? columns : std::max(1, FloorToInt(fitting));
}

// Across, a full row counts even if there are fewer items, so a short row starts where a full one
// would. Down, 7 items in rows of 3 make 3 cells; no items would give minus one spacing, hence the
// 0.
float GridLayout::GetLength(Axis2D axis, int itemCount) const {
    const int perRow = CountColumns();
    const int cells = axis == HORIZONTAL ? perRow : CeilToInt(static_cast<double>(itemCount) / perRow);
    return std::max(0.f, static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis]);
}

} // namespace tide
