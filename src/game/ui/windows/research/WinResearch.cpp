/*
 * Lists the blueprints still to be researched and passes the selected one to the description and
 * the progress view. Refresh rebuilds everything: it fills the container from the facade's models,
 * sorts the entries and selects one. A selection comes back through the global ItemSelected event,
 * whether it was made here or by a tap, and ends in the progress view's start or progress state.
 * ShowWindow subscribes to the global events and OnDisable unsubscribes, so the two must stay
 * paired.
 */
#include "game/ui/windows/research/WinResearch.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/research/ResearchProgressView.h"

#include <algorithm>

namespace tide {

namespace {

// Higher status values come first: CanClaim (2), Active (1), NotActive (0). Equal ones go by the
// shorter duration, so an active blueprint of 900 seconds precedes inactive ones of 60 and 300.
bool ComesBefore(const BlueprintItemBeh* a, const BlueprintItemBeh* b) {
    if (a->GetStatus() != b->GetStatus()) {
        return a->GetStatus() > b->GetStatus();
    }
    return a->GetResearchModel()->duration < b->GetResearchModel()->duration;
}

} // namespace

bool WinResearch::HasResearchTableOnRaft() const {
    return _gameRaft->GetConstructionsCountBySpecialType(ItemSpecialType::ResearchStation) > 0;
}

// Nothing is subscribed or filled until both checks have passed, so a refused window has no
// handlers of its own to undo.
bool WinResearch::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup) || !HasResearchTableOnRaft()) {
        return false;
    }
    GlobalEvents::Production().NewRecipeReceived.Add({this, &WinResearch::Refresh});
    GlobalEvents::Ui().ItemSelected.Add({this, &WinResearch::OnItemSelected});
    // A set-up that is no recipe gives null here, which makes SelectItem take the first entry.
    Refresh(setup.As<const models::RecipeModel>());
    return true;
}

void WinResearch::HideWindow() {
    TransformExtensions::RemoveChildren(*itemContainer);
    WinBase::HideWindow();
}

void WinResearch::Construct(Container& container) {
    _research = container.Resolve<ResearchFacade>();
    _researchItemBehFactory = container.Resolve<BlueprintItemBeh::Factory>();
    _localizer = container.Resolve<ILocalizationManager>();
    _gameRaft = container.Resolve<GameRaft>();
}

void WinResearch::OnCreate() {
    WinBase::OnCreate();
    progressView->ClaimedResearch.Add({this, &WinResearch::OnClaimResearch});
}

void WinResearch::OnDisable() {
    GlobalEvents::Production().NewRecipeReceived.Remove({this, &WinResearch::Refresh});
    GlobalEvents::Ui().ItemSelected.Remove({this, &WinResearch::OnItemSelected});
    ShowNothingSelected(true);
}

void WinResearch::ShowNothingSelected(bool isNothing) {
    nothingSelected->SetActive(isNothing);
    selectedDetails->SetActive(!isNothing);
}

// The details are hidden before the selection, so OnItemSelected finds them inactive and writes
// the description itself. The subscription must also precede the call in ShowWindow, or the first
// selection would go unheard.
void WinResearch::Refresh(Recipe recipe) {
    ShowNothingSelected(true);
    ShowDefaultDescription();
    ShowBlueprints();
    SelectItem(Sort(), recipe);
}

void WinResearch::ShowBlueprints() {
    auto researches = _research->GetModels();
    // The order of the tests matters: the recipe is checked for null before its item is read.
    // ItemSelected later reads the recipe of a listed research without checking it again.
    std::erase_if(researches, [this](const models::ResearchModel* research) {
        const Recipe recipe = research->recipe;
        return !research->visible || !recipe || !recipe->item || _research->IsRecipeAvailable(recipe);
    });
    TransformExtensions::Fill(
        *itemContainer, researches, [this](const auto* research) -> auto& { return CreateEntry(research); });
    pickHint->SetActive(!researches.empty());
    allResearched->SetActive(researches.empty());
}

BlueprintItemBeh& WinResearch::CreateEntry(const models::ResearchModel* research) {
    BlueprintItemBeh& entry = _researchItemBehFactory->Create(research);
    // Entries are pooled, so a node may already carry an ObjectId and needs the identifier of its
    // new blueprint. An asset named "Saw" gives "Slot_Saw".
    entry.GetNode().GetOrAddComponent<ObjectId>().SetId("Slot_" + entry.GetModel()->assetName);
    return entry;
}

// Returns the entries in the order they now have on screen, so that the first of them is also the
// topmost choice for SelectItem. The stable sort keeps the existing order of entries equal in
// status and duration.
WinResearch::Entries WinResearch::Sort() {
    Entries entries = itemContainer->GetComponentsInChildren<BlueprintItemBeh>();
    std::ranges::stable_sort(entries, ComesBefore);
    for (int place = 0; BlueprintItemBeh * entry : entries) {
        entry->GetNode().SetSiblingIndex(place++);
    }
    return entries;
}

// Without a recipe the first entry matches. A recipe that ShowBlueprints has left out matches
// none, and the window then stays with nothing selected.
void WinResearch::SelectItem(const Entries& items, Recipe recipe) {
    const auto entry = std::ranges::find_if(items, [recipe](const BlueprintItemBeh* item) {
        return !recipe || item->GetResearchModel()->recipe.Get() == recipe;
    });
    if (entry != items.end()) {
        (*entry)->Select();
    }
}

// The event is shared by the whole interface, so selections that carry something other than a
// blueprint are passed over.
void WinResearch::OnItemSelected(const Value&, const ItemSelectedArgs& args) {
    if (auto* entry = args.data.As<BlueprintItemBeh>(); entry && entry->GetResearchModel()) {
        // A hidden description heard nothing of the selection.
        if (!selectedDetails->IsActiveSelf()) {
            ShowNothingSelected(false);
            description->Describe(args.image.Get(), *entry);
        }
        ItemSelected(*entry);
    }
}

void WinResearch::ItemSelected(BlueprintItemBeh& entry) {
    // Written first: showing a finished research claims it, and that rebuilds the list.
    ShowNothingSelected(false);
    researchItemType->SetText(_localizer->GetRecipeName(entry.GetResearchModel()->recipe->type));
    if (entry.IsAvailable()) {
        ShowResearch(entry);
    } else {
        // A blueprint that is not available keeps its description but gets neither the start
        // button nor the bar.
        ShowDefaultDescription();
    }
}

void WinResearch::ShowResearch(BlueprintItemBeh& entry) {
    // Models are compared by address, so the entry of the running research gets the progress state
    // and any other gets the start button.
    if (entry.GetResearchModel() == _research->GetCurrentResearch()) {
        progressView->ShowProgressState();
    } else {
        progressView->ShowResearchState(entry);
    }
}

void WinResearch::ShowDefaultDescription() {
    progressView->HideAll();
}

// Only announces the claim; the list is rebuilt by Refresh when NewRecipeReceived is raised.
void WinResearch::OnClaimResearch(const models::ResearchModel* research) {
    MessageHub::Publish<ResearchClaimed>(this, research);
}

void ResearchWindowInstaller::Install(Container& container) {
    container.Bind<BlueprintItemBeh::Factory>(PoolSettings{entryTemplate.Get(), poolSize});
}

} // namespace tide
