#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/hero/StatusChange.h"

#include <span>

namespace tide {

class BaseItem;
class HeroStatsBeh;
class IItemInfo;
class Image;
class Text;
class Value;
struct ItemSelectedArgs;

/// A panel that describes an item: its icon, name, description, amount and what it does to the hero.
class ItemDescriptionViewBase : public GameBeh {
public:
    /// Its main text is the name, and its second the description.
    Link<BaseItem> baseItem{this, "baseItem"};
    Link<Text> amountText{this, "amountText"};
    Link<HeroStatsBeh> heroStats{this, "heroStats"};

    /// The icon takes the colour of `image`, if there is one. An empty icon name keeps the icon.
    void Init(const Image* image, const std::string& iconName, std::string_view itemName,
              std::string_view description, int amount, std::span<const models::StatusChange> changeStatuses);
    void ShowChangeInStats(std::span<const models::StatusChange> changeStatuses);
    /// Shows a weapon's range of damage.
    void ApplyItemInfo(const IItemInfo* info);
};

/// Describes whatever item the player selects while it is enabled.
class ItemDescriptionView final : public ItemDescriptionViewBase {
public:
    /// Says what the amount text counts when it shows a construction's limit.
    Link<SceneNode> limitCaption{this, "limitCaption"};
    /// Says that the amount text is the wear left, for an item that wears down.
    Link<SceneNode> wearCaption{this, "wearCaption"};

    /// The icon takes the colour of `image`, if there is one.
    void Describe(const Image* image, const IItemInfo& info);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
};

} // namespace tide
