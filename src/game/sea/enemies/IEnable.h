#pragma once

namespace tide {

/// A part of an enemy that the tutorial and the developer's panel can hold back.
class IEnable {
public:
    virtual ~IEnable() = default;
    virtual void Enable(bool enable) = 0;
};

} // namespace tide
