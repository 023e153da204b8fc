#include "game/ui/building/WinConstructionsStore.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/Container.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/building/ConstructionModeController.h"
#include "game/raft/constructions/ConstructionTabs.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WinBase.h"
#include "game/ui/WndSetup.h"
#include "game/ui/building/ConstructionTooltipManager.h"

namespace tide {

namespace {

constexpr float SETUP_DELAY = 0.1f; ///< Seconds.

using Store = WinConstructionsStore;

void SetAlpha(const Button& button, float alpha) {
    Ref(button.GetComponent<CanvasGroup>())->alpha = alpha;
}

bool IsWidgetOpen() {
    GUIManager* manager = GUIManager::GetInstance();
    const WinBase* widget = manager ? manager->GetConstructionWidget() : nullptr;
    return widget && !widget->IsClosed();
}

} // namespace

void WinConstructionsStore::ShowTab(TabType tab) {
    SetCurrTab(tab);
    const bool showsRecipes = _prevTabType == TabType::Raft;
    SetAlpha(*raftButton, showsRecipes ? 1 : notActivTabAlpha);
    SetAlpha(*inventoryButton, showsRecipes ? notActivTabAlpha : 1);
    showsRecipes ? InstantiateItemsFromRecipes() : InstantiateItemsFromInventory();
    inventoryTooltip->SetActive(!showsRecipes && container->GetChildCount() == 0);
}

void WinConstructionsStore::OnClose() {
    // First, because hiding the widget brings the HUD back and so enables the store again.
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    StopListening();
    tooltipManager->Clear();
    DisposeAndForget(_delayProc);
    _currentBuildRequest = {};
    _buildRequestSender = {};
    _prevTabType = TabType::Raft;
    MessageHub::Publish<ConstructionTabSelected>(this, TabType::None);
}

void WinConstructionsStore::CloseFromInside() {
    OnClose();
    _currentGameMode->SetGameMode(GameMode::MainGamePlay);
}

void WinConstructionsStore::Construct(Container& from) {
    _itemBehFactory = from.Resolve<ConstructionItemBeh::Factory>();
    _inventoryController = from.Resolve<InventoryController>();
    _productionController = from.Resolve<ProductionController>();
    _delay = from.Resolve<Delay::Factory>();
    _currentGameMode = from.Resolve<CurrentGameMode>();
    _wndSetup = from.ResolveShared<WndSetup>();
    // Here, since a battle closes the windows even if the store has never been shown.
    MessageHub::Subscribe<BattleModeChanged>({this, &Store::CloseFromInside},
                                             [](const BattleModeChanged& battle) { return battle.content; });
}

void WinConstructionsStore::OnCreate() {
    raftButton->onClick.Add({this, [this] { ShowTab(TabType::Raft); }});
    inventoryButton->onClick.Add({this, [this] { ShowTab(TabType::Inventory); }});
    closeButton->onClick.Add({this, &Store::OnClose});
}

void WinConstructionsStore::OnEnable() {
    if (_tokens.empty()) {
        Listen();
    }
    DisposeAndForget(_delayProc);
    _delayProc = _delay->Create(SETUP_DELAY, {this, &Store::Setup}, ProcessFlag::Independent);
}

void WinConstructionsStore::OnDisable() {
    // When it only makes way for the widget, the hints are those of the construction just picked.
    if (tooltipManager && !IsWidgetOpen()) {
        tooltipManager->Clear();
    }
    DisposeAndForget(_delayProc);
}

void WinConstructionsStore::Setup() {
    const auto args = _wndSetup->data.AsCopy<ConstructionHudSetupArgs>();
    const Value sender = _wndSetup->sender;
    _wndSetup->Clear();
    if (args && args->setup) {
        ShowModel(sender, args->setup);
    }
    // A request that was refused leaves the store in view.
    if (IsActiveAndEnabled()) {
        ShowTab(args && !args->setup ? args->tabType : _prevTabType);
    }
}

void WinConstructionsStore::ShowModel(const Value& sender, const Value& setup) {
    const auto* recipe = setup.As<const models::RecipeModel>();
    ConstructionItemBeh& entry =
        _itemBehFactory->Create(recipe ? recipe->item.Get() : setup.As<const models::DesignModel>(), recipe);
    entry.Select(sender ? sender : this);
    entry.Dispose();
}

void WinConstructionsStore::SetCurrTab(TabType tab) {
    _prevTabType = tab == TabType::None ? TabType::Raft : tab;
    MessageHub::Publish<ConstructionTabSelected>(this, _prevTabType);
}

void WinConstructionsStore::InstantiateItemsFromRecipes() {
    TransformExtensions::Fill(
        *container, DataEditor::GetRaftRecipes(), [this](const models::RecipeModel* recipe) {
            return _productionController->IsRecipeAvailable(recipe) ? &CreateItemBeh(*recipe) : nullptr;
        });
}

void WinConstructionsStore::InstantiateItemsFromInventory() {
    TransformExtensions::Fill(*container, _inventoryController->GetAllConstructions(),
                              [this](const models::ConstructionModel* model) {
                                  ConstructionItemBeh& entry = _itemBehFactory->Create(model, nullptr);
                                  entry.GetNode().GetOrAddComponent<ObjectId>().SetEnabled(false);
                                  return &entry;
                              });
}

ConstructionItemBeh& WinConstructionsStore::CreateItemBeh(const models::RecipeModel& recipe) {
    ConstructionItemBeh& entry = _itemBehFactory->Create(recipe.item.Get(), &recipe);
    auto& id = entry.GetNode().GetOrAddComponent<ObjectId>();
    id.SetId("Slot_" + recipe.item->assetName);
    id.SetEnabled(true);
    return entry;
}

void WinConstructionsStore::Listen() {
    _tokens = {
        MessageHub::Subscribe<ConstructionObjectPlaced>({this, &Store::SubscribeOnConstructionAccepted}),
        MessageHub::Subscribe<NewConstructionRequestedToBeBuilt>(
            {this, &Store::OnConstructionRequestedToBeBuilt}),
    };
    GlobalEvents::General().GameModeChanged.Add({this, &Store::OnGameModeChanged});
    GlobalEvents::Hero().PlayerDied.Add({this, &Store::OnPlayerDied});
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, &Store::OnHeroHurt});
    GlobalEvents::General().SceneNodeWasPicked.Add({this, &Store::SubscribeOnConstructionAccepted});
}

