#pragma once

#include <optional>
#include <string>

namespace tide {

/// What follows a thing of the world on the screen and keeps off the hero, as the building widget's buttons
/// or his speech, placed in this frame by his figure as he stood before his pose was set, and so drawn on him
/// or a stir away from where it should stand: which one, and how far the two figures lie apart. After each
/// frame.
[[nodiscard]] std::optional<std::string> FindFollowerPlacedByAnotherPose();

} // namespace tide
