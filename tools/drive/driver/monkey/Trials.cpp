#include "drive/driver/monkey/Trials.h"

#include "drive/driver/Driver.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Census.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Context.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/Flags.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Hero.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/input/InputProviders.h"
#include "game/player/input/PressButtonHandler.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/fishing/Bobber.h"
#include "game/sea/fishing/FishingManager.h"
#include "game/startup/WinSplash.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WindowButtons.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/actions/FishingButtonBeh.h"
#include "game/ui/hud/actions/LootButtons.h"
#include "game/ui/hud/actions/PocketButtons.h"
#include "game/ui/windows/containers/WinVendingMachine.h"
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"
#include "game/ui/windows/items/slots/EquipSlotBeh.h"
#include "game/ui/windows/items/slots/ItemBeh.h"
#include "game/ui/windows/research/BlueprintItemBeh.h"
#include "game/ui/windows/research/ResearchProgressView.h"
#include "game/ui/windows/shop/ShopLot.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"
#include "game/ui/windows/workbench/WorkstationCraftingPrecessesItemSlot.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace tide {

namespace {

constexpr float ARMS_LENGTH = 1.2f;
constexpr int STEPS_BACK = 2;
constexpr double WALK_AND_USE_SECONDS = 8;
constexpr double HAND_BUTTON_SECONDS = 8;
/// Of a walk that a tap began and that goes on: longer than a swim round the largest raft, and the use after.
constexpr double LONGEST_WALK_SECONDS = 40;
constexpr double USE_AFTER_WALK_SECONDS = 2;
constexpr float LONGEST_PRICE_WAIT_SECONDS = 30;
constexpr float LONGEST_AWAY_SECONDS = 1800;
constexpr double CHARGE_SECONDS = 0.5;
/// Apart from the fingers that the monkey holds down.
constexpr int PAYING_FINGER = 12;
constexpr double SETTLING_SECONDS = 0.5;
constexpr double MOMENT_SECONDS = 0.4;
constexpr double ACTION_SECONDS = 1.5; ///< Long enough for the rod to be cast.
constexpr double CAST_SECONDS = 3;     ///< From a press of the rod to its bobber in the air.
constexpr float SIGHT = 60;
/// Of two stations, how much nearer the hero one must stand to count as the one he stands at.
constexpr float AS_NEAR = 0.02f;
// Of the trials in free play.
constexpr float DEATH_SHARE = 0.2f;
constexpr float RESEARCH_SHARE = 0.2f;
constexpr float USE_SHARE = 0.2f;
/// Of the trials with something open.
constexpr float CLOSE_SHARE = 0.15f;
constexpr double RISING_SECONDS = 30;
/// From landing until the bag left ashore lies beside the hero, in sight.
constexpr double BAG_SHOWING_SECONDS = 3;
/// Of a hero risen on the raft before he goes back to the island where he fell.
constexpr double LOOKING_ROUND_SECONDS = 1;
/// Of a cutscene's curtains over the HUD, the longest of them.
constexpr double CINEMA_SECONDS = 30;
// Of a neighbour that may stand in the way, and of the place past it.
constexpr float BESIDE = 2.5f;
constexpr float BEYOND = 1.6f;
constexpr float PLACE_SLACK = 0.8f;
constexpr float HERO_LIFT = 0.2f;
constexpr float BEYOND_SHARE = 0.3f;
/// Of the taps on a thing on the raft, those made from a spot of the deck well away from it, from where the
/// walk to it may go over the deck or through the sea.
constexpr float AFAR_SHARE = 0.3f;
constexpr float AFAR = 4;

bool IsBusy() {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    return monitor.IsInteractionInProgress() || monitor.IsChoppingInProgress() ||
           monitor.IsMiningInProgress() || monitor.IsDiggingInProgress() ||
           monitor.IsMachettingInProgress() || monitor.IsHummeringInProgress();
}

/// News the game brings of itself: a blueprint or recipe gained, an island in sight, the mail, an offer or
/// the rating prompt may open at any moment.
bool IsNews(const std::string& window) {
    static const std::set<std::string> NEWS{"NewBlueprintPopup",
                                            "ResearchCompletePopup",
                                            "GoToIslandPopup",
                                            "MessengerPopup",
                                            "Offer",
                                            "RateUs",
                                            "DialogueBubble",
                                            "TutorPopup"};
    return NEWS.contains(window);
}

/// Whether a window is open that could answer a use, and not only news.
bool IsAnswerOpen() {
    return std::ranges::any_of(ListOpenWindows(), [](const std::string& window) { return !IsNews(window); });
}

/// A thing on an island, or a piece of furniture on the raft.
std::vector<SceneNode*> ListUsableThings() {
    std::vector<SceneNode*> things;
    for (SceneObjectBeh* object : Scenes::FindComponents<SceneObjectBeh>()) {
        things.push_back(&object->GetNode());
    }
    for (GameConstructionBeh* construction : Scenes::FindComponents<GameConstructionBeh>()) {
        const auto& built = construction->GetGameConstruction();
        if (built && !built->IsBase() && !built->IsAFence()) {
            things.push_back(&construction->GetNode());
        }
    }
    return things;
}

/// Where the hero who stops on that spot of the walking mesh stands: there, over the floors, or, from the
/// planks' rim past them, drawn straight back aboard. None where he is in the water and no floor is near.
std::optional<Vec3> FindWhereHeStands(Vec3 spot) {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    if (!monitor.IsInWater(spot)) {
        return spot;
    }
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const std::optional<Vec3> aboard = raft ? raft->FindNearestPointAboard(spot) : std::nullopt;
    return aboard && !monitor.IsInWater(*aboard) ? aboard : std::nullopt;
}

bool HasFloor(Vector2i cell) {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const BoardCell* boardCell = raft ? raft->GetBoard().GetBoardCell(cell, true) : nullptr;
    return boardCell && boardCell->HasBase();
}

/// Whether the hero steps from the floor of one cell onto that of the next by a side they share, or round a
/// corner that a third floor fills.
bool AreFloorsJoined(Vector2i from, Vector2i to) {
    const Vector2i step = to - from;
    if (std::abs(step.x) > 1 || std::abs(step.y) > 1) {
        return false;
    }
    return step.x == 0 || step.y == 0 || HasFloor(from + Vector2i{step.x, 0}) ||
           HasFloor(from + Vector2i{0, step.y});
}

/// Whether the way goes from floor to floor only where they are joined: where it leaves the floors for the
/// rim past them, it comes back onto the floor it left or one joined to it. Floors that meet at a corner
/// alone are no one deck, and the way over that corner is through the sea.
bool KeepsToJoinedFloors(const NavMeshPath& path) {
    constexpr float STEP = 0.1f;
    std::optional<Vector2i> last;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        const Vec3 from = path.corners[corner - 1];
        const Vec3 to = path.corners[corner];
        const int steps = static_cast<int>(Distance(from, to) / STEP) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Vector2i cell = ConstructionModelExtension::WorldToBoard(
                from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            if (!HasFloor(cell)) {
                continue;
            }
            if (last && *last != cell && !AreFloorsJoined(*last, cell)) {
                return false;
            }
            last = cell;
        }
    }
    return true;
}

