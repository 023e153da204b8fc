#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/SceneNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What can be seen of the running game. Nothing here changes it. Points and rectangles are in pixels from the
// top left, as in a screenshot.

namespace tide {

/// A visible text or control. A control carries the text of its first label, which is not listed again.
struct UiItem {
    Ref<SceneNode> node;
    std::string text{};
    Rect rect{};              ///< The part that is not masked or off the screen.
    bool isButton = false;    ///< A tap at its middle would reach it.
    Ref<SceneNode> control{}; ///< The control that it is, or lies on.
};

/// Back to front.
std::vector<UiItem> ListUi();
/// The same without `isButton`, which is what takes the time; `IsInReach` tells it for one item.
std::vector<UiItem> ListShown();
bool IsInReach(const UiItem& item);

/// The item that shows exactly this text, else one that contains it; buttons and the foremost first.
std::optional<UiItem> FindText(std::string_view text);

/// The active nodes that carry a component of that class, in hierarchy order.
std::vector<SceneNode*> FindNodesWith(std::string_view className);

/// The active nodes whose path ends with these whole names, such as "Hud/Bag".
std::vector<SceneNode*> FindNodesAt(std::string_view pathSuffix);

/// Where a finger would touch the node, if it is on the screen.
std::optional<Vec2> FindMiddle(const SceneNode& node);

/// The middle of the first of `FindNodesAt` that is on the screen.
std::optional<Vec2> FindMiddleAt(std::string_view pathSuffix);

/// The names of the open windows' and popups' types.
std::vector<std::string> ListOpenWindows();

/// Between pixels from the top left and the engine's, from the bottom left; either way.
Vec2 FlipY(Vec2 point);

} // namespace tide