void WinConstructionsStore::StopListening() {
    MessageHub::Unsubscribe(_tokens);
    MessageHub::Unsubscribe(_acceptedToken);
    GlobalEvents::General().GameModeChanged.Remove({this, &Store::OnGameModeChanged});
    GlobalEvents::Hero().PlayerDied.Remove({this, &Store::OnPlayerDied});
    GlobalEvents::Battle().EnemyDamagedPlayer.Remove({this, &Store::OnHeroHurt});
    GlobalEvents::General().SceneNodeWasPicked.Remove({this, &Store::SubscribeOnConstructionAccepted});
}

void WinConstructionsStore::OnConstructionRequestedToBeBuilt(
    const NewConstructionRequestedToBeBuilt& message) {
    _buildRequestSender = message.sender;
    _currentBuildRequest = message.content;
    // A piece that is not placed leaves the store on the tab it shows: the other tab's pieces would grey out
    // on the raft, and its hint show under this one lit.
    const ConstructionModeController* mode = ConstructionModeController::GetInstance();
    if (mode && !mode->CanPlace(message.content)) {
        return;
    }
    const models::ConstructionModel* model = message.content.constructionModel;
    SetCurrTab(model ? GetTabOf(*model) : TabType::Raft);
}

void WinConstructionsStore::SubscribeOnConstructionAccepted() {
    // Renewed so as to come last, when the construction has been built and its preview is gone.
    MessageHub::Unsubscribe(_acceptedToken);
    _acceptedToken =
        MessageHub::Subscribe<ConstructionWasAccepted>({this, &Store::OnConstructionWasAccepted});
}

void WinConstructionsStore::OnConstructionWasAccepted(const ConstructionWasAccepted& message) {
    const bool buildsOn = message.content.itWasNewConstruction && TryToRequestAnother();
    if (!buildsOn && _buildRequestSender.Is<WindowType>()) {
        CloseFromInside();
    }
}

bool WinConstructionsStore::TryToRequestAnother() {
    const models::RecipeModel* recipe = _currentBuildRequest.recipeModel;
    if (!recipe || _prevTabType != TabType::Raft || !_productionController->IsRecipeAvailable(recipe)) {
        return false;
    }
    // The piece just accepted was paid for and built: a row that cannot go on simply ends, for a word of
    // missing resources then would read as though the build had failed.
    if (!_productionController->IsResourcesEnough(recipe)) {
        return false;
    }
    MessageHub::Publish<NewConstructionRequestedToBeBuilt>(this, _currentBuildRequest);
    return true;
}

void WinConstructionsStore::OnGameModeChanged(GameMode mode) {
    // A tutorial ends the building by the mode alone, which would leave the widget up and the HUD away.
    if (mode == GameMode::MainGamePlay) {
        OnClose();
    }
}

void WinConstructionsStore::OnHeroHurt() {
    // Building frames the raft, and a swimmer bitten off its edge would be eaten out of sight.
    CloseFromInside();
}

void WinConstructionsStore::OnPlayerDied(bool justNow) {
    if (justNow) {
        CloseFromInside();
    }
}

} // namespace tide