/// Whether the hero, standing on the raft's floors at `start`, could walk over them and the floors joined to
/// them to a spot within his reach of the station's side: then a tap on it never takes him into the sea. The
/// spots are sought at the height of his feet, for a machine moored in the water reaches down below the deck.
/// Beside a station that fills its floor the walking mesh may lie wholly on the rim past the floors; a walk
/// that ends there leaves him drawn back aboard, and that is where he must reach the station from.
bool IsReachedOverTheDeck(Vec3 start, const SceneNode& station) {
    constexpr float USE_REACH = 1;
    constexpr float STEP = 0.25f;
    const std::optional<Bounds> bulk = FindSolidBulk(station);
    if (!bulk) {
        return false;
    }
    const NavMeshFilter deck = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    const auto isWithinReach = [&bulk](Vec3 place) {
        return glm::length(Flattened(bulk->ClosestPoint(place) - place)) <= USE_REACH;
    };
    for (float x = bulk->GetMin().x - USE_REACH; x <= bulk->GetMax().x + USE_REACH; x += STEP) {
        for (float z = bulk->GetMin().z - USE_REACH; z <= bulk->GetMax().z + USE_REACH; z += STEP) {
            const std::optional<Vec3> onIt = NavMesh::SamplePosition({x, start.y, z}, STEP / 2, deck);
            const std::optional<Vec3> stands = onIt ? FindWhereHeStands(*onIt) : std::nullopt;
            if (!stands || !isWithinReach(*stands)) {
                continue;
            }
            if (const NavMeshPath path = NavMesh::CalculatePath(start, *onIt, deck);
                path.status == PathStatus::Complete && KeepsToJoinedFloors(path)) {
                return true;
            }
        }
    }
    return false;
}

/// A spot on the raft's floors, at random, at least `AFAR` from the thing, where the hero stands on the deck.
std::optional<Vec3> FindDeckSpotAfar(const SceneNode& thing, RandomGenerator& random) {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const NavMeshFilter deck = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    std::vector<Vec3> spots;
    for (const GameConstructionBeh* floor : Scenes::FindComponents<GameConstructionBeh>()) {
        const auto& built = floor->GetGameConstruction();
        const std::optional<Vec3> spot =
            built && built->IsBase()
                ? NavMesh::SamplePosition(floor->GetNode().GetPosition(), PLACE_SLACK, deck)
                : std::nullopt;
        if (spot && !monitor.IsInWater(*spot) &&
            glm::length(Flattened(*spot - thing.GetPosition())) >= AFAR) {
            spots.push_back(*spot);
        }
    }
    return spots.empty() ? std::nullopt : std::optional(PickFrom(spots, random));
}

/// Whether the first solid thing that the eye meets there is it.
bool IsInSight(const SceneNode& node, Vec2 point) {
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return false;
    }
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(FlipY(point)), SIGHT)) {
        if (hit.collider->GetNode().IsWithin(node)) {
            return true;
        }
        if (!hit.collider->IsTrigger()) {
            return false;
        }
    }
    return false;
}

/// Where a tap would reach it rather than the interface over it or a thing before it.
std::optional<Vec2> FindOpenPoint(const SceneNode& node) {
    const std::optional<Vec2> middle = FindMiddle(node);
    return middle && EventSystem::RaycastAll(FlipY(*middle)).empty() && IsInSight(node, *middle)
               ? middle
               : std::nullopt;
}

float FlatDistance(const SceneNode& one, const SceneNode& other) {
    return glm::length(Flattened(one.GetPosition() - other.GetPosition()));
}

bool IsSolid(const SceneNode& node) {
    return std::ranges::any_of(node.GetComponentsInChildren<Collider>(), [](const Collider* collider) {
        return collider->IsEnabled() && !collider->IsTrigger();
    });
}

/// The solid things that stand beside it, such as the stations around a sack on the raft; nearest first.
std::vector<SceneNode*> ListNeighbours(const SceneNode& thing) {
    std::vector<SceneNode*> neighbours = ListUsableThings();
    std::erase_if(neighbours, [&thing](const SceneNode* other) {
        return other->IsWithin(thing) || thing.IsWithin(*other) || !IsSolid(*other) ||
               FlatDistance(*other, thing) > BESIDE;
    });
    std::ranges::sort(neighbours, {},
                      [&thing](const SceneNode* other) { return FlatDistance(*other, thing); });
    return neighbours;
}

/// Ground to stand on past the neighbour, as seen from the thing.
std::optional<Vec3> FindPlaceBeyond(const SceneNode& thing, const SceneNode& neighbour) {
    const Vec3 away = Normalized(Flattened(neighbour.GetPosition() - thing.GetPosition()));
    const std::optional<Vec3> place =
        NavMesh::SamplePosition(neighbour.GetPosition() + away * BEYOND, PLACE_SLACK,
                                NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player));
    const bool isPast =
        place && glm::length(Flattened(*place - thing.GetPosition())) > FlatDistance(neighbour, thing);
    return isPast ? place : std::nullopt;
}

/// A button with an amount on it, and the item that the amount counts: what pressing it takes.
struct PriceButton {
    Ref<MyButton> button;
    std::string name;
    const models::ItemModel* item = nullptr;
};

/// A lot that costs gold and nothing else: its button shows the whole of what it takes.
bool IsSoldForGoldAlone(const models::StoreItem* lot) {
    return lot && lot->price.size() == 1 && lot->price.front().item.Get() == InventoryController::GOLD_ITEM();
}

/// The item whose icon the image shows; null for any other picture.
const models::ItemModel* FindItemShown(const Image& image) {
    const Sprite* shown = image.GetSprite();
    if (!shown) {
        return nullptr;
    }
    for (const models::ItemModel* item : DataEditor::GetItemModels()) {
        if (!item->iconName.empty() && Assets::Find<Sprite>(item->iconName) == shown) {
            return item;
        }
    }
    return nullptr;
}

/// Every button that carries an amount of its own, an item's icon and a number as the kit's amount buttons
/// do, and says that a press takes that many: a load, a fill, a refill, a passage. A number with a sign says
/// what it gives instead, and is no price.
std::vector<PriceButton> ListAmountButtons() {
    static const std::regex BARE_NUMBER(R"(\d+)");
    std::vector<PriceButton> buttons;
    for (MyButton* button : Scenes::FindComponents<MyButton>()) {
        const SceneNode* amount = button->GetNode().FindDescendant("Amount");
        const SceneNode* icon = button->GetNode().FindDescendant("AmountIcon");
        const Text* number = amount && amount->IsActiveInHierarchy() ? amount->GetComponent<Text>() : nullptr;
        const Image* picture = icon && icon->IsActiveInHierarchy() ? icon->GetComponent<Image>() : nullptr;
        const models::ItemModel* item = picture ? FindItemShown(*picture) : nullptr;
        if (number && item && std::regex_match(number->GetText(), BARE_NUMBER)) {
            buttons.push_back(
                {*button, fmt::format("{} ({})", button->GetNode().GetPath(), DescribeItem(item)), item});
        }
    }
    return buttons;
}

