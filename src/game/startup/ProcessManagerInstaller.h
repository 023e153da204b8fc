#pragma once

#include "engine/inject/Context.h"

namespace tide {

/// Binds the process manager and the factory of every kind of process.
class ProcessManagerInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace tide
