#pragma once

#include "engine/inject/Container.h"

namespace tide {

class TouchListener;

/// Once the interface is ready, warns of a build that is too old for the game's data and stops the steering.
class VersionChecker final : public Object, public IDisposable {
public:
    explicit VersionChecker(TouchListener& touchListener);
    void Dispose() override;

    void CheckBuildVersion();
    [[nodiscard]] static bool IsVersionOutdated();

private:
    void OnGuiReady();

    TouchListener& _touchListener;
};

} // namespace tide