std::vector<PriceButton> ListPriceButtons() {
    const models::ItemModel* gold = InventoryController::GOLD_ITEM();
    std::vector<PriceButton> buttons;
    for (ShopLot* lot : Scenes::FindComponents<ShopLot>()) {
        if (const ButtonView* view = lot->buttonView.Get(); view && IsSoldForGoldAlone(lot->GetData())) {
            const Ref<MyButton> button =
                view->button ? view->button : view->GetNode().GetComponent<MyButton>();
            buttons.push_back({button, "the shop's lot " + lot->GetData()->bexelId, gold});
        }
    }
    for (ResearchProgressView* view : Scenes::FindComponents<ResearchProgressView>()) {
        buttons.push_back({view->goldButton.Get(), "the research's skip", gold});
    }
    for (ConstructionUpgradeView* view : Scenes::FindComponents<ConstructionUpgradeView>()) {
        buttons.push_back({view->goldButton.Get(), "the upgrade's skip", gold});
    }
    for (WorkstationCraftingPrecessesItemSlot* slot :
         Scenes::FindComponents<WorkstationCraftingPrecessesItemSlot>()) {
        buttons.push_back({slot->speedUpButton.Get(), "the craft's speed-up", gold});
    }
    std::ranges::move(ListAmountButtons(), std::back_inserter(buttons));
    std::erase_if(buttons, [](const PriceButton& price) {
        return !price.button || !price.button->GetNode().IsActiveInHierarchy() ||
               !price.button->IsInteractable();
    });
    return buttons;
}

/// The last number that the button's texts show; zero for one that shows none, as a free skip does.
int ReadPrice(const MyButton& button) {
    static const std::regex NUMBER(R"((\d+)\D*$)");
    int price = 0;
    for (const Text* text : button.GetNode().GetComponentsInChildren<Text>()) {
        std::smatch found;
        if (std::regex_search(text->GetText(), found, NUMBER)) {
            price = std::stoi(found[1]);
        }
    }
    return price;
}

/// How many of the item the hero could pay with.
int CountOwned(const models::ItemModel* item) {
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    return inventory ? inventory->GetTotalItemsCountAvailableToTake(item) : 0;
}

/// Whether a running cooldown over the control swallows taps, as its shrinking fill shows.
/// Pale as a whole: on a locked face, an icon or a ring in full colour still calls for a tap.
bool IsDrawnPaleWhole(const Selectable& control) {
    if (!IsDrawnPale(control)) {
        return false;
    }
    for (const SceneNode* above = &control.GetNode(); above; above = above->GetParent()) {
        if (const auto* group = above->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && group->greyscale) {
            return true;
        }
    }
    return std::ranges::all_of(control.GetNode().GetComponentsInChildren<Image>(), [](const Image* image) {
        return image->greyscale || image->GetStateTint() != Color::White();
    });
}

bool IsCoolingDown(const Selectable& control) {
    const auto* cooldown = control.GetNode().GetComponentInChildren<CooldownView>(Search::IncludeInactive);
    return cooldown && cooldown->IsBlocked();
}

/// Where a tap reaches the node itself, not what lies over it, as a lesson's card that takes every tap.
std::optional<Vec2> FindReachedPoint(const SceneNode& node) {
    const std::optional<Vec2> middle = FindMiddle(node);
    const SceneNode* hit = middle ? EventSystem::Raycast(FlipY(*middle)) : nullptr;
    return hit && hit->IsWithin(node) ? middle : std::nullopt;
}

/// The item views that hold a stack and that a tap would reach.
std::vector<Component*> ListTappableItems() {
    std::vector<Component*> views;
    const auto addFilled = [&views](auto* view) {
        if (!view->IsEmpty() && view->GetItemSlotData() && FindReachedPoint(view->GetNode())) {
            views.push_back(view);
        }
    };
    std::ranges::for_each(Scenes::FindComponents<ItemBeh>(), addFilled);
    std::ranges::for_each(Scenes::FindComponents<EquipSlotBeh>(), addFilled);
    return views;
}

/// The windows open but for news.
std::vector<std::string> ListAnswers() {
    std::vector<std::string> windows = ListOpenWindows();
    std::erase_if(windows, [](const std::string& window) { return IsNews(window); });
    return windows;
}

struct Stack {
    const models::ItemModel* item = nullptr;
    int count = 0;

    static Stack Of(const records::ItemSlot& slot) {
        return {slot.GetItemInSlot().GetItem(), slot.GetItemInSlot().GetCount()};
    }
    bool operator==(const Stack&) const = default;
};

/// Where the hero wears what a blow or a dose of harm wears down.
constexpr SlotType WORN_DOWN_BY_HARM = SlotType::Head | SlotType::Chest | SlotType::Legs | SlotType::Boots;

/// Whether the stack has only worn down where the hero has it on: a blow that lands while a button is
/// pressed, on an island where the windows hold nobody back, is none of the button's doing.
bool IsOnlyWornDown(const records::ItemSlot& slot, const Stack& before) {
    const Stack after = Stack::Of(slot);
    return HasAnyFlag(slot.GetType(), WORN_DOWN_BY_HARM) && after.item == before.item &&
           after.count < before.count;
}

} // namespace

Trials::Trials(Driver& driver, RuleWatch& rules, RandomGenerator& random)
    : _driver(driver), _rules(rules), _random(random), _errands(driver, random) {}

void Trials::TryOne() {
    const std::vector<SceneNode*> things = ListUsableThings();
    // A lesson asks for what it shows, and a death there is none that a player could meet.
    if (IsBeingTaught()) {
        return;
    }
    const GUIManager* gui = GUIManager::GetInstance();
    if (gui && GUIManager::GetTopmost() && !gui->IsPlayerDead() && _random.NextFloat() < CLOSE_SHARE) {
        CloseUnderSpeech();
    } else if (!ListPriceButtons().empty()) {
        PayPrice(_random.Range(0, 2) == 0 ? _random.Range(0.0f, LONGEST_PRICE_WAIT_SECONDS)
                                          : _random.Range(0.0f, LONGEST_AWAY_SECONDS));
    } else if (const WinVendingMachine* trader = Scenes::FindComponent<WinVendingMachine>()) {
        PressTradersBuy(*trader);
    } else if (Scenes::FindComponent<UseInfoDiscardButtonsView>() ||
               Scenes::FindComponent<WorkstationUseInventoryButtonsView>()) {
        PressItemButton();
    } else if (!IsAtLarge()) {
        return;
    } else if (const float chance = _random.NextFloat(); chance < DEATH_SHARE || things.empty()) {
        DieAndComeBack();
    } else if (chance < DEATH_SHARE + RESEARCH_SHARE) {
        ResearchAndSkip();
    } else if (chance < DEATH_SHARE + RESEARCH_SHARE + USE_SHARE) {
        PressItemButton();
    } else {
        TapThing(*PickFrom(things, _random));
    }
}

