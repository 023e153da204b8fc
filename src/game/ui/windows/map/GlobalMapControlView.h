#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/world/map/GlobalMapZoomListener.h"

namespace tide {

class IslandsController;
class PossibleResourcesView;
class Text;

/// The map's side panel: what the picked island yields, what dying there costs, and when it resets.
class GlobalMapControlView final : public GlobalMapZoomListener {
public:
    Link<Text> header{this, "header"};
    Link<PossibleResourcesView> possibleResourcesView{this, "possibleResourcesView"};
    Link<Text> resetTimer{this, "resetTimer"};
    Link<SceneNode> deathBagOff{this, "deathBagOff"};
    Link<SceneNode> deathBagOn{this, "deathBagOn"};

    void IslandWasSelected(const models::IslandModel& island);
    void LocationWasSelected(const models::LocationConfig& location);

private:
    void Construct(Container& container) override;
    void OnUpdate() override;
    void ZoomedIn(RectTransform& focused) override;
    void StopTimer();

    Ref<IslandsController> _islandsController;
    const models::IslandModel* _islandModel = nullptr; ///< Null unless the timer runs.
    int _lastSetResetTime = -1;
};

} // namespace tide
