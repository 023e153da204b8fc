#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tide {

/// A component that explains itself in a bubble when its node, or one below it, is touched.
class ITooltipInfo {
public:
    virtual ~ITooltipInfo() = default;
    [[nodiscard]] virtual std::string GetText() const = 0;
};

/// A tooltip that never changes.
class CustomTooltip final : public Component, public ITooltipInfo {
public:
    std::string text; ///< A key.

    [[nodiscard]] std::string GetText() const override;
};

} // namespace tide
