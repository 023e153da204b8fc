#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/assets/Assets.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

/// How an object is searched or broken into: the labels, the time, the hero's pose and the item it takes.
class BreakInConfig final : public Asset {
public:
    enum class Animations : int { None = 0, Chest = 1, Body = 2, Door = 3, Swim = 4 };

    static constexpr const char* NO_ITEM = "-1";

    std::string actionName = "UI/SEARCH";
    std::string inProgressName = "UI/SEARCHING";
    std::string defaultButtonIcon = "magnifier_icon";
    std::string requiredItemId = NO_ITEM;
    float actionDuration = 3; ///< Seconds.
    Animations charAnimation = Animations::None;

    /// The configuration itself, or the default settings for an empty one.
    static const BreakInConfig& OrDefault(const Ref<BreakInConfig>& config);

    /// Null when none is needed.
    [[nodiscard]] const models::ItemModel* GetRequiredItem() const;
    /// The hero's animator parameter.
    [[nodiscard]] AnimatorKey GetCharAnimation() const;
};

} // namespace tide
