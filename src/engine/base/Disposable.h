#pragma once

namespace tide {

/// Something whose work can be ended ahead of its destruction: a service, a process, a pooled view.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace tide
