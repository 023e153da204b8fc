#pragma once

#include "engine/canvas/Layout.h"

namespace tide {

/// Beside a `ScrollView`: asks for the size of the content but can do with less where it scrolls, and keeps
/// the content at its preferred length there and as broad as the view elsewhere. The list starts at its top
/// left.
class ScrollLayout final : public LayoutGroup {
public:
    [[nodiscard]] SizeWish Measure(Axis2D axis) const override;
    void Arrange(Axis2D axis) override;

private:
    [[nodiscard]] bool Scrolls(Axis2D axis) const;
};

} // namespace tide
