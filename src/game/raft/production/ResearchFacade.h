/*
 * Declares the research layer that windows talk to, standing between them and the production
 * controller. Commands and queries are forwarded, while the completion event is raised from a wait
 * that the class runs itself. Through IProgressItem it also presents the current research as a
 * generic timed item, so those overrides take no research argument. Initialize has to run for a
 * research already in progress to be waited on.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/inject/Binding.h"
#include "game/core/ProductionStatus.h"
#include "game/data/models/ModelsFwd.h"
#include "game/raft/production/IProgressItem.h"

#include <memory>
#include <vector>

namespace tide {

class ProductionController;
class UpdateProcessHelper;

/// Research as the windows see it. Announces when the running research can be claimed.
class ResearchFacade : public Object, public IInitializable, public IProgressItem {
public:
    using Recipe = const models::RecipeModel*;
    using Research = const models::ResearchModel*;
    using CompleteHandler = Callback<const Value& /*sender*/, Research>;

    ResearchFacade(ProductionController& controller, const std::vector<Research>& researches,
                   std::shared_ptr<UpdateProcessHelper> update);

    void Initialize() override;

    Event<const Value& /*sender*/, Research> ResearchComplete;
    // UnSubscribeOnComplete must be given the same handler to take it off again.
    void SubscribeOnComplete(const CompleteHandler& handler) { ResearchComplete.Add(handler); }
    void UnSubscribeOnComplete(const CompleteHandler& handler) { ResearchComplete.Remove(handler); }

    ProductionStatus StartResearch(Research research);
    ProductionStatus ClaimCurrentResearch();
    ProductionStatus SkipCurrentResearchForGold();
    void SpeedUpCurrentResearchForAd();
    [[nodiscard]] int GetSkipCurrentResearchForGoldPrice() const;

    [[nodiscard]] const std::vector<Research>& GetModels() const { return _models; }
    [[nodiscard]] bool HaveAvailableResearches() const;
    [[nodiscard]] bool IsResearchAvailable(Research research) const;
    [[nodiscard]] bool IsRecipeAvailable(Recipe recipe) const;
    /// The research that unlocks the recipe, or null.
    [[nodiscard]] Research GetLinkedResearchModel(Recipe recipe) const;
    [[nodiscard]] bool IsLinkedResearchModelVisible(Recipe recipe) const;

    [[nodiscard]] Research GetCurrentResearch() const;
    // Stays true after the time runs out, until the research is claimed.
    [[nodiscard]] bool IsAnyResearchInProgress() const { return GetCurrentResearch() != nullptr; }
    [[nodiscard]] bool IsResearchingNow(Research research) const;
    [[nodiscard]] bool CanClaimResearch() const;
    // Tells whether this very research is the current one and finished; the overload without an
    // argument asks about whichever is current.
    [[nodiscard]] bool CanClaim(Research research) const;
    /// The share still to run: 1 at the start and 0 at the end.
    [[nodiscard]] float GetProgress() const;

    // The current research
    [[nodiscard]] std::string GetIconName() const override;
    [[nodiscard]] bool CanClaim() const override { return CanClaimResearch(); }
    [[nodiscard]] ServerSeconds GetTimeLeft() const override;
    // 0 when there is no current research.
    [[nodiscard]] int GetDuration() const override;

private:
    void StartUpdate();
    void OnTimeUp();

    // Held by reference, as is the model list below, so both must outlive the facade.
    ProductionController& _controller;
    const std::vector<Research>& _models;
    // Its stop event calls back into this object.
    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
