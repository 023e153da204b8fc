#pragma once

#include "game/services/analytics/AnalyticsProviders.h"

namespace tide {

class AverageFpsCounter;

/// Keeps the description of the player that travels with analytics events: day, statuses, settings, raft,
/// belongings and knowledge. A group whose service does not exist yet is left out.
class AnalyticsUserPropertiesProcessor final : public Object, public IAnalyticsUserPropertiesStorage {
public:
    void Init();

    void SetUserProperty(const std::string& name, const AnalyticsValue& value);
    void CollectAll();
    void CollectRaft();
    void CollectItems();
    void CollectResearches();
    void CollectRecipes();

private:
    void Begin();
    void CreateFpsCounter();
    void FollowDayAndStatuses();
    void FollowSettings();

    void SetUserPropertyInternal(const std::string& name, const AnalyticsValue& value);
    void SetUserProperties(std::initializer_list<AnalyticsValues> groups);
    [[nodiscard]] AnalyticsValues DescribeRaft() const;

    Ref<AverageFpsCounter> _fpsCounter;
    MessageToken _injectHelperInstantiatedToken;
};

} // namespace tide
