#pragma once

#include "game/ui/windows/islands/RandomIslandEntryView.h"

namespace tide {

class IslandsController;

/// Lists the random islands on offer, and starts the trip to the one that is picked.
class TabRandomIslands final : public Component {
public:
    Link<SceneNode> container{this, "container"};
    /// Explains the levels of difficulty.
    Link<SceneNode> difficulitiPopup{this, "difficulitiPopup"};
    Link<SceneNode> noIslandsGroup{this, "noIslandsGroup"};

private:
    using Offer = RandomIslandEntryView::Offer;

    void Construct(Container& services) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowItems();
    void OnNewRandomIslandAppeared(const Offer& offer);
    /// Null for an offer that has run out.
    RandomIslandEntryView* ItemFactoryWrapper(const Offer& offer);
    void OnDifficultyButtonClicked() { difficulitiPopup->SetActive(true); }
    void OnToIslandButtonClicked(RandomIslandEntryView& entry, bool isFree);
    void UpdateNoIslandsGroup(bool show) { noIslandsGroup->SetActive(show); }

    records::VisitedIslands* _visitedIslands = nullptr;
    Ref<RandomIslandEntryView::Factory> _itemsFactory;
    Ref<IslandsController> _islandsController;
};

} // namespace tide
