#pragma once

#include "engine/base/Callback.h"
#include "game/data/models/ModelsFwd.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "platform/analytics/AnalyticsValues.h"

#include <memory>
#include <span>

namespace tide {

class AnalyticsUserPropertiesProcessor;
class GameConstruction;
class Value;

/// Turns what happens in the game into named analytics events, and keeps the user's properties current. The
/// names of the events and their parameters, and the order of those, are what the services know: do not
/// change them.
class AnalyticsDataProcessor final : public Object {
public:
    using Send = Callback<const std::string& /*name*/, const AnalyticsValues& /*parameters*/>;

    /// Listens for the rest of the run.
    AnalyticsDataProcessor(AnalyticsUserPropertiesProcessor& collector, Send sendEventDelegate);

private:
    /// Calls `handle` with the content of every `Message`.
    template <class Message, class Handle> void Follow(Handle handle);
    void SendEvent(const std::string& name, const AnalyticsValues& parameters = {}) const;

    void FollowAdvertisements();
    void FollowCombat();
    void FollowProduction();
    void FollowBelongings();
    void FollowRaft();
    void FollowTravel();
    void FollowStory();
    void FollowInterface();

    void OnAdStarted(const Value& customData);
    void OnCraftStarted(const models::RecipeModel* recipe);
    void OnItemUsed(const models::ItemModel* item);
    void OnCollectorActivated(std::span<const models::Ingredient> ingredients) const;

    AnalyticsUserPropertiesProcessor& _userPropertiesCollector;
    Send _sendEventDelegate;
    RewardedAdPlacement _lastRewardedAdPlacement = RewardedAdPlacement::PocketSlot;
};

} // namespace tide