bool Trials::TapAndSeeUse(Vec2 point, const Ref<SceneNode>& thing, Use use, double seconds) {
    const auto stateOf = [thing] {
        const SceneObjectBeh* object = thing ? thing->GetComponent<SceneObjectBeh>() : nullptr;
        return object ? std::optional(object->GetState()) : std::nullopt;
    };
    const auto state = stateOf();
    const bool isConstruction = thing && thing->GetComponent<GameConstructionBeh>();
    bool isThingUsed = false;
    bool isAnythingUsed = false;
    // A window that opens after the hero set about another thing is that thing's, though it be of the same
    // kind.
    bool isOtherUsed = false;
    _useToken = MessageHub::Subscribe<InteractionStarted>(
        {this, [&](const InteractionStarted& started) {
             const auto& target = started.content.target;
             const bool isThat = thing && target && target->GetSceneNode().IsWithin(*thing);
             isAnythingUsed = true;
             isThingUsed |= isThat;
             isOtherUsed |= target && !isThat;
         }});
    // A search begun is a use, though a creature that bumps into the hero cuts it short at once.
    const Callback<Ref<ISearchableSceneObject>> onSearchBegun{
        this, [&](const Ref<ISearchableSceneObject>& searched) {
            isThingUsed |= thing && searched && searched->GetSceneNode().IsWithin(*thing);
        }};
    GlobalEvents::Hero().StartBreakIn.Add(onSearchBegun);
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    // The water flag is the game's as of its last tick, which may have come before the hero's last stride:
    // a frame lets it count him where he stands.
    _driver.RunFrames(1);
    const SceneNode* hero = FindHero();
    const Vec3 start = hero ? hero->GetPosition() : Vec3();
    const bool isAboard = hero && isConstruction && !monitor.IsOnIsland() && !monitor.IsPlayerInWater();
    bool hasSwum = false;
    // A floor gone from the deck, as one that a shark gnaws through under his feet, drops him into the sea
    // where he stands: no way of the tap's took him there.
    const auto countFloors = [] {
        const GameRaft* raft = InjectHelper::GetGameRaft();
        return raft ? raft->GetRaftBasesCount() : 0;
    };
    const int floors = countFloors();
    bool wasInWater = false;
    _driver.Tap(point);
    const auto isUsedNow = [&] {
        isThingUsed |= stateOf() != state || (isConstruction && !isOtherUsed && IsAnswerOpen());
        isAnythingUsed |= isThingUsed || IsBusy() || !IsNothingOpen();
        const bool isInWater = monitor.IsPlayerInWater();
        hasSwum |= isAboard && isInWater && !wasInWater && countFloors() >= floors;
        wasInWater = isInWater;
        return use == Use::OfThatThing ? isThingUsed : isAnythingUsed;
    };
    bool isUsed = _driver.WaitUntil(isUsedNow, seconds);
    // A swimmer by the raft may have to swim round it to where he climbs on, which takes longer than a walk
    // on the deck: a walk that still goes on is let end, and the use that it ends in is awaited as before.
    const PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    if (!isUsed && remote.IsWalking()) {
        isUsed =
            _driver.WaitUntil([&] { return isUsedNow() || !remote.IsWalking(); }, LONGEST_WALK_SECONDS) &&
            (isUsedNow() || _driver.WaitUntil(isUsedNow, USE_AFTER_WALK_SECONDS));
    }
    _useToken.Dispose();
    GlobalEvents::Hero().StartBreakIn.Remove(onSearchBegun);
    _wasThingUsed = isThingUsed;
    if (hasSwum && thing && IsReachedOverTheDeck(start, *thing)) {
        _rules.Report("a tap on a station that the deck reaches takes the hero into the sea",
                      fmt::format("{} tapped from ({:.2f}, {:.2f})", thing->GetPath(), start.x, start.z));
    }
    return isUsed;
}

void Trials::TapThing(SceneNode& node) {
    const Ref<SceneNode> thing = &node;
    if (_random.NextFloat() < BEYOND_SHARE && !ListNeighbours(node).empty()) {
        TapThingFromBeyond(node);
        return;
    }
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    if (node.GetComponent<GameConstructionBeh>() && !monitor.IsOnIsland() &&
        _random.NextFloat() < AFAR_SHARE) {
        TapThingFromAfar(node);
        return;
    }
    _errands.WalkTo(thing, ARMS_LENGTH);
    if (!thing || !FindHero() || !IsAtLarge() ||
        glm::length(Flattened(thing->GetPosition() - FindHero()->GetPosition())) > ARMS_LENGTH * 2) {
        return;
    }
    // A step may take the hero off the island, and the thing with it.
    for (int step = 0; step < STEPS_BACK && thing && FindHero(); ++step) {
        _errands.Step(FindHero()->GetPosition() - thing->GetPosition());
    }
    TapAndJudge(thing);
}

void Trials::TapThingFromBeyond(SceneNode& node) {
    const Ref<SceneNode> thing = &node;
    for (const SceneNode* neighbour : ListNeighbours(node)) {
        const std::optional<Vec3> place = FindPlaceBeyond(node, *neighbour);
        if (place && FindHero() && IsAtLarge()) {
            FindHero()->SetPosition(*place + Vec3(0, HERO_LIFT, 0));
            _driver.Wait(SETTLING_SECONDS);
            TapAndJudge(thing);
            return;
        }
    }
}

void Trials::TapThingFromAfar(SceneNode& node) {
    const Ref<SceneNode> thing = &node;
    const std::optional<Vec3> spot = FindDeckSpotAfar(node, _random);
    if (!spot || !FindHero() || !IsAtLarge()) {
        return;
    }
    FindHero()->SetPosition(*spot + Vec3(0, HERO_LIFT, 0));
    _driver.Wait(SETTLING_SECONDS);
    TapAndJudge(thing);
}

void Trials::TapThingFromWhereHeStands(SceneNode& thing) {
    TapAndJudge(&thing);
}

void Trials::TapAndJudge(const Ref<SceneNode>& thing) {
    const std::optional<Vec2> point = thing && IsAtLarge() ? FindOpenPoint(*thing) : std::nullopt;
    if (!point) {
        return;
    }
    if (TapAndSeeUse(*point, thing, Use::OfAnything, WALK_AND_USE_SECONDS) || !thing || !IsAtLarge()) {
        JudgeWhereTheWalkEnded(thing);
        return;
    }
    const bool isWalkUnended = Context::GetProjectContainer().Resolve<PlayerRemote>().IsWalking();
    _errands.WalkTo(thing, ARMS_LENGTH);
    const std::optional<Vec2> handButton = FindMiddleAt("InteractionButtonBeh");
    if (!thing || !handButton || !IsAtLarge()) {
        return;
    }
    // Named now, for the button may use the thing up.
    const std::string where =
        fmt::format("{} in {}{}", thing->GetPath(), _driver.GetScene(),
                    isWalkUnended ? ", and the walk that the tap began never ended" : "");
    if (TapAndSeeUse(*handButton, thing, Use::OfThatThing, HAND_BUTTON_SECONDS)) {
        _rules.Report("a tap on a thing that the hand button uses does nothing", where);
    }
}

