#pragma once

namespace tide {

/// An action of the hero that runs for a while.
class ICanStart {
public:
    virtual ~ICanStart() = default;

    [[nodiscard]] virtual bool CanStart() const = 0;
    [[nodiscard]] virtual bool IsFinished() const = 0;
};

} // namespace tide
