#pragma once

#include "engine/assets/Assets.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class Sprite;

/// The name, description and icon with which a status or a stat is shown.
class ItemConfig : public Asset {
public:
    // Keys.
    std::string name;
    std::string description;
    Sprite* sprite = nullptr;

    /// In the player's language; `Asset::GetName` is the asset's own name.
    [[nodiscard]] std::string GetLocalizedName() const;
    [[nodiscard]] std::string GetDescription() const;
    [[nodiscard]] Sprite* GetSprite() const { return sprite; }
};

/// A status that explains itself in a tooltip.
class PlayerStatusConfig : public ItemConfig {
public:
    [[nodiscard]] virtual std::string GetInfoText() const;
};

/// Says how each of the hero's stats is shown.
class HeroStatType2ItemConfig final : public Asset {
public:
    struct KeyVal {
        HeroStatType key;
        Ref<ItemConfig> val;
    };

    std::vector<KeyVal> list;

    /// Null for a stat without a row.
    [[nodiscard]] ItemConfig* TryGetValue(HeroStatType type) const;
};

} // namespace tide