bool Trials::WaitForTheHeroToRest() {
    constexpr double LONGEST_SETTLING_SECONDS = 2;
    constexpr int STILL_FRAMES = 10;
    constexpr float STILL = 0.002f;
    std::optional<Vec3> last;
    int stillFrames = 0;
    return _driver.WaitUntil(
        [&] {
            const SceneNode* hero = FindHero();
            if (!hero) {
                return true;
            }
            const Vec3 feet = hero->GetPosition();
            stillFrames = last && glm::length(Flattened(feet - *last)) < STILL ? stillFrames + 1 : 0;
            last = feet;
            return stillFrames >= STILL_FRAMES;
        },
        LONGEST_SETTLING_SECONDS);
}

void Trials::JudgeWhereTheWalkEnded(const Ref<SceneNode>& thing) {
    std::set<const SceneNode*> usable;
    for (const Collider* collider : FindUsableColliders()) {
        usable.insert(&FindInteractable(collider->GetNode())->GetSceneNode());
    }
    const auto isStation = [&usable](const SceneNode& node) {
        return node.GetComponent<GameConstructionBeh>() && usable.contains(&node) &&
               FindSolidBulk(node).has_value();
    };
    const PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    if (!_wasThingUsed || !thing || !isStation(*thing) ||
        !_driver.WaitUntil([&remote] { return !remote.IsWalking(); }, WALK_AND_USE_SECONDS) ||
        !WaitForTheHeroToRest() || !thing || !FindHero()) {
        return;
    }
    const Vec3 feet = FindHero()->GetPosition();
    const auto fromSide = [feet](const SceneNode& node) {
        return glm::length(Flattened(FindSolidBulk(node)->ClosestPoint(feet) - feet));
    };
    const float fromIt = fromSide(*thing);
    for (const SceneNode* other : ListUsableThings()) {
        if (other != thing.Get() && isStation(*other) && fromSide(*other) < fromIt - AS_NEAR) {
            const Vec3 tapped = thing->GetPosition();
            const Vec3 beside = other->GetPosition();
            _rules.Report(
                "a tap on a station walks the hero to another beside it",
                fmt::format("{} at ({:.1f}, {:.1f}) tapped in {}, and he stands at ({:.2f}, {:.2f}) "
                            "by {} at ({:.1f}, {:.1f})",
                            thing->GetPath(), tapped.x, tapped.z, _driver.GetScene(), feet.x, feet.z,
                            other->GetPath(), beside.x, beside.z));
            return;
        }
    }
}

void Trials::PayPrice(double seconds) {
    if (seconds <= LONGEST_PRICE_WAIT_SECONDS) {
        _driver.Wait(seconds);
    } else {
        _driver.Away(seconds);
    }
    const std::vector<PriceButton> buttons = ListPriceButtons();
    if (buttons.empty()) {
        return;
    }
    const PriceButton chosen = PickFrom(buttons, _random);
    const int price = ReadPrice(*chosen.button);
    // A price that is being written anew has nothing to say yet.
    _driver.Wait(SETTLING_SECONDS);
    const GameProfile* profile = GameData::GetGameProgress();
    const std::optional<Vec2> point = chosen.button ? FindMiddle(chosen.button->GetNode()) : std::nullopt;
    const SceneNode* hit = point ? EventSystem::Raycast(FlipY(*point)) : nullptr;
    if (!profile || !hit || !hit->IsWithin(chosen.button->GetNode()) || ReadPrice(*chosen.button) != price) {
        return;
    }
    const int owned = CountOwned(chosen.item);
    // Bright for more than he has: pressed, it must at least tell him why it takes nothing.
    if (owned < price) {
        PressAndHear(
            *chosen.button, nullptr,
            fmt::format("{} showing {} with {} {}", chosen.name, price, owned, DescribeItem(chosen.item)));
        return;
    }
    _paidItem = chosen.item;
    _paidItemReceived = 0;
    GlobalEvents::Inventory().ItemPickedUp.Add({this, &Trials::OnItemPickedUp});
    // What counts is the price read as the finger comes down: the clock goes on while it rests on the button.
    const int shown = ReadPrice(*chosen.button);
    _driver.Down(PAYING_FINGER, *point);
    _driver.RunFrames(1);
    _driver.Up(PAYING_FINGER);
    _driver.Wait(CHARGE_SECONDS);
    GlobalEvents::Inventory().ItemPickedUp.Remove({this, &Trials::OnItemPickedUp});
    if (profile != GameData::GetGameProgress()) {
        return;
    }
    // The clock may step the price under the finger, or in the very frame of the lifting: the button then
    // shows the new one and takes nothing.
    const bool isSteppedUnderTheTap = chosen.button && ReadPrice(*chosen.button) != shown;
    if (const int charged = owned + _paidItemReceived - CountOwned(chosen.item);
        charged != shown && !(charged == 0 && isSteppedUnderTheTap)) {
        _rules.Report("a price on a button is not what pressing it charges",
                      fmt::format("{} shows {} and took {}", chosen.name, shown, charged));
    }
}

void Trials::OnItemPickedUp(const models::ItemModel* item, int count) {
    if (item == _paidItem) {
        _paidItemReceived += count;
    }
}

void Trials::ResearchAndSkip() {
    if (!_errands.TapAny("ResearchButton")) {
        return;
    }
    const std::vector<BlueprintItemBeh*> entries = Scenes::FindComponents<BlueprintItemBeh>();
    if (const auto entry =
            entries.empty() ? std::nullopt : FindMiddle(PickFrom(entries, _random)->GetNode())) {
        _driver.Tap(*entry);
        _driver.Wait(MOMENT_SECONDS);
    }
    for (const ResearchProgressView* view : Scenes::FindComponents<ResearchProgressView>()) {
        if (const auto start = view->researchButton && view->researchButton->IsInteractable()
                                   ? FindMiddle(view->researchButton->GetNode())
                                   : std::nullopt) {
            _driver.Tap(*start);
            _driver.Wait(MOMENT_SECONDS);
        }
    }
    if (!ListPriceButtons().empty()) {
        PayPrice(_random.Range(0.0f, LONGEST_PRICE_WAIT_SECONDS));
    }
}

void Trials::DieAndComeBack() {
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    TapTheHud();
    const std::string rise = BackendLocalization::Get("DEATH_RESURRECT");
    if (!_driver.WaitUntil([&rise] { return FindText(rise).has_value(); }, RISING_SECONDS)) {
        return;
    }
    _driver.Tap(FindText(rise)->rect.GetCenter());
    // He rises on the raft, from an island too once the scene has changed.
    const auto isUp = [this] {
        const IslandsController* islands = InjectHelper::GetIslandController();
        return _driver.GetScene() == "Raft" && islands && !islands->IsChangingScene() && FindHero() &&
               IsAtLarge();
    };
    if (!_driver.WaitUntil(isUp, RISING_SECONDS) || !ReturnToTheBag()) {
        return;
    }
    FetchBag(_random.NextFloat() < BEYOND_SHARE);
}

