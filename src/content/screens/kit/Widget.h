#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

namespace tide::kit {

class Widget;
using Widgets = std::vector<Widget>;

/// The recipe for one node of a screen and all below it. Kit functions make widgets, the methods here refine
/// them in the order written, and `BuildUnder` or `BuildOn` turns the whole into nodes.
///
/// A widget is as large as its content unless told otherwise. Some have named parts, listed in Kit.h.
class Widget {
public:
    using Step = std::function<void(SceneNode&)>;

    /// A bare rectangle.
    explicit Widget(std::string name) : _name(std::move(name)) {}

    SceneNode& BuildUnder(SceneNode& parent) const;
    /// Makes `node` itself the widget, keeping its name: for the root of a template.
    void BuildOn(SceneNode& node) const;

    Widget& Named(std::string name);

    // Size, in reference pixels

    Widget& Size(float width, float height) { return Width(width).Height(height); }
    Widget& Size(float side) { return Size(side, side); }
    Widget& Width(float width);
    Widget& Height(float height);
    Widget& MinWidth(float width);
    Widget& MinHeight(float height);
    Widget& MaxWidth(float width);
    Widget& MaxHeight(float height);
    /// Takes the width, or the height, that its row or column has to spare.
    Widget& Wide();
    Widget& Tall();

    // Place. Each takes the widget out of its parent's row or column.

    /// At an edge or corner of the parent, `margin` further in; a negative margin hangs over the edge.
    Widget& Pin(Vec2 point, Vec2 margin = {});
    /// With its middle at `offset` from a point of the parent.
    Widget& At(Vec2 offset, Vec2 point = anchor::CENTER);
    /// Covers the parent.
    Widget& Fill(Insets margin = {});

    // Looks

    /// Starts switched off.
    Widget& Hidden();
    Widget& Tint(Color color);
    /// Gives it a `CanvasGroup`.
    Widget& Fading(float alpha = 1);
    /// Stops touches from reaching the world, and lets handlers on it hear them.
    Widget& Touchable();
    /// Lets every touch through, whatever is in it.
    Widget& Untouchable();
    /// Takes every touch that comes down on it, and closes off from it what is drawn below: a dim behind a
    /// window or a popup.
    Widget& Backdrop();
    Widget& Clipped();
    /// Draws it over everything of a lower order; the rest of a screen has order 0.
    Widget& Raised(int order);

    /// More children: the next entries of a row or column, or pinned things such as a badge.
    Widget& Add(Widgets children);

    // Wiring

    /// Points `link` at the first `T` in the widget, or in its part of that name. `T` may be `SceneNode`.
    template <class T> Widget& Bind(Ref<T>& link, std::string part = {}) {
        return Edit<T>([&link](T& found) { link = found; }, std::move(part));
    }
    /// As `Bind`, appending to a list.
    template <class T> Widget& Bind(std::vector<Ref<T>>& links, std::string part = {}) {
        return Edit<T>([&links](T& found) { links.emplace_back(found); }, std::move(part));
    }

    /// Finds a `T` as `Bind` does and hands it to `change`. Finding none is a logged error.
    template <class T> Widget& Edit(std::function<void(T&)> change, std::string part = {}) {
        if (part.empty() && !std::is_same_v<T, SceneNode> && !std::is_same_v<T, RectTransform>) {
            part = _mainPart;
        }
        return Do([change = std::move(change), part = std::move(part)](SceneNode& node) {
            if (T* found = Find<T>(node, part)) {
                change(*found);
            } else {
                ReportMissing(node, part, typeid(T));
            }
        });
    }

    /// Adds a component to the widget's node.
    template <class T> Widget& With(std::function<void(T&)> author = {}) {
        return Do([author = std::move(author)](SceneNode& node) {
            T& component = node.AddComponent<T>();
            if (author) {
                author(component);
            }
        });
    }

    /// Listens to the widget's button, or to that of its part of that name.
    Widget& OnClick(Callback<> listener, std::string part = {});

    /// Anything else.
    Widget& Do(Step step);

    /// For the kit: where `Bind`, `Edit` and `Tint` look for a component when no part is named.
    Widget& MainPart(std::string part);
    /// For the kit: fills a node that another widget is building.
    void ApplyTo(SceneNode& node) const;

private:
    template <class T> static T* Find(SceneNode& node, const std::string& part) {
        SceneNode* place = part.empty() ? &node : node.FindDescendant(part);
        if constexpr (std::is_same_v<T, SceneNode>) {
            return place;
        } else {
            return place ? place->GetComponentInChildren<T>(Search::IncludeInactive) : nullptr;
        }
    }
    static void ReportMissing(const SceneNode& node, const std::string& part, const std::type_info& type);

    std::string _name;
    std::string _mainPart;
    std::vector<Step> _steps;
    bool _isHidden = false;
};

/// A widget that belongs to a game component: `describe` gets the new `T`, to bind its links. The node is
/// named after `T`; put `Named` and `Hidden` on the view, not inside it.
///
///     View<Clock>([](Clock& clock) { return Plate({Icon("ui_clock"), Readout().Bind(clock.timeText)}); })
template <class T, class Describe> Widget View(Describe describe) {
    return Widget(ShortNameOf(typeid(T))).Do([describe = std::move(describe)](SceneNode& node) {
        describe(node.AddComponent<T>()).ApplyTo(node);
    });
}

} // namespace tide::kit
