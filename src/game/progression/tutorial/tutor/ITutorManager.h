#pragma once

#include "engine/base/Disposable.h"
#include "engine/inject/Binding.h"

namespace tide {

/// A scene's tutor, which its container starts and ends.
class ITutorManager : public IInitializable, public IDisposable {};

/// The islands' tutor, which has nothing to say.
class DummyTutorManager final : public Object, public ITutorManager {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace tide