bool Trials::ReturnToTheBag() {
    const GameProfile* profile = GameData::GetGameProgress();
    IslandsController* islands = InjectHelper::GetIslandController();
    if (!profile || !islands) {
        return false;
    }
    const records::DeathBag& bag = profile->GetHero().GetDeathBag();
    const models::IslandModel* island = bag.GetIsland();
    if (!island) {
        return true;
    }
    if (InventoryExtension::IsEmpty(bag.GetInventory())) {
        return false;
    }
    // He looks round the raft for a moment before he sets off: he does not go straight back as he came.
    _driver.Wait(LOOKING_ROUND_SECONDS);
    islands->LaunchIsland(island);
    const auto isAshore = [this, island] {
        return _driver.GetScene() == island->sceneName && FindHero() && IsAtLarge();
    };
    // The splash over the landing takes every tap until it has faded.
    const auto isBagInSight = [] {
        return DeathBagBeh::FindCurrent() && !Scenes::FindComponent<WinSplash>();
    };
    return _driver.WaitUntil(isAshore, RISING_SECONDS) &&
           _driver.WaitUntil(isBagInSight, BAG_SHOWING_SECONDS);
}

void Trials::FetchBag(bool isTurnedAway) {
    const DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    const Ref<SceneNode> sack = bag ? &bag->GetNode() : nullptr;
    if (!sack) {
        return;
    }
    _errands.WalkTo(sack, ARMS_LENGTH);
    // Facing a station beside it, whose box lies nearer than the sack.
    const std::vector<SceneNode*> neighbours = sack ? ListNeighbours(*sack) : std::vector<SceneNode*>{};
    if (isTurnedAway && !neighbours.empty() && FindHero()) {
        _errands.Step(neighbours.front()->GetPosition() - FindHero()->GetPosition());
    }
    // A cutscene that begins as he rises, such as the harpoon's delivery, holds every tap under its curtains
    // until it is over: the button is judged by a tap that reaches it.
    std::optional<Vec2> handButton;
    const auto isHandButtonReached = [&handButton] {
        const std::vector<SceneNode*> buttons = FindNodesAt("InteractionButtonBeh");
        handButton = buttons.empty() ? std::nullopt : FindReachedPoint(*buttons.front());
        return handButton.has_value();
    };
    if (!_driver.WaitUntil(isHandButtonReached, CINEMA_SECONDS) || !sack) {
        return;
    }
    const SceneNode* hero = FindHero();
    const bool isInReach = sack && hero && IsAtLarge() && !IsBusy() &&
                           FlatDistance(*hero, *sack) < ARMS_LENGTH &&
                           std::abs(hero->GetPosition().y - sack->GetPosition().y) < ARMS_LENGTH;
    const std::string where = fmt::format("{} in {}{}", sack->GetPath(), _driver.GetScene(),
                                          isTurnedAway ? ", the hero turned to what stands beside it" : "");
    if (!TapAndSeeUse(*handButton, sack, Use::OfThatThing, HAND_BUTTON_SECONDS) && isInReach) {
        _rules.Report("the hand button leaves the death bag that lies within the hero's reach", where);
    }
}

/// How far the hero must go for a press to count as having moved him.
constexpr float STEP = 0.05f;

/// What of the hero's own a press may start or end: fishing, hooking, any interaction, or a walk to loot.
struct HeroDoings {
    bool isInteracting = false;
    bool isFishing = false;
    bool isHooking = false;
    /// A catch, miss or cancel would end his attempt at a fish: past its first second, not reeled in.
    bool isFishEndable = false;
    Vec3 position{};

    static HeroDoings Now() {
        const auto* monitor = Scenes::FindComponent<PlayerInteractionMonitor>();
        const SceneNode* hero = monitor ? monitor->GetPlayerTrm() : nullptr;
        if (!hero) {
            return {};
        }
        const auto* fishing = Scenes::FindComponent<FishingManager>(Search::IncludeInactive);
        return {monitor->IsInteractionInProgress(), monitor->IsFishingInProgress(),
                monitor->IsHookingInProgress(), fishing && fishing->CanEndAttempt(), hero->GetPosition()};
    }
    [[nodiscard]] bool IsStartedSince(const HeroDoings& before) const {
        return (isInteracting && !before.isInteracting) || (isFishing && !before.isFishing) ||
               (isHooking && !before.isHooking) || Distance(position, before.position) > STEP;
    }
    /// A cancel ends the attempt with nothing to count, and he is still fishing while he reels in: only the
    /// attempt itself shows that it has ended.
    [[nodiscard]] bool IsFishEndedSince(const HeroDoings& before) const {
        return before.isFishEndable && !isFishEndable;
    }
};

/// What a cast with the hero's best rod costs; none when it is free, or there is no rod.
static const models::ItemModel* FindCastsPrice() {
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    const auto rod = inventory ? inventory->GetFirstFishingRod() : nullptr;
    const models::Ingredient* cost = rod ? InventoryController::GetActionCost(rod->GetItem()) : nullptr;
    return cost ? cost->item.Get() : nullptr;
}

static bool IsBobberOut() {
    return Scenes::FindComponent<BobberBeh>() != nullptr;
}

/// What a press set going, in a few words.
static std::string DescribeDoings(const HeroDoings& before, const HeroDoings& after, bool isOpened,
                                  const std::string& counted) {
    std::vector<std::string> doings;
    if (after.isInteracting && !before.isInteracting) {
        doings.emplace_back("he set about a thing");
    }
    if (after.isFishing && !before.isFishing) {
        doings.emplace_back("he cast");
    }
    if (after.isHooking && !before.isHooking) {
        doings.emplace_back("he threw the hook");
    }
    if (after.IsFishEndedSince(before)) {
        doings.emplace_back("he ended his fishing");
    }
    if (const float moved = Distance(after.position, before.position); moved > STEP) {
        doings.push_back(fmt::format("he moved {:.2f} m", moved));
    }
    if (isOpened) {
        doings.emplace_back("a window opened");
    }
    if (!counted.empty()) {
        doings.push_back("the counts changed: " + counted);
    }
    return fmt::format("{}", fmt::join(doings, ", "));
}

