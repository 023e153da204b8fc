#pragma once

#include "engine/base/Value.h"
#include "game/core/messages/MessageToken.h"

namespace tide {

/// Keeps the latest `WndSetUp` message for a window that was closed when it came.
class WndSetup final : public Object {
public:
    WndSetup();
    ~WndSetup() override;

    Value sender;
    Value data; ///< A `ConstructionHudSetupArgs`.

    void Clear();

private:
    MessageToken _token;
};

} // namespace tide
