#pragma once

#include "engine/inject/Context.h"

namespace tide {

/// Binds the localisation service, which needs no profile.
class GlobalInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace tide