void Trials::PressActionButton(const BaseActionButton& action) {
    const auto* button = action.GetComponentInParent<MyButton>();
    const std::optional<Vec2> point = button && button->GetNode().IsActiveInHierarchy()
                                          ? FindReachedPoint(button->GetNode())
                                          : std::nullopt;
    // A swimmer drifts and a walker walks on, so their moving tells nothing of what the press did; so does a
    // walk under way that something holds still for a moment.
    if (!point || IsSwimming() || IsMoving() || IsWalkedToAGoal()) {
        return;
    }
    const bool isDrawnPale = IsDrawnPaleWhole(*button);
    const bool isCoolingDown = IsCoolingDown(*button);
    const HeroDoings before = HeroDoings::Now();
    // What the hero carries: the stations work on by themselves, and their stores change without a press.
    const Census carried = Census::OfCarried();
    const std::vector<std::string> windows = ListAnswers();
    std::string warning;
    const MessageToken token = MessageHub::Subscribe<GameWarningMessage>(
        {this, [&warning](const GameWarningMessage& message) { warning = message.content; }});
    // The press's own request to take the loot within reach, apart from what the hook hauls in meanwhile.
    bool isTakingAsked = false;
    const MessageToken takeToken = MessageHub::Subscribe<TakeLootRequested>(
        {this, [&isTakingAsked, &action](const TakeLootRequested& message) {
             isTakingAsked |= message.sender.As<const BaseActionButton>() == &action;
         }});
    // A button that looks again now and then may light up under the finger, in a long frame, before it is
    // lifted: it acts drawn as it was when it was clicked.
    bool isClickedLit = false;
    const MessageToken clickToken = MessageHub::Subscribe<OnButtonClicked>(
        {this, [&isClickedLit, button](const OnButtonClicked& message) {
             isClickedLit |= message.sender.As<const MyButton>() == button && !IsDrawnPaleWhole(*button);
         }});
    // What the press paid for a cast, whenever it is taken: only a bobber that flies is worth it.
    const models::ItemModel* castsPrice =
        dynamic_cast<const FishingButtonBeh*>(&action) ? FindCastsPrice() : nullptr;
    int paidForCast = 0;
    const MessageToken paidToken = MessageHub::Subscribe<ItemWasTaken>(
        {this, [&paidForCast, castsPrice](const ItemWasTaken& taken) {
             if (castsPrice && taken.content && taken.content->GetItem() == castsPrice) {
                 paidForCast += taken.content->GetCount();
             }
         }});
    // What the hero says of the press: a rod that cannot cast says why through him.
    bool isSaid = false;
    auto& saying = GlobalEvents::General().CharacterSaid;
    const std::remove_reference_t<decltype(saying)>::Handler onSaid{
        this, [&isSaid](const Ref<SceneNode>&, const std::string&) { isSaid = true; }};
    saying.Add(onSaid);
    _driver.Tap(*point);
    // At once, before the attempt's own timers may end it.
    const bool isFishEnded = HeroDoings::Now().IsFishEndedSince(before);
    // Something that came about meanwhile, as loot drifting past within reach of the rod, paled it for a
    // while: the button itself told why it did not act.
    bool isPaledSince = false;
    // The hero takes out his rod and turns to the sea before he casts.
    const bool isStarted = _driver.WaitUntil(
        [&] {
            isPaledSince |= !isDrawnPale && IsDrawnPaleWhole(*button);
            return HeroDoings::Now().IsStartedSince(before);
        },
        ACTION_SECONDS);
    token.Dispose();
    takeToken.Dispose();
    clickToken.Dispose();
    saying.Remove(onSaid);
    const bool isOpened = ListAnswers() != windows;
    const bool isTold = (!warning.empty() && FindText(warning).has_value()) || isPaledSince;
    const std::string gained = Census::OfCarried().DescribeExcessOver(carried);
    const std::string spent = carried.DescribeExcessOver(Census::OfCarried());
    const bool isCounted = !gained.empty() || !spent.empty();
    const StatusController* statuses = InjectHelper::GetStatusController();
    const bool isFallen = statuses && statuses->IsDead();
    const std::string name =
        fmt::format("the HUD's {} in {}", action.GetNode().GetName(), _driver.GetScene());
    if (!isDrawnPale && !isCoolingDown && !isStarted && !isFishEnded && !isOpened && !isTold && !isCounted &&
        !isFallen) {
        _rules.Report(
            "an action button drawn usable does nothing and says nothing",
            fmt::format("{}{}", name, warning.empty() ? "" : ", its warning \"" + warning + "\" unseen"));
    }
    // A rod that cannot cast says why, but not in an attempt's first second, when it ignores a press for a
    // moment.
    const bool isRod = dynamic_cast<const FishingButtonBeh*>(&action) != nullptr;
    if (isRod && isDrawnPale && !before.isFishing && !isSaid && !isTold && !isOpened && !isFallen) {
        _rules.Report("the rod's button drawn pale says nothing of why it cannot cast", name);
    }
    // The take-by-hand button acts by asking for the loot within reach: what the hero carries may change
    // meanwhile by a craft that ends, a bolt that the harpoon shoots or a haul that the hook, which pales the
    // button while it is out, brings in; and a rod acts by casting.
    const bool isTaken = isTakingAsked && dynamic_cast<const TakeLootByHandButton*>(&action);
    if (isDrawnPale && !isClickedLit && (isStarted || isFishEnded || isOpened || isTaken)) {
        _rules.Report(
            "an action button drawn pale acts",
            fmt::format("{}: {}", name, DescribeDoings(before, HeroDoings::Now(), isOpened, gained + spent)));
    }
    if (castsPrice && (isStarted || paidForCast > 0)) {
        (void)_driver.WaitUntil([] { return IsBobberOut() || !HeroDoings::Now().isFishing; }, CAST_SECONDS);
        if (paidForCast > 0 && !IsBobberOut()) {
            _rules.Report("a cast is paid for and never flies",
                          fmt::format("{}: {} {} taken", name, paidForCast, DescribeItem(castsPrice)));
        }
    }
    paidToken.Dispose();
}

void Trials::PressItemButton() {
    if (IsAtLarge() && _random.Range(0, 4) == 0) {
        std::vector<const BaseActionButton*> actions;
        for (const auto* rod : Scenes::FindComponents<FishingButtonBeh>()) {
            actions.push_back(rod);
        }
        for (const auto* hand : Scenes::FindComponents<TakeLootByHandButton>()) {
            actions.push_back(hand);
        }
        if (!actions.empty()) {
            PressActionButton(*PickFrom(actions, _random));
            return;
        }
    }
    if (const auto stations = Scenes::FindComponents<WorkstationUseInventoryButtonsView>();
        !stations.empty()) {
        PressStationUse(*PickFrom(stations, _random));
        return;
    }
    const std::vector<PocketButton*> pockets = Scenes::FindComponents<PocketButton>();
    if (IsAtLarge() && !pockets.empty() && _random.Range(0, 2) == 0) {
        PressPocket(*PickFrom(pockets, _random));
        return;
    }
    if (!Scenes::FindComponent<UseInfoDiscardButtonsView>() &&
        (!IsAtLarge() || !_errands.TapAny("BagButton"))) {
        return;
    }
    if (const std::vector<Component*> items = ListTappableItems(); !items.empty()) {
        constexpr std::array BUTTONS{PanelButton::Use, PanelButton::Info, PanelButton::Discard};
        PressPanelButton(*PickFrom(items, _random), PickFrom(BUTTONS, _random));
    }
}

void Trials::PressPanelButton(Component& itemView, PanelButton which) {
    const Ref<Component> view = &itemView;
    const std::optional<Vec2> point = FindReachedPoint(view->GetNode());
    const auto* item = dynamic_cast<const IItem*>(view.Get());
    const std::shared_ptr<records::ItemSlot> slot = item ? item->GetItemSlotData() : nullptr;
    if (!point || !slot) {
        return;
    }
    _driver.Tap(*point);
    _driver.Wait(MOMENT_SECONDS);
    const auto* buttons = Scenes::FindComponent<UseInfoDiscardButtonsView>();
    if (!view || !buttons || !ItemSlotExtension::AnyItem(*slot)) {
        return;
    }
    const auto [button, name] = which == PanelButton::Use ? std::pair(buttons->useButton.Get(), "Use")
                                : which == PanelButton::Info
                                    ? std::pair(buttons->infoButton.Get(), "Info")
                                    : std::pair(buttons->discardButton.Get(), "Discard");
    if (button) {
        PressAndHear(*button, slot,
                     fmt::format("the item panel's {} for {} in {}", name,
                                 DescribeItem(Stack::Of(*slot).item), view->GetNode().GetPath()));
    }
}

