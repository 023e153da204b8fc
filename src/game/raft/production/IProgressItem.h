#pragma once

#include "game/data/records/RecordsFwd.h"

#include <string>

namespace tide {

/// Something that takes time and is then claimed: a craft or a research.
class IProgressItem {
public:
    virtual ~IProgressItem() = default;

    [[nodiscard]] virtual std::string GetIconName() const = 0;
    [[nodiscard]] virtual bool CanClaim() const = 0;
    [[nodiscard]] virtual ServerSeconds GetTimeLeft() const = 0;
    /// Seconds.
    [[nodiscard]] virtual int GetDuration() const = 0;
};

} // namespace tide
