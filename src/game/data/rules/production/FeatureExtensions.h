#pragma once

#include "game/data/models/items/Ingredient.h"
#include "game/data/records/ConstructionFeatures.h"

#include <vector>

namespace tide {

/// Keeps a storage at the size of its construction.
class ExternalStorageExtension {
public:
    [[nodiscard]] static std::shared_ptr<records::ExternalStorage> Create(std::uint32_t constructionId);
    static void ValidateInventorySlots(records::ExternalStorage& storage, int slotsCount);
};

/// Gives a rain catcher its places for bottles.
class RainCatcherExtension {
public:
    [[nodiscard]] static std::shared_ptr<records::RainCatcher> Create(std::uint32_t constructionId);
    /// Adds slots, and never removes one.
    static void ValidateRainCatcherSlots(records::RainCatcher& rainCatcher, int slotsCount);
    /// Empties the catcher and says what its bottles held.
    static std::vector<models::Ingredient> TakeAll(records::RainCatcher& rainCatcher);
};

/// Fills a bottle that stands in a rain catcher.
class RainCatcherSlotExtension {
public:
    [[nodiscard]] static std::shared_ptr<records::RainCatcherSlot> Create();

    /// Moves the bottle in and starts collecting.
    static void StartProduction(records::RainCatcherSlot& slot, records::ItemSlot& bottleSlot);
    /// Moves the bottle in and fills it.
    static void FillImmediate(records::RainCatcherSlot& slot, records::ItemSlot& bottleSlot);
    /// Adds the rain since the last update. True when the bottle gained water.
    static bool UpdateSlot(records::RainCatcherSlot& slot);
};

/// Records the upgrades bought for a harpoon.
class ConstructionHarpoonExtension {
public:
    [[nodiscard]] static std::shared_ptr<records::ConstructionHarpoon> Create(std::uint32_t constructionId);
    static void AddUpgrade(records::ConstructionHarpoon& harpoon, const models::HarpoonUpgrade* upgrade);
};

} // namespace tide