void Trials::PressPocket(PocketButton& pocket) {
    const std::shared_ptr<records::ItemSlot> slot = pocket.GetSlot();
    if (const auto* button = pocket.GetNode().GetComponent<MyButton>(); button && slot) {
        PressAndHear(*button, slot,
                     fmt::format("the HUD's pocket of {}", DescribeItem(Stack::Of(*slot).item)));
    }
}

void Trials::PressStationUse(WorkstationUseInventoryButtonsView& buttons) {
    const std::shared_ptr<records::Workstation> station = buttons.GetWorkstation();
    const auto finished = station ? WorkstationExtension::GetCraftCompletedSlot(*station) : nullptr;
    if (finished && buttons.useButton && ItemSlotExtension::AnyItem(finished->GetItemSlot())) {
        PressAndHear(*buttons.useButton, finished->GetItemSlot().Share(),
                     fmt::format("the station's Use for {} at {}",
                                 DescribeItem(Stack::Of(finished->GetItemSlot()).item),
                                 buttons.GetNode().GetPath()));
    }
}

void Trials::PressTradersBuy(const WinVendingMachine& trader) {
    if (const MyButton* buy = trader.buyButton.Get()) {
        PressAndHear(*buy, nullptr, "the trader's Buy");
    }
}

void Trials::PressAndHear(const Selectable& button, const std::shared_ptr<records::ItemSlot>& slot,
                          const std::string& name) {
    const std::optional<Vec2> point =
        button.GetNode().IsActiveInHierarchy() ? FindReachedPoint(button.GetNode()) : std::nullopt;
    if (!point) {
        return;
    }
    const bool isDrawnPale = IsDrawnPale(button);
    const bool isCoolingDown = IsCoolingDown(button);
    // With no slot there is no stack to use up; an empty one stands for it.
    const Stack before = slot ? Stack::Of(*slot) : Stack{};
    const Census everything = Census::OfEverything();
    const std::vector<std::string> windows = ListAnswers();
    const bool wasBuilding = IsBuilding();
    std::string warning;
    const MessageToken token = MessageHub::Subscribe<GameWarningMessage>(
        {this, [&warning](const GameWarningMessage& message) { warning = message.content; }});
    _driver.Tap(*point);
    _driver.Wait(MOMENT_SECONDS);
    token.Dispose();
    const bool isUsed = slot && Stack::Of(*slot) != before && !IsOnlyWornDown(*slot, before);
    const std::vector<std::string> answers = ListAnswers();
    const bool isScreenChanged = answers != windows || IsBuilding() != wasBuilding;
    // Something else may close a window meanwhile, as a fall into the sea does; a pale button opens nothing.
    const bool isOpened = std::ranges::any_of(
        answers, [&windows](const std::string& window) { return std::ranges::count(windows, window) == 0; });
    const bool isTold = !warning.empty() && FindText(warning).has_value();
    const std::string gained = Census::OfEverything().DescribeExcessOver(everything);
    const std::string spent = everything.DescribeExcessOver(Census::OfEverything());
    const bool isCounted = !gained.empty() || !spent.empty();
    // A hero who falls meanwhile is shown nothing more: what the press would open waits for no dying man.
    const StatusController* statuses = InjectHelper::GetStatusController();
    const bool isFallen = statuses && statuses->IsDead();
    if (!isDrawnPale && !isCoolingDown && !isUsed && !isScreenChanged && !isTold && !isCounted && !isFallen) {
        _rules.Report(
            "a button of an item drawn usable does nothing and says nothing",
            fmt::format("{}{}", name, warning.empty() ? "" : ", its warning \"" + warning + "\" unseen"));
    }
    if ((isDrawnPale || isCoolingDown) && (isUsed || isOpened || IsBuilding() != wasBuilding)) {
        _rules.Report("a button of an item drawn pale acts",
                      fmt::format("{}{}", name, isDrawnPale ? "" : ", while its cooldown runs"));
    }
}

namespace {

/// The keys whose button opens a window of that type, and the crosses of that window that a tap reaches.
struct Closers {
    std::vector<Key> keys;
    std::vector<Vec2> crosses;
};

Closers FindClosers(const WinBase& window) {
    Closers closers;
    if (const auto* keyboard = Scenes::FindComponent<KeyboardInputProvider>()) {
        for (const KeyPressActionBinding& binding : keyboard->keyHandlers) {
            const auto* press = dynamic_cast<const PressButtonHandler*>(binding.handler.Get());
            const auto* opener =
                press && press->button ? press->button->GetComponent<WindowOpenerBeh>() : nullptr;
            if (opener && opener->windowType == window.GetWindowType()) {
                closers.keys.push_back(binding.key);
            }
        }
    }
    for (const Selectable* control : window.GetNode().GetComponentsInChildren<Selectable>()) {
        const std::optional<Vec2> point = control->GetNode().GetName() == "Close" && control->AcceptsInput()
                                              ? FindReachedPoint(control->GetNode())
                                              : std::nullopt;
        if (point) {
            closers.crosses.push_back(*point);
        }
    }
    return closers;
}

} // namespace

void Trials::CloseUnderSpeech() {
    // A tap in the spot of the one that opened the window, a moment after it, is for what the player saw
    // there, not for a cross that came under it: a close comes once that moment is past.
    _driver.Wait(EventSystem::QUICK_TAP_SECONDS + _driver.GetFrameSeconds());
    const GUIManager* gui = GUIManager::GetInstance();
    const Ref<WinBase> top = GUIManager::GetTopmost();
    // An advertisement holds the screen: no close of the player's reaches the window under it.
    if (!top || IsAdvertisementPlaying() || IsBeingTaught() || !gui || gui->IsPlayerDead()) {
        return;
    }
    GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/EMPTY_LOOT");
    _driver.RunFrames(2);
    const Closers closers = FindClosers(*top);
    const std::size_t ways = closers.keys.size() + closers.crosses.size();
    if (ways == 0 || !top) {
        return;
    }
    const auto chosen = static_cast<std::size_t>(_random.Range(0, static_cast<int>(ways)));
    const bool isKey = chosen < closers.keys.size();
    if (isKey) {
        _driver.HoldKey(closers.keys[chosen], 0.1);
    } else {
        _driver.Tap(closers.crosses[chosen - closers.keys.size()]);
    }
    _driver.Wait(MOMENT_SECONDS);
    if (top && !top->IsClosed()) {
        _rules.Report("a close leaves its window open while the hero speaks",
                      fmt::format("{} by {}", top->GetNode().GetPath(), isKey ? "its key" : "its cross"));
    }
}

/// As a player who has not seen the fall: the watch finds what opens on the dying hero.
void Trials::TapTheHud() {
    std::vector<UiItem> shown = ListShown();
    std::erase_if(shown, [](const UiItem& item) {
        return !item.control || item.node->GetPath().find("/Hud/") == std::string::npos;
    });
    if (!shown.empty()) {
        const auto chosen = static_cast<std::size_t>(_random.Range(0, static_cast<int>(shown.size())));
        _driver.Tap(shown[chosen].rect.GetCenter());
    }
}

} // namespace tide
