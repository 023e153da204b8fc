#pragma once

#include "engine/inject/PooledFactory.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

/// A pooled item view without data, which its owner draws.
class SimpleItemBeh final : public BaseItem, public Poolable {
public:
    using Factory = PooledFactory<SimpleItemBeh>;

    void OnSpawned() {}
};

} // namespace tide
