#include "drive/driver/monkey/RuleWatch.h"

#include "content/islands/kit/Island.h"
#include "content/models/enemies/Anatomy.h"
#include "content/story/StoryItems.h"
#include "content/templates/hero/Hero.h"
#include "drive/driver/Driver.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/FollowerPoseWatch.h"
#include "drive/driver/monkey/Situation.h"
#include "drive/driver/monkey/Solids.h"
#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Context.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/ProductionStatus.h"
#include "game/core/SceneNames.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/PointerMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/pausing/Pauser.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectId.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Tutorials.h"
#include "game/data/records/World.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/fx/AnimatorHolder.h"
#include "game/fx/outline/FocusOutliner.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/input/MovementAxes.h"
#include "game/player/input/TouchListener.h"
#include "game/player/navigation/WalkTowardsEnemy.h"
#include "game/player/states/PlayerInWaterState.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/attacks/AttackEnemyBeh.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/startup/WinSplash.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/controls/Tooltips.h"
#include "game/ui/hud/actions/InteractionButtonBeh.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/hud/feeds/HUDDamageNumbers.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/popups/travel/GoToPopups.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/CurrencyViews.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/items/slots/IItem.h"
#include "game/ui/windows/items/slots/ItemBeh.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/day/DayManager.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/travel/LeaveIslandArea.h"
#include "game/world/triggers/SceneEntranceSceneObject.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace tide {

namespace {

/// A frame or two may pass before a change is seen everywhere.
constexpr int SETTLING_FRAMES = 30;
/// How far within the landing circle's trigger the hero's middle stands before he must be counted in it.
constexpr float LANDING_CIRCLE_MARGIN = 0.2f;
/// Longer than a step aside or a push, shorter than a walk.
constexpr float LONGEST_HELD_WALK = 1.5f;
/// Between the two ways that one walk on counts as, a quarter turn.
constexpr float WIDEST_TURN = 0.7f;
/// A passage carries nobody in the first second of its scene, and the hero comes a little later.
constexpr int ARMING_FRAMES = 90;
/// In one frame, beyond anyone's pace.
constexpr float LONGEST_STRIDE = 0.3f;
/// Before the death window can be answered.
constexpr int DEATH_SETTLING_FRAMES = 90;
/// Longer than the cinema's curtains take to come or go.
constexpr int CURTAINS_DRAWING_FRAMES = 60;
/// A lesson may hold touch between its cards and its hand for a moment, never for longer.
constexpr double BARE_HOLD_SECONDS = 3;
/// A lesson's hand or spotlight that slides along with what it shows may lag behind it for a moment.
constexpr double LESSON_SETTLING_SECONDS = 0.5;
constexpr int FRAMES_BETWEEN_SLOW_LOOKS = 30;
/// The blow that kills may wear the gear too.
constexpr int MOST_WEAR_OF_A_BLOW = 5;
/// Of items leaving the death bag in one frame, when it is taken whole.
constexpr std::size_t KINDS_TAKEN_AT_ONCE = 2;
/// The wait of a tapped thing's use. Whatever pauses or slows the game, it ends long before the frames are
/// up.
constexpr float CLOCK_PROBE_SECONDS = 0.2f;
constexpr int CLOCK_PROBE_FRAMES = 300;
/// Above the floors of every level, below the top of anything built on them.
constexpr float HIGHEST_DECK = 0.5f;
/// How far the hero's drawn body may lie within a solid thing: a walker slides along them with a hair's gap,
/// and the faces of rocks and hills are not quite flat.
constexpr float DEEPEST_GRAZE = 0.05f;
/// Of an enemy let go and aimed at again within so many seconds, without dying between: it blinks.
constexpr int AIM_BLINKS = 3;
constexpr double AIM_BLINK_SECONDS = 5;
/// Of the hook made ready again within so many seconds, the loot in view the same and the hero all but still:
/// the hook button blinks.
constexpr int HOOK_BLINKS = 3;
constexpr double HOOK_BLINK_SECONDS = 5;
constexpr float HOOK_BLINK_SPOT = 0.25f;
/// Between two ways that count as one steering, a turn of some twenty degrees.
constexpr float STEADY_STEERING = 0.94f;
/// Within the reach of every weapon and of the bare hands, so that no approach is needed.
constexpr float SURE_REACH = 1.5f;
/// Beyond the cooldown, for the strike to begin: a frame or two, and a blow in flight that must land first.
constexpr double STRIKE_SLACK_SECONDS = 1;
/// Left of a research, so that the clock alone does not end it across a relaunch.
constexpr ServerSeconds LONG_RESEARCH_SECONDS = 5;

using records::Inventory;
using records::ItemSlot;

/// Whether skipping the running research costs nothing; none without one, or with little of it left.
std::optional<bool> IsResearchSkipFree() {
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!production || !production->GetCurrentResearch() ||
        production->GetTimeLeftForCurrentResearch() < LONG_RESEARCH_SECONDS) {
        return std::nullopt;
    }
    return production->GetSkipCurrentResearchForGoldPrice().count == 0;
}

const records::Hero& GetHero() {
    return GameData::GetGameProgress()->GetHero();
}

/// Every task of the quest that falls short counts items held, which the player uses as he likes.
bool IsShortOnlyOfItemsHeld(const QuestsManager& quests, const records::QuestData& quest) {
    return std::ranges::all_of(quest.GetTasks(), [&quests](const std::shared_ptr<records::TaskData>& task) {
        return quests.IsTaskCompleted(*task) || dynamic_cast<const models::QuestTaskItem*>(task->GetTask());
    });
}

bool IsDead() {
    const StatusController* statuses = InjectHelper::GetStatusController();
    return statuses && statuses->IsDead();
}

/// Nothing is open over a dying hero; over one dead for good, only his death window and where it leads: its
/// notices, and the shop for the gold that it asks.
bool MayBeOpenOverTheDead(WindowType type, bool isDeadForGood) {
    static constexpr std::array DEATH_WINDOWS_OWN{WindowType::Death, WindowType::DefaultPopup,
                                                  WindowType::Shop, WindowType::PurchaseProduct};
    return isDeadForGood && std::ranges::count(DEATH_WINDOWS_OWN, type) > 0;
}

/// He uses, gathers, hooks or fishes, and leans into what he works at.
bool IsAtWork() {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    return monitor.IsInteractionInProgress() || monitor.IsHookingInProgress() ||
           monitor.IsChoppingInProgress() || monitor.IsMiningInProgress() || monitor.IsDiggingInProgress() ||
           monitor.IsMachettingInProgress() || monitor.IsHummeringInProgress() ||
           monitor.IsFishingInProgress();
}

std::vector<std::shared_ptr<ItemSlot>> ListWornSlots() {
    std::vector<std::shared_ptr<ItemSlot>> worn;
    for (const auto& slot : GetHero().GetEquippedItems().GetItemSlots()) {
        if (ItemSlotExtension::AnyItem(*slot) && !InventoryController::IsBagSlot(*slot)) {
            worn.push_back(slot);
        }
    }
    return worn;
}

int GetWornArmour() {
    int armour = 0;
    for (const auto& slot : ListWornSlots()) {
        armour += ItemSlotExtension::GetTotalStatsValueFromActions(*slot, HeroStatType::Armor);
    }
    return armour;
}

bool IsOnUnsafeIsland() {
    const models::IslandModel* island = GameData::GetGameProgress()->GetVisitedIslands().GetCurrentIsland();
    return island && !island->safeDeath;
}

std::string DescribeEnemy(const EnemyLogic& enemy) {
    return fmt::format("{} at {:.1f}, {:.1f}", enemy.GetNode().GetName(), enemy.GetNode().GetPosition().x,
                       enemy.GetNode().GetPosition().z);
}

/// The picture along the HUD's top that hides that point of the screen, in pixels from the top left; null
/// where none does.
const Image* FindHudPictureOver(Vec2 point) {
    for (const std::string_view region : {"Hud/Left", "Hud/TopBar", "Hud/Right"}) {
        for (const SceneNode* piece : FindNodesAt(region)) {
            for (const Image* picture : piece->GetComponentsInChildren<Image>()) {
                const auto* rect = picture->GetComponent<RectTransform>();
                if (picture->IsActiveAndEnabled() && picture->GetDrawnColor().a > 0 && rect &&
                    rect->ContainsScreenPoint(FlipY(point))) {
                    return picture;
                }
            }
        }
    }
    return nullptr;
}

/// The middle of the enemy and the points of its figure halfway from its middle to its sides, where they show
/// on the screen, in pixels from the top left.
std::vector<Vec2> FindBodyOnScreen(const EnemyLogic& enemy) {
    const std::optional<Bounds> figure = enemy.FindFigureBounds();
    const Camera* camera = Camera::GetMain();
    const std::optional<Vec2> middle = FindMiddle(enemy.GetNode());
    if (!figure || !camera) {
        return middle ? std::vector{*middle} : std::vector<Vec2>{};
    }
    std::vector<Vec3> points;
    const Vec3 halfway = figure->size * 0.25f;
    for (const float x : {-halfway.x, 0.0f, halfway.x}) {
        for (const float z : {-halfway.z, 0.0f, halfway.z}) {
            points.push_back(figure->center + Vec3(x, 0, z));
        }
    }
    std::vector<Vec2> shown;
    if (middle) {
        shown.push_back(*middle);
    }
    const Rect screen{{}, Screen::GetSize()};
    for (const Vec3 point : points) {
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        if (onScreen.z > 0 && screen.Contains(Vec2(onScreen))) {
            shown.push_back(FlipY(Vec2(onScreen)));
        }
    }
    return shown;
}

/// Where the player cannot see the enemy: it is switched off, or no part of its body lies on the screen
/// outside the pictures of the HUD's pieces along the top; empty while he sees some of it.
std::string FindWhereUnseen(const EnemyLogic& enemy) {
    if (!enemy.GetNode().IsActiveInHierarchy()) {
        return "switched off";
    }
    const std::vector<Vec2> shown = FindBodyOnScreen(enemy);
    if (shown.empty()) {
        return "off the screen";
    }
    const Image* over = nullptr;
    for (const Vec2 point : shown) {
        over = FindHudPictureOver(point);
        if (!over) {
            return "";
        }
    }
    return fmt::format("at {:.0f}, {:.0f} under {}", shown.front().x, shown.front().y,
                       over->GetNode().GetPath());
}

/// What a step of the first lessons asks the player to do, known by the step's name.
struct LessonAsk {
    std::string_view step;
    std::string_view asked;
    /// The missing part of it, if any.
    std::optional<std::string> (*findMissing)(const GameRaft& raft, const LessonStepRaft& meanwhile);
};

/// A piece that a shark ate was not mended, though nothing bitten is left of it.
std::optional<std::string> FindBitten(const GameRaft& raft, const LessonStepRaft& meanwhile) {
    if (meanwhile.piecesEaten > 0) {
        return fmt::format("sharks ate {} pieces meanwhile", meanwhile.piecesEaten);
    }
    for (const GameRaft::Construction& piece : raft.GetConstructions()) {
        if (piece->IsDamaged()) {
            return fmt::format("{} at ({}, {}) stands at {} of {}", piece->GetModel()->bexelId,
                               piece->GetPosition().x, piece->GetPosition().y, piece->GetDurability(),
                               piece->GetModel()->durability);
        }
    }
    return std::nullopt;
}

std::vector<std::uint32_t> ListFloors(const GameRaft& raft) {
    std::vector<std::uint32_t> floors;
    for (const GameRaft::Construction& piece : raft.GetConstructions()) {
        if (piece->IsBase()) {
            floors.push_back(piece->GetId());
        }
    }
    return floors;
}

/// A floor built is one that was not there as the step began, however many others the player packed away
/// meanwhile.
std::optional<std::string> FindNoNewFloor(const GameRaft& raft, const LessonStepRaft& meanwhile) {
    const std::vector<std::uint32_t> floors = ListFloors(raft);
    const bool isAnyNew = std::ranges::any_of(
        floors, [&meanwhile](std::uint32_t id) { return !std::ranges::count(meanwhile.floorsAtStart, id); });
    return isAnyNew ? std::nullopt
                    : std::optional(
                          fmt::format("no floor of the {} on the raft is new: {} stood as the step began",
                                      floors.size(), meanwhile.floorsAtStart.size()));
}

/// The harpoon's lesson ends on a spear in the hero's hands or pockets.
std::optional<std::string> FindNoSpear(const GameRaft&, const LessonStepRaft&) {
    constexpr const char* SPEAR = "1046";
    const auto* spear = DataEditor::GetModelByBexelId<models::ItemModel>(SPEAR);
    const InventoryController* items = InjectHelper::GetInventoryController();
    if (!spear || !items || items->GetCarriedCount(spear) > 0) {
        return std::nullopt;
    }
    return std::optional<std::string>("he carries none");
}

constexpr LessonAsk LESSON_ASKS[] = {
    {"Build", "a piece of deck built", &FindNoNewFloor},
    {"Repair", "the bitten piece mended", &FindBitten},
    {"Harpoon", "a spear crafted", &FindNoSpear},
};

/// The step of the lesson under way, as the save has it: the one that a relaunch takes up again.
const models::TutorialStep* FindLessonStep() {
    const GameProfile* profile = GameData::GetGameProgress();
    if (!profile) {
        return nullptr;
    }
    for (const auto& tutorial : profile->GetTutorial().GetTutorials()) {
        if (const models::TutorialStep* step = tutorial->GetTutorialStep();
            step && !tutorial->IsCompleted()) {
            return step;
        }
    }
    return nullptr;
}

std::string DescribeLesson() {
    if (!IsBeingTaught()) {
        return "";
    }
    const models::TutorialStep* step = FindLessonStep();
    return step ? ", in the tutorial's step " + step->name : ", in a tutorial";
}

Vec2 GetSteering() {
    Container* container = Context::FindContainerFor(nullptr);
    return container ? MovementAxes(*container).Get() : Vec2();
}

bool IsAnyWay(Vec2 steering) {
    constexpr float LEAST_INPUT = 0.1f;
    return glm::length(steering) > LEAST_INPUT;
}

/// The keys, the stick and the walks to a goal all steer by the movement axes.
bool IsSteered() {
    return IsAnyWay(GetSteering());
}

/// Both not steered, or both steered the same way to within a thumb's wobble on the stick.
bool IsSteeredAlike(Vec2 steering, Vec2 other) {
    if (IsAnyWay(steering) != IsAnyWay(other)) {
        return false;
    }
    return !IsAnyWay(steering) || Dot(Normalized(steering), Normalized(other)) > STEADY_STEERING;
}

/// Whether he stands in the trigger of a way to another scene.
bool IsInAPassage(const SceneNode& hero) {
    constexpr float REACH = 0.4f;
    const Vec3 waist = hero.GetPosition() + axis::UP * 0.6f;
    return std::ranges::any_of(Physics::OverlapSphere(waist, REACH), [](const Collider* collider) {
        return collider->GetNode().GetComponent<SceneEntranceSceneObject>() != nullptr;
    });
}

/// The weapon button while it is shown and answers a press; null otherwise.
const WeaponButtonBeh* FindLiveWeaponButton() {
    const auto* button = Scenes::FindComponent<WeaponButtonBeh>();
    const auto* control = button ? button->GetComponentInParent<MyButton>() : nullptr;
    return control && control->AcceptsInput() ? button : nullptr;
}

/// A lesson's card stills the world while it is read: the hero stands still with it.
bool IsStilledByLesson() {
    return Context::GetProjectContainer().Resolve<ProcessManager>().GetTimeScale() == 0;
}

/// The enemy in focus, while it lives so near the living hero that any strike reaches it, and nothing steers
/// him, walks him, holds the game or stills the world (which holds the strike until it goes on); null
/// otherwise.
Ref<EnemyLogic> FindEnemyToStrike() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    const Pauser& pauser = Context::GetProjectContainer().Resolve<Pauser>();
    if (!target || !target->IsAlive() || IsDead() || pauser.IsPaused(ProcessFlag::MainGameplay) ||
        IsStilledByLesson() || IsSteered() || IsWalkedToAGoal()) {
        return nullptr;
    }
    return Distance(FindHero()->GetPosition(), target->GetNode().GetPosition()) < SURE_REACH ? target
                                                                                             : nullptr;
}

/// A popup's background lies over the whole screen and takes every finger that misses the popups.
bool IsCoveredByPopup() {
    const GUIManager* gui = GUIManager::GetInstance();
    return gui && gui->popupBg && gui->popupBg->IsActiveAndEnabled();
}

/// A finger steers by the joystick, which goes with the HUD, and only while the listener passes its moves,
/// no popup covers the screen and no lesson stills the world.
bool IsTouchHeld() {
    Container* container = Context::FindContainerFor(nullptr);
    const TouchListener* listener = container ? container->TryResolve<TouchListener>() : nullptr;
    const auto* joystick = Scenes::FindComponent<Joystick>();
    return (listener && !listener->IsMovingEnabled()) || IsCoveredByPopup() || IsStilledByLesson() ||
           !joystick || !joystick->IsActiveAndEnabled();
}

/// A dragged view leaves its slot for the canvas until it is dropped.
bool IsDragged(const Component& view) {
    const auto* item = dynamic_cast<const ItemBeh*>(&view);
    return item && item->parentSlot && view.GetNode().GetParent() != item->parentSlot.Get();
}

std::vector<std::string> ListTextsOf(const SceneNode& node) {
    std::vector<std::string> texts;
    for (const Text* text : node.GetComponentsInChildren<Text>()) {
        if (!text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

/// The graphics below the node that are drawn on the screen at all, by their paths.
std::vector<std::string> ListDrawnBelow(const SceneNode& root) {
    constexpr float LEAST_DRAWN_ALPHA = 0.02f;
    std::vector<std::string> drawn;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            const Graphic& graphic = *item.graphic;
            const bool isSeen =
                item.alpha * graphic.GetColor().a >= LEAST_DRAWN_ALPHA &&
                !graphic.GetRectTransform().GetScreenRect().Intersection({{}, Screen::GetSize()}).IsEmpty();
            if (isSeen && graphic.GetNode().IsWithin(root) &&
                !std::ranges::count(drawn, graphic.GetNode().GetPath())) {
                drawn.push_back(graphic.GetNode().GetPath());
            }
        }
    }
    return drawn;
}

/// A control of the interface on the screen, no larger than a button, that a tap on part of the rectangle
/// would reach before the world; none if taps all over it reach the world, a backdrop or a mark that the
/// world holds up over a thing, as a bitten piece's.
std::optional<std::string> FindControlOver(const Rect& drawn) {
    constexpr float LARGEST_CONTROL_SHARE = 0.25f;
    const auto* lesson = Scenes::FindComponent<TutorialView>();
    const Vec2 screen = Screen::GetSize();
    for (const float across : {0.1f, 0.5f, 0.9f}) {
        for (const float up : {0.1f, 0.5f, 0.9f}) {
            for (const SceneNode* hit :
                 EventSystem::RaycastAll(drawn.position + drawn.size * Vec2(across, up))) {
                if (lesson && hit->IsWithin(lesson->GetNode())) {
                    continue;
                }
                const auto* control = hit->GetComponentInParent<Selectable>();
                const auto* canvas = control ? control->GetComponentInParent<Canvas>() : nullptr;
                const Vec2 face = control ? control->GetRectTransform().GetScreenRect().size : Vec2();
                if (canvas && canvas->IsOnScreen() &&
                    face.x * face.y <= LARGEST_CONTROL_SHARE * screen.x * screen.y) {
                    return control->GetNode().GetPath();
                }
                break;
            }
        }
    }
    return std::nullopt;
}

bool AreCurtainsDrawn(const CutsceneManager& cinema) {
    return cinema.upCurtain->GetAnchoredPosition().y != 0 || cinema.downCurtain->GetAnchoredPosition().y != 0;
}

/// Why a tap at the middle of the lesson's pointer would not reach its target were the lesson not over it;
/// none if it would.
std::optional<std::string> FindWhyUnreached(const TutorialObjectButton& pointer, const ObjectId& target) {
    const Vec2 middle = pointer.GetRectTransform().GetScreenRect().GetCenter();
    const auto* lesson = Scenes::FindComponent<TutorialView>();
    const SceneNode* hit = nullptr;
    for (SceneNode* node : EventSystem::RaycastAll(middle)) {
        if (!lesson || !node->IsWithin(lesson->GetNode())) {
            hit = node;
            break;
        }
    }
    if (!target.GetComponent<RectTransform>()) {
        const Camera* camera = Camera::GetMain();
        const Vec3 seen = camera ? camera->WorldToViewportPoint(target.GetNode().GetPosition()) : Vec3();
        if (IsDead()) {
            return "the hero lies dead";
        }
        if (hit) {
            return "the tap met " + hit->GetPath();
        }
        const bool isInSight = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        return isInSight ? std::nullopt : std::optional<std::string>("the thing is out of sight");
    }
    if (!hit || !hit->IsWithin(target.GetNode())) {
        return hit ? "the tap met " + hit->GetPath() : "the tap met nothing";
    }
    const auto* control = target.GetNode().GetComponentInChildren<Selectable>();
    if (control && !control->AcceptsInput()) {
        return std::string("the control is locked");
    }
    const bool isShown = std::ranges::any_of(ListShown(), [&target](const UiItem& item) {
        return item.node && item.node->IsWithin(target.GetNode());
    });
    return isShown ? std::nullopt : std::optional<std::string>("the control is not drawn");
}

std::string NameShown(const ItemDescriptionView& panel) {
    const Text* name = panel.baseItem ? panel.baseItem->text.Get() : nullptr;
    return name ? name->GetText() : "";
}

std::string AmountShown(const ItemDescriptionView& panel) {
    return panel.amountText ? panel.amountText->GetText() : "";
}

bool IsAnyPanelShown() {
    return std::ranges::any_of(
        Scenes::FindComponents<ItemDescriptionView>(), [](const ItemDescriptionView* panel) {
            return panel->GetNode().IsActiveInHierarchy() && !NameShown(*panel).empty();
        });
}

/// The view's path, with the place of its slot among its neighbours and what it holds: the slots of a grid
/// share one path.
std::string DescribeStack(const ItemBeh& view) {
    const SceneNode* slot = view.GetNode().GetParent();
    const std::string place = slot ? fmt::format(" at place {}", slot->GetSiblingIndex() + 1) : "";
    return fmt::format("{}{} (\"{}\" {})", view.GetNode().GetPath(), place,
                       view.IsEmpty() ? "" : view.GetModel()->name.GetValue(), view.GetAmount());
}

/// How far across the ground from the mark the hero may stand and still use the thing that it marks: out to
/// the far side of the thing's triggers, and his own breadth beyond. A mark of nothing that the hero uses is
/// judged within a few steps of it.
float FindReachOfMarked(const ImportantInteractionObjectBeh& mark, const SceneNode& hero) {
    constexpr float A_FEW_STEPS = 2.5f;
    const auto* thing = mark.GetNode().GetComponentInParent<CollisionChecker>();
    const auto* body = hero.GetComponent<CharacterController>();
    float reach = 0;
    for (const Collider* trigger :
         thing ? thing->GetNode().GetComponents<Collider>() : std::vector<Collider*>{}) {
        if (trigger->IsTrigger()) {
            const Bounds box = trigger->GetBounds();
            reach = std::max(reach, Length(Flattened(box.center - mark.GetNode().GetPosition())) +
                                        0.5f * std::max(box.size.x, box.size.z));
        }
    }
    return reach > 0 ? reach + (body ? body->GetRadius() : 0) : A_FEW_STEPS;
}

bool LooksGold(Color color) {
    return color.r > 0.55f && color.g > 0.4f && color.r >= color.g && color.b < 0.6f * color.g;
}

/// The share of the rect's pixels that show gold, of those off the hero's figure; none where too few lie off
/// him to tell. The rect is in pixels from the top left, as the frame is.
std::optional<float> MeasureGoldShown(const Screenshot& frame, Rect rect, std::optional<Rect> hero) {
    constexpr int FEWEST_PIXELS = 40;
    const Vec2 low = glm::max(rect.GetMin(), Vec2(0));
    const Vec2 high = glm::min(rect.GetMax(), Vec2(frame.width, frame.height));
    int judged = 0;
    int gold = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            if (!hero || !hero->Contains(Vec2(x, y))) {
                ++judged;
                gold += LooksGold(frame.GetPixel(x, y)) ? 1 : 0;
            }
        }
    }
    return judged < FEWEST_PIXELS
               ? std::nullopt
               : std::optional<float>(static_cast<float>(gold) / static_cast<float>(judged));
}

/// Where the mark is off the screen, under the HUD, or, in the frame if one was drawn, not to be seen where
/// it stands; none if it shows.
std::optional<std::string> FindMarkOutOfSight(const Camera& camera, const SceneNode& mark,
                                              const Screenshot* frame) {
    // Seen whole, its gold fills more than half of the box round it from any side; hidden in part, far less.
    constexpr float LEAST_GOLD_SHOWN = 0.4f;
    // As it is drawn, every corner of it: straight over the screen's middle its box's axis is a mere line.
    const std::optional<Rect> shape = FindShapeOnScreen(camera, mark);
    if (!shape) {
        return std::nullopt;
    }
    const Vec2 screen = Screen::GetSize();
    const Vec2 top = FlipY(shape->GetMax());
    const Vec2 foot = FlipY(shape->GetMin());
    const Rect seen = Rect::FromCorners(glm::min(top, foot), glm::max(top, foot));
    const Vec3 at = mark.GetPosition();
    if (seen.GetMin().y < 0 || seen.GetMax().y > screen.y || seen.GetMin().x < 0 ||
        seen.GetMax().x > screen.x) {
        return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) off the screen, at {:.0f}, {:.0f}", mark.GetPath(),
                           at.x, at.y, at.z, seen.position.x, seen.position.y);
    }
    bool isUnderUi = false;
    for (const UiItem& item : ListShown()) {
        const std::string path = item.node ? item.node->GetPath() : std::string();
        const bool isWholeScreen = item.rect.size.x * item.rect.size.y > screen.x * screen.y / 2;
        const bool isOverTheWorld = item.node && item.node->GetComponentInParent<HUDDamageNumbers>();
        if (!item.rect.Overlaps(seen) || isWholeScreen) {
            continue;
        }
        isUnderUi = true;
        if (path.find("/Hud/") != std::string::npos && !isOverTheWorld) {
            const Rect shared = item.rect.Intersection(seen);
            return fmt::format("{} under {}, {:.0f}x{:.0f} px of it", mark.GetPath(), path, shared.size.x,
                               shared.size.y);
        }
    }
    const std::optional<Rect> hero = FindHeroOnScreen(camera);
    const std::optional<Rect> heroSeen =
        hero ? std::optional<Rect>(Rect::FromCorners(glm::min(FlipY(hero->GetMin()), FlipY(hero->GetMax())),
                                                     glm::max(FlipY(hero->GetMin()), FlipY(hero->GetMax()))))
             : std::nullopt;
    const std::optional<float> gold =
        frame && !isUnderUi ? MeasureGoldShown(*frame, seen, heroSeen) : std::nullopt;
    if (gold && *gold < LEAST_GOLD_SHOWN) {
        return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) drawn over, {:.0f}% of its box gold",
                           mark.GetPath(), at.x, at.y, at.z, *gold * 100);
    }
    return std::nullopt;
}

/// What keeps the node in colour: the nearest group over it that greys or keeps colours, if any.
std::string DescribeColourKeeper(const SceneNode& node) {
    for (const SceneNode* above = &node; above; above = above->GetParent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->keepsColour) {
            const auto* id = node.GetComponent<ObjectId>();
            return fmt::format(" ({}kept in colour by {})", id ? id->GetId() + ", " : "", above->GetPath());
        }
    }
    return " (under no grey)";
}

} // namespace

int RuleWatch::FramesOf(double seconds) const {
    return std::max(RoundToInt(seconds / _driver.GetFrameSeconds()), 1);
}

RuleWatch::RuleWatch(Driver& driver)
    : _driver(driver), _stillButtons(driver.GetFrameSeconds()), _lessonHand(driver.GetFrameSeconds()) {
    _driver.SetFrameWatcher([this] { OnFrame(); });
}

RuleWatch::~RuleWatch() {
    _driver.SetFrameWatcher({});
}

void RuleWatch::Report(const std::string& rule, const std::string& detail) {
    if (_brokenRules.insert(rule).second) {
        std::string fault = fmt::format("seed {}, {}: {}: {}", _driver.GetOptions().seed,
                                        _step.empty() ? "start" : _step, rule, detail);
        Log::Warning("Watchdog: {} ({})", fault, DescribeSituation());
        _faults.push_back(std::move(fault));
    }
}

void RuleWatch::OnFrame() {
    ++_frame;
    FollowRun();
    FollowKnownRecipes();
    if (const auto card = _cards.FindCardClosedByAnEarlierPress()) {
        Report("a card or window is closed by the lift of a press that began before it opened", *card);
    }
    if (const auto newcomer = _quickTaps.TakeClickOnANewcomer()) {
        Report("a button that came under the spot of a tap a moment ago takes the quick second tap",
               *newcomer);
    }
    if (const auto card = _cards.TakeLessonClosedByADrag()) {
        Report("a lesson's card is closed by a finger dragged over it, not by a tap", *card);
    }
    CheckSplashOverTheScene();
    if (const auto control = _cards.FindControlPressedThroughALesson()) {
        Report("a control acts on a press that came down on a lesson's card", *control);
    }
    // The feed is read on every frame, also while no hero stands in a scene, as one loads: an entry taken
    // back into its pool and brought in again unseen would read as the line it showed before.
    if (const auto line = _feed.FindUnaccountedLine()) {
        Report("the pick-up feed shows a line of an earlier haul", *line);
    }
    if (const auto line = _feed.FindLineNeverShown(_driver.GetFrameSeconds())) {
        Report("an item is gained with no line in the pick-up feed", *line);
    }
    if (!_profile || !FindHero()) {
        _heldWalk = 0;
        return;
    }
    _islandUnderfoot = _profile->GetVisitedIslands().GetCurrentIsland();
    CheckDeadEnemies();
    CheckWearOnTheDead();
    CheckAimedInSight();
    CheckStrikersInSight();
    CheckAimSteady();
    CheckHookSteady();
    CheckMenuButtonsStayPut();
    CheckHealsInAFight();
    CheckBlowsBrokenOff();
    CheckHeldHero();
    CheckWalkByAHeldPress();
    CheckCarriedBack();
    CheckSettledOnTheRaft();
    CheckStandingInsideSolids();
    CheckLandingCircle();
    CheckWayOutRing();
    CheckLeftOnABuiltFloor();
    FollowDeath();
    CheckDayWhileDead();
    CheckSpeechOverTheDead();
    CheckSpeechTakesNoTap();
    CheckWindowsOverTheDead();
    CheckTargetMarkOverTheDead();
    CheckLessonOverTheDead();
    CheckCardOverPopups();
    CheckHudUnderTheBars();
    CheckBareHold();
    CheckHeldLooks();
    CheckLessonAsks();
    FollowLessonPointer();
    CheckLessonHandOnItsThing();
    CheckLessonSpotOnItsControl();
    if (const auto breach = _lessonHand.Check()) {
        Report(breach->rule, breach->detail + DescribeLesson());
    }
    if (const auto breach = _lessonLoot.Check()) {
        Report(breach->rule, breach->detail + DescribeLesson());
    }
    CheckEnergyAdvert();
    CheckProcessClock();
    CheckHeldStrikes();
    CheckStrikeKeepsSwimmerAfloat();
    CheckRaftKeptWhole();
    CheckWarningFades();
    CheckClaimsKept();
    if (const auto swung = _leftBehind.FindBlowSwungForNothing()) {
        Report("a blow refused for full pockets is swung", *swung);
    }
    if (const auto struck = _leftBehind.FindBlowStruckTowardNoRoom()) {
        Report("a tool wears on an island object whose loot has no room, and nothing is refused", *struck);
    }
    if (const auto lost = _leftBehind.FindLootLost()) {
        Report("an island object gives up loot that finds no room", *lost);
    }
    if (const auto lost = _leftovers.FindLostUnwarned()) {
        Report("a use loses what it leaves behind without a warning", *lost);
    }
    if (const auto moved = _stillRows.FindRowMoved()) {
        Report("a list moves a row under the finger within a moment of a tap", *moved);
    }
    if (const auto felt = _feltWeather.FindFeltThroughClothes()) {
        Report("the hero feels heat or cold that what he wears keeps out", *felt);
    }
    if (const auto worn = _hazardWear.FindWornTooFast()) {
        Report("a hazard wears the hero's gear more often than it hits", *worn);
    }
    if (const auto harm = _stillWorld.FindHarm()) {
        Report("someone is harmed while a lesson stills the world", *harm + DescribeLesson());
    }
    if (const auto breach = _stillButtons.Check()) {
        Report(breach->rule, breach->detail);
    }
    if (const auto stayed = _pieceTaps.Check()) {
        Report("a tap on the world leaves the chosen piece where it was and says nothing of why", *stayed);
    }
    if (const auto placed = FindFollowerPlacedByAnotherPose()) {
        Report("something over a thing of the world keeps off the hero as he stood before his pose was set",
               *placed);
    }
    if (_frame % FRAMES_BETWEEN_SLOW_LOOKS == 0) {
        CheckItemPanels();
        CheckPanelsFollowChoice();
        CheckSelectionFrame();
        CheckStationCraftButtons();
        CheckPiecesFollowTheirRecords();
        CheckPiecesHeldByTheRaft();
        CheckStoryItems();
        CheckGoldMarksInSight();
        CheckLeavingWarningMarked();
        FollowTutorialLoot();
        CheckTooltipTold();
        CheckMissingToolMarked();
    }
}

/// The way back warns of something left under a gold mark only while a gold mark shows on the island.
void RuleWatch::CheckLeavingWarningMarked() {
    const auto* popup = Scenes::FindComponent<GoToIslandPopup>();
    if (!popup || !popup->GetNode().IsActiveInHierarchy() || !popup->descriptionText ||
        popup->descriptionText->GetText() != BackendLocalization::Get("ISLE_LEAVING_WARNING")) {
        return;
    }
    constexpr float UNDER_THE_WORLD =
        8; ///< Under the hero, where a creature's holder is parked with its mark.
    const float ground = FindHero()->GetPosition().y;
    const auto isShown = [ground](const ImportantInteractionObjectBeh* mark) {
        return mark->GetNode().IsActiveInHierarchy() &&
               mark->GetNode().GetPosition().y > ground - UNDER_THE_WORLD;
    };
    if (!std::ranges::any_of(Scenes::FindComponents<ImportantInteractionObjectBeh>(), isShown)) {
        Report("the way back warns of something under a gold mark while no gold mark shows",
               _driver.GetScene());
    }
}

/// The hand button offering a tool's work marks a tool that the hero does not hold, as it marks the missing
/// item of a lock, and marks none that he holds.
void RuleWatch::CheckMissingToolMarked() {
    for (const InteractionButtonBeh* button : Scenes::FindComponents<InteractionButtonBeh>()) {
        const IInteractionButton* shown = button->GetCurrentButton();
        if (!shown || !button->GetNode().IsActiveInHierarchy() ||
            !InteractionButtonBeh::IsToolWork(shown->GetType())) {
            continue;
        }
        const bool isHeld = button->GetRequiredTool(shown->GetType()) != nullptr;
        if (button->questionMark->IsActiveInHierarchy() == isHeld) {
            Report("the hand button marks a tool as missing only when it is",
                   fmt::format("tool kind {}, {}", static_cast<int>(shown->GetType()),
                               isHeld ? "held" : "not held"));
        }
    }
}

/// A launch brings a new profile, and new events to follow.
void RuleWatch::FollowRun() {
    const GameProfile* profile = GameData::GetGameProgress();
    if (profile == _profile) {
        return;
    }
    _profile = profile;
    _islandUnderfoot = nullptr;
    _isBackFromIsland = false;
    _living.reset();
    _deadFrames = -1;
    _dayWhileDead.reset();
    _bagToTake.reset();
    _selectedItem = nullptr;
    _selectedSlot.reset();
    _tutorialLoot.clear();
    _arrival = {};
    _clockProbe.reset();
    _framesSinceSpawned = -1;
    _framesInsideSolid = 0;
    _heroFloor.reset();
    _framesOnBuiltFloor = -1;
    _sharkAtTheRaft = nullptr;
    _aimedForAttacking = nullptr;
    _strikers.clear();
    // A step taken up again at a launch, or under way as the watch begins, is judged as one begun now.
    _lessonStep = FindLessonStep();
    _lessonStepRaft = {};
    _passedLessonStep.reset();
    _raftPieces.reset();
    _claimableQuests.clear();
    if (profile) {
        GlobalEvents::Ui().ItemSelected.Add({this, &RuleWatch::OnItemSelected});
        GlobalEvents::Raft().ForceSpawnLoot.Add({this, &RuleWatch::OnLootSpawned});
        GlobalEvents::Inventory().ItemPickedUp.Add({this, &RuleWatch::OnItemPickedUp});
        GlobalEvents::Ui().WindowWasOpened.Add({this, &RuleWatch::OnWindowOpened});
        _takenToken.Dispose();
        _takenToken = MessageHub::Subscribe<ItemWasTaken>({this, &RuleWatch::OnItemTaken});
        _grabbedToken.Dispose();
        _grabbedToken = MessageHub::Subscribe<FloatingLootGrabbed>({this, &RuleWatch::OnLootGrabbed});
        RewardedAdsManager::OnRewardedAdStarted().AddUnique({this, &RuleWatch::OnAdvertStarted});
        RewardedAdsManager::OnRewardedAdReceivedRewardEvent().AddUnique({this, &RuleWatch::OnAdvertRewarded});
        GlobalEvents::Production().NewRecipeReceived.AddUnique({this, &RuleWatch::OnRecipeReceived});
        _feed.Follow();
        _cards.Follow();
        _quickTaps.Follow();
        _leftBehind.Follow();
        _leftovers.Follow();
        GlobalEvents::Islands().VisitIsland.AddUnique({this, &RuleWatch::OnIslandVisited});
        GlobalEvents::Islands().GoingToRaft.AddUnique({this, [this] { _isBackFromIsland = true; }});
        GlobalEvents::Battle().SharkStartedAttackingTheRaft.AddUnique(
            {this,
             [this](Ref<EnemyLogic> shark, std::shared_ptr<GameConstruction>) { _sharkAtTheRaft = shark; }});
        GlobalEvents::Battle().SharkStoppedAttackingTheRaft.AddUnique(
            {this, [this](Ref<EnemyLogic>) { _sharkAtTheRaft = nullptr; }});
        GlobalEvents::Battle().RaftWasDestroyed.AddUnique({this, &RuleWatch::OnRaftPieceEaten});
        GlobalEvents::Battle().EnemyDamagedPlayer.AddUnique({this, &RuleWatch::OnHeroStruck});
        GlobalEvents::Hero().PlayerWasSpawned.AddUnique({this, [this](SceneNode&) { OnHeroSpawned(); }});
        GlobalEvents::Hero().StartBreakIn.AddUnique({this, &RuleWatch::OnBreakInStarted});
        GlobalEvents::Tutorial().StepAdvanced.AddUnique({this, &RuleWatch::OnLessonStepAdvanced});
        GlobalEvents::Tutorial().CanSkipCurrentStep.AddUnique(
            {this, [this] {
                 _passedLessonStep = {_lessonStep, _lessonStepRaft, _frame};
             }});
        _strikeHold.reset();
        _fingersHeldReady.clear();
        _attackedToken.Dispose();
        _attackedToken = MessageHub::Subscribe<PlayerAttacked>({this, [this] {
                                                                    if (_strikeHold) {
                                                                        _strikeHold->idleFrames = 0;
                                                                    }
                                                                }});
        _warningToken.Dispose();
        _warningToken = MessageHub::Subscribe<GameWarningMessage>({this, [this] {
                                                                       _warningPostedAtFrame = _frame;
                                                                       _isWarningReported = false;
                                                                   }});
        _worldPressToken.Dispose();
        _worldPressToken = MessageHub::Subscribe<PointerDown>(
            {this, [this](const PointerDown& press) { OnWorldPress(press.content.position); }});
        Input::OnPointerDown().AddUnique({this, &RuleWatch::OnPointerDown});
        Input::OnPointerUp().AddUnique({this, &RuleWatch::OnPointerUp});
    }
}

/// A gold mark says that a thing holds something that matters: while the hero stands where he can use the
/// thing, the camera centred on him, the mark lies on the screen and under nothing of the HUD, and in a drawn
/// frame its gold shows there, where nothing of the HUD lies over it and nothing is open. A camera still
/// turning to him is let be for a few looks, and so is a damage number: it is set over what was struck, in
/// the world, and rises and fades in a moment. The HUD's own lines, as the pick-up feed's and the warning,
/// stand where the layout puts them for seconds, and are watched. While a piece is being placed nothing is
/// judged: the view pans over the raft after the finger and the piece, away from him, and the HUD is hidden.
void RuleWatch::CheckGoldMarksInSight() {
    constexpr float OVER_THE_THING = 8;
    constexpr int LOOKS_TO_SETTLE = 3;
    if (IsBuilding()) {
        _goldMarkHiddenLooks = 0;
        return;
    }
    const SceneNode* hero = FindHero();
    const Camera* camera = Camera::GetMain();
    const GUIManager* gui = GUIManager::GetInstance();
    if (!hero || !camera || IsDead()) {
        _goldMarkHiddenLooks = 0;
        return;
    }
    std::optional<std::string> hidden;
    std::optional<Screenshot> frame;
    for (const ImportantInteractionObjectBeh* mark :
         Scenes::FindComponents<ImportantInteractionObjectBeh>()) {
        // Over something parked far under the world, as a creature's holder, it is no mark in sight.
        const Vec3 apart = mark->GetNode().GetPosition() - hero->GetPosition();
        if (!mark->GetNode().GetComponentInChildren<MeshRenderer>() ||
            Length(Flattened(apart)) > FindReachOfMarked(*mark, *hero) ||
            std::abs(apart.y) > OVER_THE_THING) {
            continue;
        }
        if (!frame && (!gui || !gui->IsAnyOpened())) {
            frame = _driver.ReadDrawnFrame();
        }
        hidden = FindMarkOutOfSight(*camera, mark->GetNode(), frame ? &*frame : nullptr);
        if (hidden) {
            break;
        }
    }
    _goldMarkHiddenLooks = hidden ? _goldMarkHiddenLooks + 1 : 0;
    if (hidden && _goldMarkHiddenLooks == LOOKS_TO_SETTLE) {
        Report("the gold mark of a thing by the hero is off the screen, under the HUD or drawn over",
               *hidden);
    }
}

/// The splash covers the whole screen until its cover fades over the new scene; whatever it draws over the
/// cover, as the loading bar or the version line, is drawn then over the scene's HUD. A whole-screen picture
/// fades as the cover does.
void RuleWatch::CheckSplashOverTheScene() {
    const auto* splash = Scenes::FindComponent<WinSplash>();
    const Canvas* canvas = splash ? splash->GetNode().GetComponentInChildren<Canvas>() : nullptr;
    if (!canvas || splash->canvasGroup->alpha >= 1) {
        return;
    }
    const Vec2 screen = Screen::GetSize();
    std::vector<CanvasItem> graphics;
    canvas->CollectItems(graphics);
    for (const CanvasItem& item : graphics) {
        const auto* box = item.graphic->GetComponent<RectTransform>();
        const Rect drawn = box ? box->GetScreenRect() : Rect{};
        if (item.alpha > 0 && !drawn.IsEmpty() && (drawn.size.x < screen.x || drawn.size.y < screen.y)) {
            Report("the splash draws over the scene that shows through its fading cover",
                   fmt::format("{} at {:.0f}, {:.0f}, the cover at {:.2f}", item.graphic->GetNode().GetPath(),
                               drawn.position.x, screen.y - drawn.GetMax().y, splash->canvasGroup->alpha));
            return;
        }
    }
}

/// The warning line shows its latest warning for a moment and then fades out; one still on the screen long
/// after the last warning was posted has stood still, and hides what lies under it for as long.
void RuleWatch::CheckWarningFades() {
    constexpr float SLACK_SECONDS = 2;
    constexpr auto MOST_FRAMES = static_cast<int>(
        (WarningMessageText::TEXT_SHOW_TIME + 1 / WarningMessageText::ALPHA_DROP_SPEED + SLACK_SECONDS) /
        Driver::FRAME_SECONDS);
    if (_isWarningReported || _frame - _warningPostedAtFrame < MOST_FRAMES) {
        return;
    }
    const auto* line = Scenes::FindComponent<WarningMessageText>();
    const auto* text = line ? line->GetComponent<Text>() : nullptr;
    if (text && text->IsActiveAndEnabled() && text->GetColor().a > 0) {
        _isWarningReported = true;
        Report("a warning stays on the screen long after it was posted",
               fmt::format("\"{}\" for {:.1f} s", text->GetText(),
                           (_frame - _warningPostedAtFrame) * Driver::FRAME_SECONDS));
    }
}

/// A quest ready to claim stops being so, unclaimed, when what it counts is gone: the items it asks to hold,
/// as the player uses them, or a piece, as he puts it away or moves it. When the sea takes a piece, the card
/// the player may have been about to tap goes back with no doing of his: the warning line must say so.
void RuleWatch::CheckClaimsKept() {
    const QuestsManager* quests = QuestsManager::GetInstance();
    if (!quests) {
        _claimableQuests.clear();
        return;
    }
    const auto* mode = Scenes::FindComponent<CurrentGameMode>();
    const bool isBuilding = mode && mode->GetGameMode() != GameMode::MainGamePlay;
    const bool isWarned = _frame - _warningPostedAtFrame <= 1;
    std::set<const models::QuestModel*> claimable;
    for (const QuestsManager::SharedQuest& quest : quests->GetActiveQuests()) {
        if (quests->CanClaimQuest(*quest)) {
            claimable.insert(quest->GetQuestModel());
        }
        const bool wasClaimable = _claimableQuests.contains(quest->GetQuestModel());
        if (wasClaimable && !claimable.contains(quest->GetQuestModel()) && !isWarned && !isBuilding &&
            !_wasBuilding && !IsShortOnlyOfItemsHeld(*quests, *quest)) {
            Report("a quest ready to claim is taken back unannounced",
                   fmt::format("\"{}\"", quest->GetQuestModel()->name));
        }
    }
    _claimableQuests = std::move(claimable);
    _wasBuilding = isBuilding;
}

/// The HUD's bubble tells what a thing shown says of itself now: not a value that it had, nor the words of a
/// thing no longer shown. A look apart is allowed for a change to reach it.
void RuleWatch::CheckTooltipTold() {
    const auto bubbles = Scenes::FindComponents<TooltipPopup>();
    const auto bubble = std::ranges::find_if(
        bubbles, [](const TooltipPopup* popup) { return popup->GetNode().GetName() == "TooltipPopup"; });
    if (bubble == bubbles.end()) {
        _staleTooltipLooks = 0;
        return;
    }
    const std::string told = (*bubble)->text->GetText();
    std::vector<const ITooltipInfo*> sources;
    std::ranges::copy(Scenes::FindComponents<StatusViewAbstract>(), std::back_inserter(sources));
    std::ranges::copy(Scenes::FindComponents<CustomTooltip>(), std::back_inserter(sources));
    std::ranges::copy(Scenes::FindComponents<CurrencyItemView>(), std::back_inserter(sources));
    const bool isTold = std::ranges::any_of(
        sources, [&told](const ITooltipInfo* source) { return source->GetText() == told; });
    _staleTooltipLooks = isTold ? 0 : _staleTooltipLooks + 1;
    if (_staleTooltipLooks == 2) {
        Report("a tooltip tells what nothing shown says now", fmt::format("\"{}\"", told));
    }
}

/// A process that waits in frame time runs through pauses, slow motion and open windows alike; when one does
/// not end, neither does anything else that the game schedules, as the use of a tapped thing.
void RuleWatch::CheckProcessClock() {
    if (_clockProbe && !_clockProbe->IsFinished()) {
        if (++_clockProbeFrames == CLOCK_PROBE_FRAMES) {
            const auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
            Report(
                "the game's process clock has stopped",
                fmt::format("a wait of {} s has not ended after {} s of frames ({} processes, time scale {})",
                            CLOCK_PROBE_SECONDS, CLOCK_PROBE_FRAMES * _driver.GetFrameSeconds(),
                            processes.GetProcessCount(), processes.GetTimeScale()));
        }
        return;
    }
    if (_frame % FRAMES_BETWEEN_SLOW_LOOKS == 0) {
        if (const auto* delays = Context::GetProjectContainer().TryResolve<Delay::Factory>()) {
            _clockProbe = delays->Create(CLOCK_PROBE_SECONDS, {}, ProcessFlag::Independent);
            _clockProbeFrames = 0;
        }
    }
}

/// A landing takes the hero somewhere else: the island that he stands on is no place to land on.
void RuleWatch::OnIslandVisited(const models::IslandModel* island) {
    if (island && island == _islandUnderfoot) {
        Report("a landing is made on the island underfoot", island->sceneName);
    }
}

/// The panels follow the slot that was tapped, whatever view comes to show it later.
void RuleWatch::OnItemSelected(const Value& sender, const ItemSelectedArgs&) {
    Component* view = sender.As<Component>();
    const auto* item = dynamic_cast<IItem*>(view);
    _selectedItem = item ? view : nullptr;
    _selectedSlot = item ? item->GetItemSlotData() : nullptr;
}

/// A tutorial sets its loot afloat, by name or at a place of its own; once it reached the hero, no relaunch
/// nor trip should bring it again, whatever became of it since.
void RuleWatch::OnLootSpawned(std::shared_ptr<records::ItemInSlot> stack, Vec3 position,
                              const std::string& objectId) {
    if (!IsBeingTaught()) {
        return;
    }
    const std::string key = objectId.empty()
                                ? fmt::format("{} set afloat at ({:.1f}, {:.1f})",
                                              DescribeItem(stack->GetItem()), position.x, position.z)
                                : objectId;
    if (_receivedTutorialLoot.contains(key)) {
        Report("quitting and launching again gives a tutorial's loot again",
               fmt::format("{} {} as {}", stack->GetCount(), DescribeItem(stack->GetItem()), key));
    }
    _tutorialLoot[key] = {.stack = std::move(stack)};
}

/// Loot taken by the hand, or by the hook as its pull ends, has reached the hero, whatever scene comes next
/// and whatever he does with it there.
void RuleWatch::OnLootGrabbed(const FloatingLootGrabbed& grabbed) {
    for (const auto& [key, loot] : _tutorialLoot) {
        if (loot.stack == grabbed.content) {
            _receivedTutorialLoot.insert(key);
        }
    }
}

/// Loot comes aboard while it is on the hook; loot that a trip or a launch takes away on the hook never came.
void RuleWatch::OnItemPickedUp(const models::ItemModel* item, int) {
    const std::vector<FloatingLootBeh*> afloat = Scenes::FindComponents<FloatingLootBeh>();
    for (auto& [objectId, loot] : _tutorialLoot) {
        const auto found = std::ranges::find(afloat, loot.stack, &FloatingLootBeh::GetItemData);
        const bool isOnHook = loot.wasHooked || (found != afloat.end() && (*found)->IsOnHook());
        loot.isLanded |= isOnHook && loot.stack->GetItem() == item;
    }
}

/// A price paid after the last look at the living hero buys something, for a shop or an offer open as he
/// falls stays open to the dying hero. Only what goes in the moment of the death itself, once he has fallen,
/// is the death's doing.
void RuleWatch::OnItemTaken(const ItemWasTaken& taken) {
    const bool isTheDeathItself = IsDead() && _deadFrames < 0;
    if (!isTheDeathItself) {
        _paidSinceAlive.Add(taken.content->GetItem(), taken.content->GetCount());
    }
}

/// A lock is broken only with the item that it asks for, however the break-in was asked for: the hand button
/// and a tap on the box ask for the item instead.
void RuleWatch::OnBreakInStarted(const Ref<ISearchableSceneObject>& target) {
    const models::ItemModel* needed = target ? target->GetBreakInConfig().GetRequiredItem() : nullptr;
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    if (needed && inventory && !inventory->GetItemById(needed->bexelId)) {
        Report("a break-in begins without the item that its lock asks for",
               fmt::format("{} without {}", target->GetSceneNode().GetPath(), needed->bexelId));
    }
}

/// Between the blow that kills and the death window nothing opens; then only what his death window leads to.
void RuleWatch::OnWindowOpened(WindowType type) {
    if (!_profile || !IsDead()) {
        return;
    }
    const GUIManager* gui = GUIManager::GetInstance();
    const bool isDeadForGood = gui && gui->IsPlayerDead();
    if (!MayBeOpenOverTheDead(type, isDeadForGood)) {
        Report("a window or popup opens on a dead or dying hero",
               fmt::format("{} opened {}", EnumName(type),
                           isDeadForGood ? "over the death window" : "as he fell"));
    }
}

/// What was open as the hero fell closes with his fall, so that he is seen to fall and to lie dead, and his
/// death window is what the dead hero sees. A speech bubble has a rule of its own.
void RuleWatch::CheckWindowsOverTheDead() {
    const GUIManager* gui = GUIManager::GetInstance();
    if (!_profile || !gui || !IsDead()) {
        return;
    }
    for (const WinBase* window : gui->GetNode().GetComponentsInChildren<WinBase>()) {
        const WindowType type = window->GetWindowType();
        if (!window->IsClosed() && type != WindowType::DialogueBubble &&
            !MayBeOpenOverTheDead(type, gui->IsPlayerDead())) {
            Report("a window or popup stays open over a dead or dying hero",
                   fmt::format("{} {}", EnumName(type),
                               gui->IsPlayerDead() ? "instead of his death window" : "as he fell"));
        }
    }
}

/// What the hero was saying goes with him as he falls, and he says nothing until he stands again.
/// The days that a dead hero survived are those that he died on, however long he lies and however often the
/// game is launched again meanwhile. The clock counts a new day once a second, so a midnight that he lived to
/// see may be counted just after he falls: the moment is the same, told as the next day's start.
void RuleWatch::CheckDayWhileDead() {
    const DayManager* day = DayManager::GetInstance();
    if (!day || !IsDead()) {
        _dayWhileDead.reset();
        return;
    }
    const std::pair now{day->GetDayCounter(), day->GetTimeOfDay()};
    const auto moment = [](const std::pair<int, float>& told) {
        return static_cast<double>(told.first) * DayManager::DAY + told.second;
    };
    if (_dayWhileDead && moment(*_dayWhileDead) != moment(now)) {
        Report("the day moves on while the hero lies dead",
               fmt::format("from day {} at {:.0f} s to day {} at {:.0f} s", _dayWhileDead->first,
                           _dayWhileDead->second, now.first, now.second));
    }
    _dayWhileDead = now;
}

void RuleWatch::CheckSpeechOverTheDead() {
    const GUIManager* gui = GUIManager::GetInstance();
    if (!gui || !IsDead()) {
        return;
    }
    for (const MessengerPopup* popup : gui->GetNode().GetComponentsInChildren<MessengerPopup>()) {
        if (!popup->IsClosed() && popup->GetWindowType() == WindowType::DialogueBubble) {
            Report("a speech bubble shows over a dead or dying hero",
                   fmt::format("\"{}\"", fmt::join(ListTextsOf(popup->GetNode()), " ")));
        }
    }
}

/// The hero's speech is read, never tapped: a tap on its words reaches what lies under them, as the pocket or
/// the close button that a bubble came up over.
void RuleWatch::CheckSpeechTakesNoTap() {
    const GUIManager* gui = GUIManager::GetInstance();
    if (!gui) {
        return;
    }
    for (const MessengerPopup* popup : gui->GetNode().GetComponentsInChildren<MessengerPopup>()) {
        if (popup->IsClosed() || popup->GetWindowType() != WindowType::DialogueBubble) {
            continue;
        }
        for (const Text* text : popup->GetNode().GetComponentsInChildren<Text>()) {
            const Vec2 middle = RectTransform::Of(text->GetNode()).GetScreenRect().GetCenter();
            const std::vector<SceneNode*> hits = EventSystem::RaycastAll(middle);
            if (!hits.empty() && hits.front()->IsWithin(popup->GetNode())) {
                Report("a speech bubble takes a tap meant for what lies under it",
                       fmt::format("\"{}\" at {}", text->GetText(), hits.front()->GetPath()));
                return;
            }
        }
    }
}

/// A hero whose health is gone aims at nothing and uses nothing: no enemy is in focus, no circle marks one,
/// and no object wears the outline of what the hand would use.
void RuleWatch::CheckTargetMarkOverTheDead() {
    if (!IsDead()) {
        return;
    }
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    const auto* outliner = Scenes::FindComponent<FocusOutliner>();
    if (target || (outliner && outliner->IsCircleShown())) {
        Report("a target mark shows while the hero's health is 0",
               target ? DescribeEnemy(*target) + ", focused" : "the circle of an enemy no longer focused");
    }
    for (const OutlineBeh* outline : Scenes::FindComponents<OutlineBeh>()) {
        if (outline->IsShown()) {
            Report("a target mark shows while the hero's health is 0",
                   "the use outline of " + outline->GetNode().GetPath());
        }
    }
}

/// Nothing of a lesson is drawn while the hero lies dead, nor the cinema's bars: they would lie over his
/// death window, or over the splash of a launch into his death before the window opens.
void RuleWatch::CheckLessonOverTheDead() {
    if (!IsDead()) {
        _curtainsOverTheDeadFrames = 0;
        return;
    }
    const auto* view = Scenes::FindComponent<TutorialView>();
    for (const std::string& drawn : view ? ListDrawnBelow(view->GetNode()) : std::vector<std::string>{}) {
        Report("a lesson shows while the hero's health is 0", drawn);
    }
    // A cutscene that was running as he fell may go on behind his window; its curtains draw back at once.
    const auto* cinema = Scenes::FindComponent<CutsceneManager>();
    _curtainsOverTheDeadFrames = cinema && AreCurtainsDrawn(*cinema) ? _curtainsOverTheDeadFrames + 1 : 0;
    if (_curtainsOverTheDeadFrames > CURTAINS_DRAWING_FRAMES) {
        Report("the cinema's bars show while the hero's health is 0", "the curtains are drawn");
    }
}

void RuleWatch::CheckCardOverPopups() {
    // A card that comes in or goes passes over what lies near.
    constexpr double PASSING_SECONDS = 0.5;
    const auto* card = Scenes::FindComponent<TutorialPopup>();
    const bool isDrawn =
        card && card->IsActive() && !ListDrawnBelow(card->contentTransform->GetNode()).empty();
    const Rect drawn = isDrawn ? card->contentTransform->GetScreenRect() : Rect{};
    const Rect seen{FlipY({drawn.GetMin().x, drawn.GetMax().y}), drawn.size};
    std::optional<UiItem> hidden;
    for (const UiItem& item : isDrawn ? ListShown() : std::vector<UiItem>{}) {
        const bool isOfPopup = item.node &&
                               item.node->GetPath().find("MainCanvas/Popups/") != std::string::npos &&
                               !item.node->GetComponentInParent<MessengerPopup>();
        if (isOfPopup && (item.control || !item.text.empty()) && seen.Overlaps(item.rect)) {
            hidden = item;
            break;
        }
    }
    _cardOverPopupFrames = hidden ? _cardOverPopupFrames + 1 : 0;
    if (_cardOverPopupFrames == FramesOf(PASSING_SECONDS)) {
        Report("a lesson's card is drawn over the words or controls of a popup",
               fmt::format("{} \"{}\" under the card{}", hidden->node->GetPath(), hidden->text,
                           DescribeLesson()));
    }
}

/// The cinema's letterbox shows the picture alone: once its bars stand, nothing of the HUD is drawn, neither
/// between them nor cut by them.
void RuleWatch::CheckHudUnderTheBars() {
    const auto* cinema = Scenes::FindComponent<CutsceneManager>();
    const GUIManager* gui = GUIManager::GetInstance();
    const float depth = cinema ? cinema->downCurtain->GetAnchoredPosition().y : 0;
    const bool isStanding = depth != 0 && depth == _lastBarsDepth;
    _lastBarsDepth = depth;
    if (!isStanding || !gui) {
        return;
    }
    for (const std::string& drawn : ListDrawnBelow(gui->hudGroup->GetNode())) {
        Report("a piece of the HUD shows while the cinema's bars stand", drawn);
    }
}

/// What a lesson's blocker or card, or a tutor's bubble, takes the taps of is drawn as held, as the pale
/// Craft button is: a control in its usable look that a tap only reads a card on, or that the blocker
/// swallows, promises what it does not do. The one that the hand shows takes its tap, and keeps its colours.
void RuleWatch::CheckHeldLooks() {
    // A card comes in over a frame or two as its hold is drawn.
    constexpr double SETTLING_SECONDS = 0.1;
    const bool isHolding = Scenes::FindComponent<TutorialInputBlocker>() ||
                           Scenes::FindComponent<TutorialPopup>() || Scenes::FindComponent<TutorPopup>();
    std::optional<std::string> lit;
    for (const Selectable* control :
         isHolding ? Scenes::FindComponents<Selectable>() : std::vector<Selectable*>{}) {
        const SceneNode& node = control->GetNode();
        const auto* rect = node.GetComponent<RectTransform>();
        if (!control->AcceptsInput() || !rect || node.GetComponentInParent<TutorialView>() ||
            node.GetComponentInParent<MessengerPopup>() || node.GetComponentInParent<TutorPopup>()) {
            continue;
        }
        const Rect onScreen = rect->GetScreenRect().Intersection({{}, Screen::GetSize()});
        const SceneNode* hit = onScreen.GetArea() > 0 ? EventSystem::Raycast(onScreen.GetCenter()) : nullptr;
        const bool isHeld =
            hit && (hit->GetComponent<TutorialInputBlocker>() || hit->GetComponentInParent<TutorialPopup>() ||
                    hit->GetComponentInParent<TutorPopup>());
        if (isHeld && !IsDrawnPale(*control)) {
            lit = node.GetPath() + DescribeColourKeeper(node);
            break;
        }
    }
    _heldLitFrames = lit ? _heldLitFrames + 1 : 0;
    if (_heldLitFrames == FramesOf(SETTLING_SECONDS)) {
        Report("a control that a lesson holds is drawn as usable", *lit + DescribeLesson());
    }
}

namespace {

/// A lesson that stills the world behind a window the player opened, and waits for him to close it: its card
/// comes as the window goes.
bool IsCardWaitingForAWindow() {
    Container* container = Context::FindContainerFor(nullptr);
    const auto* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    const models::TutActBase* action = tutorials ? tutorials->GetRunningAction() : nullptr;
    return dynamic_cast<const models::TutActWaitForCloseAll*>(action) && !IsNothingOpen();
}

} // namespace

/// A lesson that holds touch, or stops the game, asks for something: a card to read, or a hand at what a tap
/// can reach. Held with neither, no control answers and nothing says what to do; paused, nothing the player
/// does meanwhile takes effect, so that what the lesson waits for never comes.
void RuleWatch::CheckBareHold() {
    const bool isHeld = Scenes::FindComponent<TutorialInputBlocker>() != nullptr;
    const bool isAsked =
        Scenes::FindComponent<TutorialPopup>() || Scenes::FindComponent<TutorialObjectButton>();
    _bareHoldFrames = isHeld && !isAsked ? _bareHoldFrames + 1 : 0;
    if (_bareHoldFrames == FramesOf(BARE_HOLD_SECONDS)) {
        Report("a lesson holds touch with no pointer, card or popup shown",
               fmt::format("for {} s{}", BARE_HOLD_SECONDS, DescribeLesson()));
    }
    const float timeScale = Context::GetProjectContainer().Resolve<ProcessManager>().GetTimeScale();
    const bool isPaused = IsBeingTaught() && timeScale < 1;
    _barePauseFrames = isPaused && !isAsked && !IsCardWaitingForAWindow() ? _barePauseFrames + 1 : 0;
    if (_barePauseFrames == FramesOf(BARE_HOLD_SECONDS)) {
        Report("a lesson keeps the game paused with no pointer, card or popup shown",
               fmt::format("for {} s at time scale {}{}", BARE_HOLD_SECONDS, timeScale, DescribeLesson()));
    }
}

void RuleWatch::OnLessonStepAdvanced(const models::TutorialStep* step) {
    _lessonStep = step;
    const GameRaft* raft = InjectHelper::GetGameRaft();
    _lessonStepRaft = {.floorsAtStart = raft ? ListFloors(*raft) : std::vector<std::uint32_t>()};
}

/// A lesson's step is counted done, in the save as on the screen, only once the player has done what it
/// asked of him: one counted at a tap on the way there would never be asked again.
void RuleWatch::CheckLessonAsks() {
    if (!_passedLessonStep || _frame <= _passedLessonStep->atFrame + 1) {
        return;
    }
    const PassedLessonStep passed = *std::exchange(_passedLessonStep, std::nullopt);
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const auto ask = std::ranges::find_if(LESSON_ASKS, [&passed](const LessonAsk& each) {
        return passed.step && each.step == passed.step->name;
    });
    if (!raft || ask == std::end(LESSON_ASKS)) {
        return;
    }
    if (const std::optional<std::string> missing = ask->findMissing(*raft, passed.raft)) {
        Report("a lesson's step is counted done while what it asks is not done",
               fmt::format("{} asks for {}, and {}", ask->step, ask->asked, *missing));
    }
}

/// The object button of the lesson's pointer counts only the taps it hands on; each is judged as it comes.
void RuleWatch::FollowLessonPointer() {
    auto* pointer = Scenes::FindComponent<TutorialObjectButton>(Search::IncludeInactive);
    if (pointer && pointer != _lessonPointer.Get()) {
        _lessonPointer = pointer;
        pointer->onClick.Add({this, &RuleWatch::OnLessonPointerTapped});
    }
}

/// The lesson's hand, shown over a thing in the world, lies over where the thing is drawn, however the thing
/// drifts or walks, so that it never points at open sea; shown over a control, it lies over the control
/// wherever that slides, and so does a spotlight that shows it.
void RuleWatch::CheckLessonHandOnItsThing() {
    const TutorialObjectButton* button = _lessonPointer.Get();
    const ObjectId* target = button ? button->GetTarget() : nullptr;
    const Camera* camera = Camera::GetMain();
    if (!target || !camera || !button->GetNode().IsActiveInHierarchy()) {
        return;
    }
    const Rect covered = button->GetRectTransform().GetScreenRect();
    if (const auto* control = target->GetComponent<RectTransform>()) {
        const Vec2 middle = control->GetScreenRect().GetCenter();
        if (!covered.Contains(middle)) {
            Report("the lesson's hand lies away from the control that it points at",
                   fmt::format("{} is drawn at ({:.0f}, {:.0f}), {:.0f} px from the hand's middle",
                               target->GetId(), middle.x, middle.y,
                               glm::distance(middle, covered.GetCenter())));
        }
        return;
    }
    const Vec3 seen = camera->WorldToScreenPoint(target->GetNode().GetPosition());
    if (seen.z > 0 && !covered.Contains(Vec2(seen))) {
        Report("the lesson's hand lies away from the thing in the world that it points at",
               fmt::format("{} is drawn at ({:.0f}, {:.0f}), {:.0f} px from the hand's middle",
                           target->GetId(), seen.x, seen.y, glm::distance(Vec2(seen), covered.GetCenter())));
    }
    CheckLessonHandAtThingInTheOpen(*target);
}

/// The hand shows a thing in the world only while it floats clear of the interface: one partly under a
/// button shows the player a place where his tap may reach the button instead.
void RuleWatch::CheckLessonHandAtThingInTheOpen(const ObjectId& thing) {
    const std::optional<Rect> drawn = FindShapeOnScreen(*Camera::GetMain(), thing.GetNode());
    const std::optional<std::string> control = drawn ? FindControlOver(*drawn) : std::nullopt;
    _handAtCoveredThingFrames = control ? _handAtCoveredThingFrames + 1 : 0;
    if (_handAtCoveredThingFrames == FramesOf(LESSON_SETTLING_SECONDS)) {
        Report("the lesson's hand points at a thing in the world that lies partly under a control",
               fmt::format("{} lies under {}", thing.GetId(), *control));
    }
}

/// A spotlight that has come to rest on a control lights it wherever it slides, not where it was.
void RuleWatch::CheckLessonSpotOnItsControl() {
    const auto* view = Scenes::FindComponent<TutorialView>();
    const auto* spot = Scenes::FindComponent<TutorialHighlighter>();
    const ObjectId* lit = view ? view->GetSpotlit() : nullptr;
    const auto* control = lit ? lit->GetComponent<RectTransform>() : nullptr;
    const bool isAtRest = control && spot && view->GetCoverAroundSpot() > 0 && !Tweens::IsTweening(*spot);
    // In the canvas's units, from its middle, as the view places the spot.
    const Vec2 middle = control ? control->GetWorldRect().GetCenter() + view->GetSpotOffset() : Vec2();
    const float away = isAtRest ? glm::distance(middle, Vec2(spot->GetNode().GetLocalPosition()) /
                                                            TutorialHighlighter::RESOLUTION_SHARE)
                                : 0;
    // The spotlight is as large as the control, or as the first box around it that has a size.
    const RectTransform* sized = control;
    while (sized && (sized->GetSize().x == 0 || sized->GetSize().y == 0)) {
        sized = sized->GetParentRect();
    }
    const float slack = sized ? std::min(sized->GetSize().x, sized->GetSize().y) / 2 : 0;
    _straySpotFrames = away > slack ? _straySpotFrames + 1 : 0;
    if (_straySpotFrames == FramesOf(LESSON_SETTLING_SECONDS)) {
        Report("the lesson's spotlight lies away from the control that it lights",
               fmt::format("{} lies {:.0f} canvas units from the spotlight's middle", lit->GetId(), away));
    }
}

/// A lesson's step goes on only by a tap that reached what it points at: a control drawn on the screen that
/// answers taps, with nothing but the lesson's own layer over it, or a thing in sight in the world, with
/// nothing of the interface before it, for a hero who lives.
void RuleWatch::OnLessonPointerTapped() {
    const ObjectId* target = _lessonPointer ? _lessonPointer->GetTarget() : nullptr;
    if (!target) {
        return;
    }
    const std::optional<std::string> fault = FindWhyUnreached(*_lessonPointer, *target);
    if (fault) {
        Report("a lesson's step goes on by a tap that reached no visible control",
               target->GetId() + ": " + *fault);
    }
}

void RuleWatch::OnAdvertStarted(const Value& customData) {
    const auto* placement = customData.As<const RewardedAdPlacement>();
    const bool isForEnergy = placement && *placement == RewardedAdPlacement::AddEnergy;
    _energyAsAdvertStarted = isForEnergy && _profile ? std::optional(_profile->GetEnergy()) : std::nullopt;
}

/// Raised before the request's own reward is given. Energy that came back by itself while the advertisement
/// played may have filled it: the reward must then lift it above where it stood as the advertisement began.
void RuleWatch::OnAdvertRewarded() {
    const std::optional<int> asStarted = std::exchange(_energyAsAdvertStarted, std::nullopt);
    if (asStarted && _profile) {
        _energyBeforeAdvert = std::min(*asStarted, _profile->GetEnergy());
    }
}

/// A player who watches an advertisement to the end for energy gets some.
void RuleWatch::CheckEnergyAdvert() {
    const std::optional<int> before = std::exchange(_energyBeforeAdvert, std::nullopt);
    if (before && _profile->GetEnergy() <= *before) {
        Report("an advertisement is watched for nothing",
               fmt::format("the one for energy left it at {}", _profile->GetEnergy()));
    }
}

/// A blueprint or a research that brings a recipe already known has taught nothing, and must not say it did.
void RuleWatch::OnRecipeReceived(const models::RecipeModel* recipe) {
    if (recipe && _knownRecipes.contains(recipe)) {
        Report("a known recipe is announced as newly learned",
               "research of " + (recipe->item ? DescribeItem(recipe->item.Get()) : recipe->bexelId));
    }
}

void RuleWatch::FollowKnownRecipes() {
    _knownRecipes.clear();
    if (_profile) {
        for (const auto& recipe : _profile->GetProduction().GetRecipes()) {
            _knownRecipes.insert(recipe->GetModel());
        }
    }
}

/// Loot that was landed from the hook and is gone has been received.
void RuleWatch::FollowTutorialLoot() {
    const std::vector<FloatingLootBeh*> afloat = Scenes::FindComponents<FloatingLootBeh>();
    for (auto& [objectId, loot] : _tutorialLoot) {
        const auto found = std::ranges::find(afloat, loot.stack, &FloatingLootBeh::GetItemData);
        if (found != afloat.end()) {
            loot.wasHooked |= (*found)->IsOnHook();
        } else if (loot.isLanded) {
            _receivedTutorialLoot.insert(objectId);
        }
    }
}

void RuleWatch::CheckDeadEnemies() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    std::vector<Ref<EnemyLogic>> dead = FocusTargetManager::ListAttackers();
    std::erase_if(dead, [](const Ref<EnemyLogic>& enemy) { return enemy->IsAlive(); });
    if (target && !target->IsAlive()) {
        dead.push_back(target);
    }
    _deadAimedFrames = dead.empty() ? 0 : _deadAimedFrames + 1;
    if (_deadAimedFrames > SETTLING_FRAMES) {
        Report("a dead enemy is still aimed at or counted as attacking",
               DescribeEnemy(*dead.front()) + (dead.front() == target ? ", focused" : ", attacking"));
    }
}

void RuleWatch::CheckWearOnTheDead() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    const auto weaponSlot = inventory ? inventory->GetEquippedSlotByType(SlotType::Weapon) : nullptr;
    const records::ItemInSlot* weapon =
        weaponSlot && ItemSlotExtension::AnyItem(*weaponSlot) ? &weaponSlot->GetItemInSlot() : nullptr;
    const int wear = weapon ? weapon->GetCount() : 0;
    if (weapon && weapon == _weapon && wear < _weaponWear && _wasAimedAtTheDead) {
        Report("wear is spent without a living target",
               fmt::format("{} went from {} to {}", DescribeItem(weapon->GetItem()), _weaponWear, wear));
    }
    _weapon = weapon;
    _weaponWear = wear;
    _wasAimedAtTheDead = target && !target->IsAlive();
}

/// An enemy heals only at rest: while the enemy in focus bites the raft or attacks the hero, its hit points
/// never rise, or the blows that the player struck at it are lost.
void RuleWatch::CheckHealsInAFight() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    const bool isFighting =
        target && target->IsAlive() &&
        (target == _sharkAtTheRaft || std::ranges::count(FocusTargetManager::ListAttackers(), target) > 0);
    const int hitPoints = isFighting ? target->GetCurrentHP() : 0;
    if (isFighting && target == _fought && hitPoints > _foughtHitPoints) {
        Report("an enemy heals in the middle of a fight",
               fmt::format("{} from {} to {}", DescribeEnemy(*target), _foughtHitPoints, hitPoints));
    }
    _fought = isFighting ? target : nullptr;
    _foughtHitPoints = hitPoints;
}

namespace {

/// Whether the creature whose attack that is shows its blow now.
bool IsStriking(const AttackEnemyBeh& attack) {
    const SceneNode* states = attack.GetNode().GetParent();
    const SceneNode* root = states ? states->GetParent() : nullptr;
    const auto* holder = root ? root->GetComponentInChildren<AnimatorHolder>() : nullptr;
    const auto* figure = holder ? holder->GetNode().GetComponentInChildren<Animator>() : nullptr;
    return figure && figure->GetCurrentState().state == AnimatorKey(enemy_animation::ATTACK);
}

} // namespace

/// A creature's blow is seen only where it can land: one whose attack came to nothing, the hero gone out of
/// its reach during the wind-up, breaks off its blow rather than strike on at the air beyond him.
void RuleWatch::CheckBlowsBrokenOff() {
    constexpr double BREAKING_OFF_SECONDS = 0.3; // Its fade back into the stride, and some.
    std::vector<MissedBlow> missed;
    for (AttackEnemyBeh* attack : Scenes::FindComponents<AttackEnemyBeh>(Search::IncludeInactive)) {
        if (attack->IsActiveAndEnabled() || !attack->IsMissed()) {
            continue;
        }
        const auto was =
            std::ranges::find(_missedBlows, attack, [](const MissedBlow& blow) { return blow.attack.Get(); });
        MissedBlow& blow = missed.emplace_back(was == _missedBlows.end() ? MissedBlow{Ref(attack)} : *was);
        if (++blow.frames == FramesOf(BREAKING_OFF_SECONDS) && IsStriking(*attack)) {
            Report("a creature strikes on at a hero gone out of its reach",
                   attack->GetNode().GetParent()->GetParent()->GetPath());
        }
    }
    _missedBlows = std::move(missed);
}

namespace {

/// Names a control by its place among its like: its path, with the index of each node on the way up to the
/// region that is not the only one of its name beside it, so that the second of two quest cards is told from
/// the first whichever quest each shows.
std::string NameOfPlace(const SceneNode& control, const SceneNode& region) {
    std::string name = control.GetPath();
    for (const SceneNode* node = &control; node && node != &region; node = node->GetParent()) {
        const SceneNode* parent = node->GetParent();
        if (!parent) {
            break;
        }
        int sameNamed = 0;
        for (int child = 0; child < parent->GetChildCount(); ++child) {
            sameNamed += parent->GetChild(child).GetName() == node->GetName() ? 1 : 0;
        }
        if (sameNamed > 1) {
            name += fmt::format(" #{}", node->GetSiblingIndex());
        }
    }
    return name;
}

} // namespace

void RuleWatch::CheckMenuButtonsStayPut() {
    // Frames a button stays in one place before it counts as settled there, past a layout that catches up.
    constexpr int SETTLING_FRAMES = 10;
    constexpr float LEEWAY = 2;
    const Vec2 screen = Screen::GetSize();
    const std::string where = fmt::format("{}x{} {} {}", screen.x, screen.y, fmt::ptr(_islandUnderfoot),
                                          BackendLocalization::Get("MAIL_TITLE"));
    struct Region {
        const char* path;
        const char* fault;
    };
    for (const Region region :
         {Region{"Hud/Right", "a button of the HUD's menus settles elsewhere than it did on the same screen"},
          Region{"Hud/Left", "a quest card of the HUD settles elsewhere than it did on the same screen"}}) {
        for (const SceneNode* root : FindNodesAt(region.path)) {
            for (const Selectable* button : root->GetComponentsInChildren<Selectable>()) {
                const Rect rect = RectTransform::Of(button->GetNode()).GetScreenRect();
                MenuButtonPlace& place =
                    _menuButtonPlaces[NameOfPlace(button->GetNode(), *root) + " " + where];
                const bool isStill =
                    place.framesSeen > 0 &&
                    glm::all(glm::lessThanEqual(glm::abs(rect.position - place.seen.position), Vec2(LEEWAY)));
                place.framesSeen = isStill ? place.framesSeen + 1 : 1;
                place.seen = rect;
                if (place.framesSeen < SETTLING_FRAMES) {
                    continue;
                }
                if (!place.settled.IsEmpty() &&
                    !glm::all(
                        glm::lessThanEqual(glm::abs(rect.position - place.settled.position), Vec2(LEEWAY)))) {
                    Report(region.fault,
                           fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                       button->GetNode().GetPath(), place.settled.position.x,
                                       place.settled.position.y, rect.position.x, rect.position.y));
                }
                place.settled = rect;
            }
        }
    }
}

/// An enemy that stays where the player sees it stays aimed at: the target's bar and the weapon button do not
/// come and go while it walks along the edge of the HUD or the screen.
void RuleWatch::CheckAimSteady() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    // A hero who climbs out of the water lets the enemy go, and one who falls in aims at the nearest again:
    // stepping in and out at the deck's edge is no blink of the aim.
    const bool isInWater =
        Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>().IsPlayerInWater();
    if (isInWater != std::exchange(_wasAimingInWater, isInWater)) {
        _aimReturns.clear();
    }
    if (target && target != _aimed && target == _aimLetGo && target->IsAlive()) {
        _aimReturns.push_back(_frame);
    }
    if (!target && _aimed && _aimed->IsAlive()) {
        _aimLetGo = _aimed;
    } else if (target) {
        _aimLetGo = nullptr;
    }
    _aimed = target;
    const long aimWindow = _driver.CountFrames(AIM_BLINK_SECONDS);
    std::erase_if(_aimReturns, [&](long frame) { return _frame - frame > aimWindow; });
    if (static_cast<int>(_aimReturns.size()) >= AIM_BLINKS) {
        Report("the aim at an enemy comes and goes",
               fmt::format("{} let go and aimed at again {} times in {:.0f} s", DescribeEnemy(*target),
                           _aimReturns.size(), AIM_BLINK_SECONDS));
        _aimReturns.clear();
    }
}

/// The hook button that a hero at the deck's edge may use stays usable while he stands there with the same
/// loot in view, steered the same way or not at all, and throws nothing: a shove of a finger's breadth across
/// the edge of the floor, as a machine moored beside him gives, does not make it pale and bright by turns.
/// One who is steered now into a cell within the deck and now back to its edge walks there, and the button
/// follows the cell he stands on.
void RuleWatch::CheckHookSteady() {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const bool canHook = monitor.CanHook();
    const bool isLootInView = monitor.GetLootInFov() > 0;
    const Vec3 feet = FindHero()->GetPosition();
    // A throw of the hook or the rod takes it away, and gives it back once it is over; so does a step into
    // the water and out of it, which is no blink of the button.
    const bool isBusy = monitor.IsHookingInProgress() || monitor.IsFishingInProgress() || monitor.IsDead();
    const bool isInWater = monitor.IsPlayerInWater();
    const bool hasMoved =
        !_hookReturns.empty() && glm::length(Flattened(feet - _hookReturnSpot)) > HOOK_BLINK_SPOT;
    const bool isSteeredAnew = !_hookReturns.empty() && !IsSteeredAlike(GetSteering(), _hookReturnSteering);
    if (isBusy || isInWater != _wasInWater || isLootInView != _wasLootInView || hasMoved || isSteeredAnew) {
        _hookReturns.clear();
    }
    _wasInWater = isInWater;
    if (canHook && !_couldHook) {
        if (_hookReturns.empty()) {
            _hookReturnSpot = feet;
            _hookReturnSteering = GetSteering();
        }
        _hookReturns.push_back(_frame);
    }
    _couldHook = canHook;
    _wasLootInView = isLootInView;
    const long hookWindow = _driver.CountFrames(HOOK_BLINK_SECONDS);
    std::erase_if(_hookReturns, [&](long frame) { return _frame - frame > hookWindow; });
    if (static_cast<int>(_hookReturns.size()) >= HOOK_BLINKS) {
        Report("the hook button comes and goes",
               fmt::format("made ready again {} times in {:.0f} s about ({:.2f}, {:.2f})",
                           _hookReturns.size(), HOOK_BLINK_SECONDS, feet.x, feet.z));
        _hookReturns.clear();
    }
}

/// The enemy that the target's bar names and the weapon button is aimed at is one that the player sees: its
/// middle lies on the screen, and under none of the pictures of the HUD's gauges and menu along the top. An
/// enemy that attacks the hero, or a shark at the raft, takes the focus wherever it is; but one that has
/// come into the focus's box and gone out of it again unseen is aimed at no longer.
void RuleWatch::CheckAimedInSight() {
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const Ref<EnemyLogic> target = focus ? focus->GetTarget() : nullptr;
    const std::vector<Ref<EnemyLogic>> attackers = FocusTargetManager::ListAttackers();
    // An attacker of the hero or the raft takes the focus from wherever it is, and keeps it once its attack
    // is over until something else takes it, or until it leaves the box.
    if (target && (target == _sharkAtTheRaft || std::ranges::count(attackers, target) > 0)) {
        _hasAttackerBeenInBox = _hasAttackerBeenInBox && target == _aimedForAttacking;
        _aimedForAttacking = target;
    } else if (target != _aimedForAttacking) {
        _aimedForAttacking = nullptr;
        _hasAttackerBeenInBox = false;
    }
    const bool isInBox = target && focus->IsInBox(target);
    _hasAttackerBeenInBox = _hasAttackerBeenInBox || (target && target == _aimedForAttacking && isInBox);
    const bool hasLeftTheBox = _hasAttackerBeenInBox && !isInBox && target != _sharkAtTheRaft;
    const bool isExempt = !target || !target->IsAlive() || (target == _aimedForAttacking && !hasLeftTheBox);
    const std::string unseen = isExempt ? "" : FindWhereUnseen(*target);
    _unseenAimedFrames = unseen.empty() ? 0 : _unseenAimedFrames + 1;
    if (_unseenAimedFrames > SETTLING_FRAMES) {
        Report("an enemy that the player cannot see is aimed at", DescribeEnemy(*target) + ", " + unseen);
    }
}

void RuleWatch::OnHeroStruck(int, const models::EnemyConfig*, Ref<SceneNode> enemyRoot) {
    // While a piece is being placed the player pans the view over the raft, away from the hero: a blow that
    // comes meanwhile ends the placing and brings him back into sight, as it comes or in the frame after.
    if (IsBuilding() || _wasBuildingAtLastLook) {
        return;
    }
    if (auto* striker = enemyRoot ? enemyRoot->GetComponentInChildren<EnemyLogic>() : nullptr) {
        _strikers.emplace_back(striker);
    }
}

/// A creature that harms the hero is one that the player sees, as the frame that shows the blow is drawn:
/// some of its body lies on the screen and under none of the HUD's pictures.
void RuleWatch::CheckStrikersInSight() {
    for (const Ref<EnemyLogic>& striker : std::exchange(_strikers, {})) {
        if (!striker) {
            continue;
        }
        if (const std::string unseen = FindWhereUnseen(*striker); !unseen.empty()) {
            Report("a creature that the player cannot see harms the hero",
                   DescribeEnemy(*striker) + ", " + unseen);
        }
    }
    _wasBuildingAtLastLook = IsBuilding();
}

/// Only a walk by the movement axes counts, and one that the game makes to a goal does not: a tutorial may
/// set the hero down elsewhere, the sea may carry him, and a walk to what a tap chose or up to an enemy runs
/// on. A key or a stick held since before touch came to be held counts as much as one taken up after.
void RuleWatch::CheckHeldHero() {
    const Vec3 position = FindHero()->GetPosition();
    const float stride = glm::length(Flattened(position - std::exchange(_heroPosition, position)));
    if (!IsTouchHeld()) {
        _heldWalk = 0;
        return;
    }
    if (stride > LONGEST_STRIDE || !IsSteered() || IsWalkedToAGoal()) {
        return;
    }
    _heldWalk += stride;
    if (_heldWalk > LONGEST_HELD_WALK) {
        Report("the hero moves while touch is held",
               fmt::format("{:.1f} units in {} with {} open{}", _heldWalk, _driver.GetScene(),
                           fmt::join(ListOpenWindows(), ", "), DescribeLesson()));
    }
}

namespace {

/// The movement keys held down, each by its key's number past the fingers', and the fingers on the screen. A
/// finger lifted in this frame is held no longer, though it is still listed: the next to come down takes its
/// number, and is another press.
std::set<int> ListHeldPresses() {
    constexpr int KEYS_FROM = 1000;
    std::set<int> held;
    for (const Key key :
         {Key::W, Key::A, Key::S, Key::D, Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}) {
        if (Input::IsKeyHeld(key)) {
            held.insert(KEYS_FROM + static_cast<int>(key));
        }
    }
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase != TouchPhase::Ended) {
            held.insert(touch.index);
        }
    }
    return held;
}

} // namespace

/// A key or a finger held down through a card or a window, or pressed while it showed, does not walk the hero
/// once it has gone, until it is let go of and pressed again: the player who held it meant nothing by it.
void RuleWatch::CheckWalkByAHeldPress() {
    const std::set<int> held = ListHeldPresses();
    if (IsTouchHeld()) {
        _heldThroughAHold = held;
        return;
    }
    // One pressed anew since may be what steers him.
    if (!std::ranges::includes(_heldThroughAHold, held)) {
        _heldThroughAHold.clear();
    }
    std::erase_if(_heldThroughAHold, [&held](int press) { return !held.contains(press); });
    if (!_heldThroughAHold.empty() && IsSteered() && !IsWalkedToAGoal()) {
        Report("the hero walks by a key or finger held down through a card or window",
               fmt::format("{} held since, in {}", _heldThroughAHold.size(), _driver.GetScene()));
    }
}

/// A hero who keeps walking the way he came into a scene, by the keys or the stick without a stop or a turn,
/// means to go on: a passage that carries him back to where he came from has set him down before its way
/// back. Only a passage carries a walker off: a landing chosen by a tap, or a death, is no carrying back.
void RuleWatch::CheckCarriedBack() {
    const std::string scene = _driver.GetScene();
    if (scene != _arrival.scene) {
        const bool leftByAPassage = _arrival.framesSincePassage <= SETTLING_FRAMES;
        if (scene == _arrival.cameFrom && _arrival.isWalkingOn && leftByAPassage) {
            Report("a hero who walks on out of a passage is carried back",
                   fmt::format("from {} to {} and back, walking the same way", scene, _arrival.scene));
        }
        _arrival = {.scene = scene, .cameFrom = _arrival.scene, .isWalkingOn = true};
    }
    // A way back that he stepped into before it could carry anyone holds him until he steps out again, and
    // then carries him off whichever way he goes.
    _arrival.framesInPassage = IsInAPassage(*FindHero()) ? _arrival.framesInPassage + 1 : 0;
    _arrival.framesSincePassage = _arrival.framesInPassage > 0 ? 0 : _arrival.framesSincePassage + 1;
    if (_arrival.framesInPassage == 1) {
        _arrival.isInPassageSinceArriving = _arrival.frames < ARMING_FRAMES;
    }
    if (_arrival.isInPassageSinceArriving && _arrival.framesInPassage > ARMING_FRAMES) {
        Report("a hero who walks on out of a passage is held in the way back",
               fmt::format("in {}, come from {}", scene, _arrival.cameFrom));
    }
    ++_arrival.frames;
    // The axes may take a frame or two to follow what is held. A walk to what a tap chose is the player's
    // choice of a goal, which may be the way back.
    if (IsWalkedToAGoal()) {
        _arrival.isWalkingOn = false;
    } else if (!_arrival.way && IsSteered()) {
        _arrival.way = Normalized(GetSteering());
    } else if (_arrival.way) {
        _arrival.isWalkingOn &= IsSteered() && Dot(Normalized(GetSteering()), *_arrival.way) > WIDEST_TURN;
    } else if (_arrival.frames > SETTLING_FRAMES) {
        _arrival.isWalkingOn = false;
    }
}

void RuleWatch::OnHeroSpawned() {
    _framesSinceSpawned = 0;
    _spawnedAt = Backend::GetServerTime();
    // What is built or lifted while he lands does not change where he was set.
    const GameRaft* raft = InjectHelper::GetGameRaft();
    _wasFloorFreeAtSpawn = raft && raft->GetClosestEmptyCellOnRaft({}, false);
}

/// Set on the raft, on a launch, a return from an island or a rebirth, the hero stands on a floor of the
/// deck, not on top of something built there; only a raft with no floor left free drops him on a
/// construction.
/// Sharks may leave the raft in pieces; nothing that the player does may.
/// The first shark is the lessons' own, and they send it off before it can eat a piece: one that it eats
/// leaves the raft in two and the repair lesson with nothing bitten to mend.
void RuleWatch::OnRaftPieceEaten(const std::shared_ptr<GameConstruction>& piece) {
    _wasRaftBroken = true;
    ++_lessonStepRaft.piecesEaten;
    const models::TutorialStep* step = FindLessonStep();
    constexpr std::string_view SHARK_LESSONS[] = {"Shark", "Fight", "Repair"};
    if (IsBeingTaught() && step && std::ranges::count(SHARK_LESSONS, step->name) > 0) {
        Report("a lesson's shark eats a piece of the raft",
               fmt::format("{} at ({}, {}){}", piece->GetModel()->bexelId, piece->GetPosition().x,
                           piece->GetPosition().y, DescribeLesson()));
    }
}

void RuleWatch::CheckRaftKeptWhole() {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft) {
        return;
    }
    const RaftPieces now{raft->GetBoard().CountFloorPieces(), raft->CountTrailersAdrift()};
    if (_raftPieces && !_wasRaftBroken &&
        (now.floors > _raftPieces->floors || now.trailersAdrift > _raftPieces->trailersAdrift)) {
        Report("the raft falls apart where no shark broke it",
               fmt::format("{} pieces of floor and {} trailers adrift, from {} and {}", now.floors,
                           now.trailersAdrift, _raftPieces->floors, _raftPieces->trailersAdrift));
    }
    _raftPieces = now;
    _wasRaftBroken = false;
}

void RuleWatch::CheckSettledOnTheRaft() {
    if (_framesSinceSpawned < 0 || ++_framesSinceSpawned != SETTLING_FRAMES ||
        _driver.GetScene() != scene_name::RAFT) {
        return;
    }
    CheckStandingOnTheDeck();
    if (std::exchange(_isBackFromIsland, false)) {
        CheckOffersCaughtUp();
    }
}

void RuleWatch::CheckStandingOnTheDeck() {
    const Vec3 at = FindHero()->GetPosition();
    if (at.y > HIGHEST_DECK && _wasFloorFreeAtSpawn) {
        Report("a hero set on the raft stands on something else than its deck",
               fmt::format("at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
    }
}

/// Once the sea offers islands at all, what fell due while the hero was away on an island, an offer's end or
/// a new generation, has come by the time he stands on the raft again: the list is not shown stale or empty
/// until the next periodic check. What falls due after he was set there, while he settles, is that check's.
void RuleWatch::CheckOffersCaughtUp() {
    if (!_profile) {
        return;
    }
    const records::VisitedIslands& islands = _profile->GetVisitedIslands();
    if (islands.GetScenario().IsEmpty() || !_profile->GetCurrentLocation()) {
        return;
    }
    const ServerSeconds back = _spawnedAt;
    const auto& offers = islands.GetAvailableRandomIslands();
    const bool isExpiredListed =
        std::ranges::any_of(offers, [back](const auto& offer) { return offer->GetEndTime() <= back; });
    if (isExpiredListed || islands.GetNextIslandsGeneration() <= back) {
        Report("the islands offered are out of date as the hero stands on the raft again",
               isExpiredListed ? "an offer whose time is up is still listed"
                               : "a generation that fell due is not made");
    }
}

/// A hero on foot whose body lies wholly within the trigger of an island's landing circle is in it, whatever
/// way he came: the button to the raft knows it, and an open way-back popup shows its button to the raft.
void RuleWatch::CheckLandingCircle() {
    const std::vector<LeaveIslandArea*> zones = Scenes::FindComponents<LeaveIslandArea>();
    const std::vector<LeaveIslandButton*> buttons = Scenes::FindComponents<LeaveIslandButton>();
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const Vec3 feet = FindHero()->GetPosition();
    const auto isWellInside = [&feet](const LeaveIslandArea* zone) {
        const auto* trigger = zone->GetComponent<SphereCollider>();
        const Vec3 centre = zone->GetNode().GetPosition();
        return trigger &&
               glm::length(Flattened(feet - centre)) < trigger->GetRadius() - LANDING_CIRCLE_MARGIN &&
               std::abs(feet.y - centre.y) < trigger->GetRadius();
    };
    // Once the splash is loaded the scene is being left, under the splash's cover, and the buttons let go of
    // it.
    const bool isStanding = !buttons.empty() && !monitor.IsDead() && !monitor.IsPlayerInWater() &&
                            !Scenes::IsLoaded("Splash") && std::ranges::any_of(zones, isWellInside);
    _framesInLandingCircle = isStanding ? _framesInLandingCircle + 1 : 0;
    if (_framesInLandingCircle < SETTLING_FRAMES) {
        return;
    }
    const bool isWayBackRefused =
        std::ranges::any_of(Scenes::FindComponents<GoToIslandPopup>(), [](const GoToIslandPopup* popup) {
            return popup->GetNode().IsActiveInHierarchy() && popup->IsShowingWayBack() &&
                   !popup->okButton->GetNode().IsActiveSelf();
        });
    if (!buttons.front()->IsPlayerInLeaveZone() || isWayBackRefused) {
        Report("a hero standing in the landing circle is refused the way back",
               fmt::format("in {} at ({:.2f}, {:.2f}, {:.2f}), {}", _driver.GetScene(), feet.x, feet.y,
                           feet.z,
                           isWayBackRefused ? "the popup shows no button to the raft"
                                            : "the button to the raft holds him outside"));
    }
}

/// A hero on foot whose body lies wholly on the ring that marks the way out of a scene without a landing,
/// once the way out can carry anyone, goes out by it: the ring is where the tip on leaving sends him.
void RuleWatch::CheckWayOutRing() {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const Vec3 feet = FindHero()->GetPosition();
    const auto isOn = [&feet](const SceneNode* ring) {
        const Vec3 centre = ring->GetPosition();
        return glm::length(Flattened(feet - centre)) <
                   Island::WAY_OUT_RADIUS - HERO_BODY_RADIUS - LANDING_CIRCLE_MARGIN &&
               std::abs(feet.y - centre.y) < Island::WAY_OUT_RADIUS;
    };
    const bool isStanding = _arrival.frames > ARMING_FRAMES && !monitor.IsDead() &&
                            !monitor.IsPlayerInWater() && !Scenes::IsLoaded("Splash") &&
                            std::ranges::any_of(FindNodesAt("Static/WayOutRing"), isOn);
    _framesOnWayOutRing = isStanding ? _framesOnWayOutRing + 1 : 0;
    if (_framesOnWayOutRing == SETTLING_FRAMES) {
        Report("a hero standing on the ring of a way out stays in the scene",
               fmt::format("in {} at ({:.2f}, {:.2f}, {:.2f})", _driver.GetScene(), feet.x, feet.y, feet.z));
    }
}

/// The hero is stopped by every solid thing, so however a walk, a use or a landing sets him down, his body
/// stays out of them: the whole of it, as drawn. Pushed in for a moment, he steps out again at once. While
/// building, he is held still and a piece may be set down over him; as the building ends, he is set clear of
/// it. At work he leans over what he works at.
void RuleWatch::CheckStandingInsideSolids() {
    const std::optional<Intrusion> inside =
        IsBuilding() || IsAtWork() ? std::nullopt : FindSolidWithin(*FindHero(), DEEPEST_GRAZE);
    _framesInsideSolid = inside ? _framesInsideSolid + 1 : 0;
    if (_framesInsideSolid == SETTLING_FRAMES) {
        const Vec3 at = FindHero()->GetPosition();
        Report("the hero stands inside a solid thing",
               fmt::format("his {} in {} in {}, at ({:.2f}, {:.2f}, {:.2f})", inside->part->GetName(),
                           inside->solid->GetNode().GetPath(), _driver.GetScene(), at.x, at.y, at.z));
    }
}

namespace {

/// Each piece of the raft by its id, its cell and its turn.
std::vector<std::tuple<std::uint32_t, Vector2i, int>> ListPlacements(const GameRaft& raft) {
    std::vector<std::tuple<std::uint32_t, Vector2i, int>> placements;
    for (const GameRaft::Construction& piece : raft.GetConstructions()) {
        placements.emplace_back(piece->GetId(), piece->GetPosition(), static_cast<int>(piece->GetRotation()));
    }
    return placements;
}

} // namespace

/// A piece built on the floor where the hero stands, while the player builds or by any other hand, takes his
/// place: he does not stay on that floor, inside the piece or on top of it. A piece that already stood on a
/// floor he steps onto is no matter here, nor is one lifted from it, as a piece picked in building, and set
/// down again where it stood.
void RuleWatch::CheckLeftOnABuiltFloor() {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft || _driver.GetScene() != scene_name::RAFT) {
        _heroFloor.reset();
        _framesOnBuiltFloor = -1;
        return;
    }
    const Vector2i cell = ConstructionModelExtension::WorldToBoard(FindHero()->GetPosition());
    const BoardCell* floor = raft->GetBoard().GetBoardCell(cell, false);
    const bool isTaken = floor && floor->HasConstruction();
    const auto before = std::exchange(_heroFloor, std::pair(cell, isTaken));
    if (!before || before->first != cell) {
        _placementsAtLift.reset();
    } else if (before->second && !isTaken) {
        _placementsAtLift = ListPlacements(*raft);
    }
    if (!before || before->first != cell || !isTaken) {
        _framesOnBuiltFloor = -1;
    } else if (!before->second) {
        const bool isSetBack = _placementsAtLift == ListPlacements(*raft);
        _framesOnBuiltFloor = isSetBack ? -1 : 0;
    } else if (_framesOnBuiltFloor >= 0 && ++_framesOnBuiltFloor == SETTLING_FRAMES) {
        Report("a piece built on the hero's floor leaves him on it",
               fmt::format("on cell {}, {}{}", cell.x, cell.y, IsBuilding() ? ", while building" : ""));
    }
}

RuleWatch::Living RuleWatch::LookAtTheLiving() {
    Living living{
        .carried = Census::OfCarriedAndMail(), .bag = Census::OfDeathBag(), .isBagLeft = IsOnUnsafeIsland()};
    const auto worn = ListWornSlots();
    for (const auto& slot : worn) {
        const records::ItemInSlot& stack = slot->GetItemInSlot();
        if (!ItemSlotExtension::CanRemoveItem(*slot)) {
            continue;
        }
        const int cut =
            std::min(stack.GetCount(), static_cast<int>(static_cast<float>(stack.GetItem()->maxStack) *
                                                        InventoryController::EQUIPPED_ITEMS_CUT));
        living.mayLose.Add(stack.GetItem(), std::min(stack.GetCount(), cut + MOST_WEAR_OF_A_BLOW));
        if (stack.GetCount() > cut) {
            living.wornAfterCut.Add(stack.GetItem(), 1);
            living.wornArmour += ItemSlotExtension::GetTotalStatsValueFromActions(*slot, HeroStatType::Armor);
        }
    }
    const records::Hero& hero = GetHero();
    for (const Inventory* inventory : {&hero.GetInventory(), &hero.GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            const bool isFilled = ItemSlotExtension::AnyItem(*slot);
            living.layout.emplace_back(isFilled ? slot->GetItemInSlot().GetItem() : nullptr,
                                       isFilled ? slot->GetItemInSlot().GetCount() : 0);
        }
    }
    for (const Inventory* inventory : {&hero.GetInventory(), &hero.GetBag(), &hero.GetEquippedItems()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            if (ItemSlotExtension::AnyItem(*slot) && ItemSlotExtension::CanRemoveItem(*slot)) {
                living.holdsAny = true;
                if (living.isBagLeft) {
                    living.mayLose.Add(slot->GetItemInSlot().GetItem(), slot->GetItemInSlot().GetCount());
                }
            }
        }
    }
    return living;
}

void RuleWatch::FollowDeath() {
    if (!IsDead()) {
        const bool wasAlive = _deadFrames < 0;
        _deadFrames = -1;
        const std::optional<Living> lastFrame = std::exchange(_living, LookAtTheLiving());
        _paidSinceAlive = {};
        if (!wasAlive) {
            _framesSinceRise = 0;
        }
        CheckBagLiesWhereHeRose();
        if (wasAlive && lastFrame) {
            CheckTakenFromTheBag(*lastFrame);
            CheckTakenBackMerged(*lastFrame);
        }
        CheckBagTakenBack();
    } else if (_living && ++_deadFrames == DEATH_SETTLING_FRAMES) {
        CheckDeathLosses();
    }
}

/// A bag that the profile keeps for the scene the hero rose in lies in it, to be found and taken, once he
/// stands again: not only when the scene is next loaded.
void RuleWatch::CheckBagLiesWhereHeRose() {
    if (_framesSinceRise < 0 || ++_framesSinceRise < SETTLING_FRAMES) {
        return;
    }
    _framesSinceRise = -1;
    const records::DeathBag& bag = _profile->GetHero().GetDeathBag();
    if (bag.GetIsland() == _profile->GetVisitedIslands().GetCurrentIsland() &&
        !InventoryExtension::IsEmpty(bag.GetInventory()) && !DeathBagBeh::FindCurrent()) {
        Report("a death bag kept for this scene is nowhere after the rise",
               fmt::format("{} kinds in the profile's bag", Census::OfDeathBag().CountKinds()));
    }
}

/// What the bag gives at once, to the hand or to "Take all", goes on the hero, into his pockets and bag, or
/// by mail: none of it is lost on the way. One kind at a time may be used or thrown away from its window.
void RuleWatch::CheckTakenFromTheBag(const Living& lastFrame) {
    const Census taken = lastFrame.bag.GetExcessOver(_living->bag);
    if (taken.CountKinds() < KINDS_TAKEN_AT_ONCE) {
        return;
    }
    Census before = lastFrame.bag;
    before.Add(lastFrame.carried);
    Census after = _living->bag;
    after.Add(_living->carried);
    // A piece put on may take a blow in the same frame.
    for (const auto& slot : ListWornSlots()) {
        after.Add(slot->GetItemInSlot().GetItem(), MOST_WEAR_OF_A_BLOW);
    }
    if (const std::string lost = before.Within(taken).DescribeExcessOver(after); !lost.empty()) {
        Report("taking the death bag back loses what it held", lost + " lost");
    }
}

/// What the bag gives at once joins a stack of its kind that the hero has room in before it fills an empty
/// slot, as every pick-up does: a slot that it fills beside such a stack, still with room, is a stack
/// unmerged.
void RuleWatch::CheckTakenBackMerged(const Living& lastFrame) {
    if (lastFrame.bag.GetExcessOver(_living->bag).CountKinds() < KINDS_TAKEN_AT_ONCE) {
        return;
    }
    const auto& before = lastFrame.layout;
    const auto& after = _living->layout;
    const auto hasRoomFor = [&before, &after](const models::ItemModel* item, std::size_t index) {
        return index < before.size() && before[index].first == item &&
               before[index].second < item->maxStack && after[index].first == item &&
               after[index].second < item->maxStack;
    };
    for (std::size_t filled = 0; filled < after.size(); ++filled) {
        const models::ItemModel* item = after[filled].first;
        const bool wasEmpty = filled >= before.size() || !before[filled].first;
        if (!item || !wasEmpty || !ItemModelExtension::CanMerge(item)) {
            continue;
        }
        for (std::size_t other = 0; other < after.size(); ++other) {
            if (other != filled && hasRoomFor(item, other)) {
                Report("taking the death bag back leaves a stack unmerged beside one of its kind",
                       fmt::format("{} {} in slot {}, beside {} in slot {}", after[filled].second,
                                   DescribeItem(item), filled, after[other].second, other));
                return;
            }
        }
    }
}

void RuleWatch::CheckDeathLosses() {
    const Living& before = *_living;
    Census after = Census::OfCarriedAndMail();
    if (before.holdsAny) {
        after.Add(Census::OfDeathBag());
    }
    Census allowed = after;
    allowed.Add(before.mayLose);
    allowed.Add(_paidSinceAlive);
    if (const std::string lost = before.carried.DescribeExcessOver(allowed); !lost.empty()) {
        Report("dying takes more than the death rules do", lost + " lost");
    }
    if (const std::string lost = before.bag.DescribeExcessOver(Census::OfDeathBag());
        !before.holdsAny && !lost.empty()) {
        Report("a death with nothing to lose empties the sack left before", lost + " lost");
    }
    // A new death may empty the bag that an earlier one left.
    _bagToTake.reset();
    if (before.holdsAny && !before.isBagLeft && !before.wornAfterCut.IsEmpty()) {
        _bagToTake = BagToTake{.worn = before.wornAfterCut, .armour = before.wornArmour};
    }
}

/// Taken back at once, the bag puts on again what the hero wore, unless he wears something else by then. A
/// piece taken out alone may go where the player put it.
void RuleWatch::CheckBagTakenBack() {
    if (!_bagToTake) {
        return;
    }
    BagToTake& taking = *_bagToTake;
    const Census bag = Census::OfDeathBag();
    const std::size_t kindsLeft = std::exchange(taking.kinds, bag.CountKinds());
    if (taking.framesSinceTaken >= 0) {
        if (++taking.framesSinceTaken == SETTLING_FRAMES) {
            if (GetWornArmour() < taking.armour) {
                Report("taking the death bag back leaves less protection than at death",
                       fmt::format("{} against {}", GetWornArmour(), taking.armour));
            }
            _bagToTake.reset();
        }
        return;
    }
    if (bag.HasSomeOfEach(taking.worn)) {
        taking.wasWhole = true;
        taking.wasNothingWorn = ListWornSlots().empty();
        return;
    }
    const bool isTakenAtOnce =
        !bag.HasAnyOf(taking.worn) && (bag.IsEmpty() || kindsLeft >= bag.CountKinds() + 2);
    if (isTakenAtOnce && taking.wasWhole && taking.wasNothingWorn) {
        taking.framesSinceTaken = 0;
    } else {
        _bagToTake.reset();
    }
}

void RuleWatch::CheckItemPanels() {
    const std::shared_ptr<records::ItemSlot> slot = _selectedSlot.lock();
    if (!slot || !_selectedItem || !_selectedItem->GetNode().IsActiveInHierarchy() ||
        IsDragged(*_selectedItem)) {
        return;
    }
    const records::ItemInSlot& stack = slot->GetItemInSlot();
    const bool isEmpty = !ItemSlotExtension::AnyItem(*slot);
    for (const ItemDescriptionView* panel : Scenes::FindComponents<ItemDescriptionView>()) {
        if (!panel->GetNode().IsActiveInHierarchy() || NameShown(*panel).empty()) {
            continue;
        }
        const int amount = isEmpty ? 0 : stack.GetCount();
        const std::string name = isEmpty ? "" : stack.GetItem()->name.GetValue();
        const std::string wanted = amount > 1 ? std::to_string(amount) : "";
        // Some panels leave the amount to the slot.
        const bool isAmountWrong = !AmountShown(*panel).empty() && AmountShown(*panel) != wanted;
        if (NameShown(*panel) != name || isAmountWrong) {
            Report("an item panel does not show what its slot holds",
                   fmt::format("{} shows \"{}\" {}, the slot tapped in {} holds \"{}\" {}",
                               panel->GetNode().GetPath(), NameShown(*panel), AmountShown(*panel),
                               _selectedItem->GetNode().GetPath(), name, wanted));
        }
    }
}

/// Once no finger is down, the panels show the stack drawn as chosen in the group of the one they follow: a
/// press that only began a drag leaves them there, whatever the drop did.
void RuleWatch::CheckPanelsFollowChoice() {
    const auto* view = dynamic_cast<ItemBeh*>(_selectedItem.Get());
    const auto* selectable = view ? view->GetComponent<SelectableItemBeh>() : nullptr;
    if (!selectable || selectable->IsSelected() || !view->GetNode().IsActiveInHierarchy() ||
        !Input::GetTouches().empty() || Input::IsMouseHeld() || !IsAnyPanelShown()) {
        return;
    }
    for (const ItemBeh* other : Scenes::FindComponents<ItemBeh>()) {
        const auto* choice = other->GetComponent<SelectableItemBeh>();
        if (other != view && choice && choice->IsSelected() && choice->itemTag == selectable->itemTag &&
            other->GetNode().IsActiveInHierarchy() && !other->IsEmpty()) {
            Report("an item panel does not show the chosen stack",
                   fmt::format("the panels follow {}, while {} is chosen", DescribeStack(*view),
                               DescribeStack(*other)));
            return;
        }
    }
}

/// A stack chosen by a tap, whose panel is shown, keeps the frame of its choice while its slot holds it, as
/// its count changes.
void RuleWatch::CheckSelectionFrame() {
    const std::shared_ptr<records::ItemSlot> slot = _selectedSlot.lock();
    auto* view = dynamic_cast<ItemBeh*>(_selectedItem.Get());
    if (!slot || !view || !view->GetNode().IsActiveInHierarchy() || IsDragged(*view) ||
        !ItemSlotExtension::AnyItem(*slot)) {
        return;
    }
    const auto* selectable = view->GetComponent<SelectableItemBeh>();
    const auto* looks = view->GetComponent<BaseItem>();
    // A finger that only presses a stack, to drag it, shows its panel but does not choose it.
    if (!selectable || !selectable->IsSelected() || !selectable->selectedBg || !looks || !looks->bg) {
        return;
    }
    const std::string name = slot->GetItemInSlot().GetItem()->name.GetValue();
    const std::vector<ItemDescriptionView*> panels = Scenes::FindComponents<ItemDescriptionView>();
    const bool isShown = std::ranges::any_of(panels, [&name](const ItemDescriptionView* panel) {
        return panel->GetNode().IsActiveInHierarchy() && NameShown(*panel) == name;
    });
    if (isShown && looks->bg->GetSprite() != selectable->selectedBg) {
        Report("a stack whose panel is shown is drawn as not chosen",
               fmt::format("{} holds \"{}\" {}", view->GetNode().GetPath(), name,
                           slot->GetItemInSlot().GetCount()));
    }
}

void RuleWatch::CheckStationCraftButtons() {
    for (const WorkbenchCraftProcessView* view : Scenes::FindComponents<WorkbenchCraftProcessView>()) {
        const MyButton* button = view->craftButton.Get();
        if (!view->GetNode().IsActiveInHierarchy() || !button || !button->GetNode().IsActiveInHierarchy() ||
            !button->IsInteractable() || !view->GetRecipe()) {
            continue;
        }
        const ProductionStatus status =
            InjectHelper::GetProductionController()->CheckCraft(view->GetRecipe(), view->GetConstruction());
        if (status != ProductionStatus::Started) {
            Report("a station's Craft button is lit for a craft that a tap refuses",
                   fmt::format("{} answers {}", view->GetRecipe()->item->name.GetValue(),
                               static_cast<int>(status)));
        }
    }
}

/// Each piece shown on the raft is still its construction's, not taken for a preview, and a rain catcher
/// shows its bottle exactly while its record holds water.
void RuleWatch::CheckPiecesFollowTheirRecords() {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!raft || !production || _driver.GetScene() != scene_name::RAFT) {
        return;
    }
    for (const auto& construction : raft->GetConstructions()) {
        const GameConstructionBeh* piece = RaftRenderer::GetConstructionBeh(construction.get());
        if (!piece || !piece->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const std::string name = fmt::format("{} {}", piece->GetName(), construction->GetId());
        if (piece->IsNewConstruction()) {
            Report("a piece on the raft is taken for one still to be placed", name);
        }
        const auto* catcher = dynamic_cast<const RainCatcherBeh*>(piece);
        const auto record = catcher ? production->GetRainCatcher(*construction) : nullptr;
        if (!record) {
            continue;
        }
        const bool holdsWater = record->GetSlots().Any([](const records::RainCatcherSlot& slot) {
            return ItemSlotExtension::AnyItem(slot.GetItemSlot());
        });
        if (catcher->notificator->IsActiveSelf() != holdsWater) {
            Report("a rain catcher's bottle does not show what it holds",
                   fmt::format("{} {}", name, holdsWater ? "holds water, and shows none" : "is empty"));
        }
    }
}

/// A piece that a finger places or moves stands where the raft could take it: on the raft's cells or the
/// ring beyond them, never out on the water past them.
void RuleWatch::CheckPiecesHeldByTheRaft() {
    GameRaft* raft = InjectHelper::GetGameRaft();
    if (!raft || _driver.GetScene() != scene_name::RAFT) {
        return;
    }
    const std::optional<GameRaft::CellSpan> reach = raft->FindBuildingReach();
    if (!reach) {
        return;
    }
    const Board& board = raft->GetBoard();
    const Vector2i least = board.ClampToPlayable(reach->least);
    const Vector2i most = board.ClampToPlayable(reach->most);
    for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
        if (!piece->IsSelected() || !piece->CanBeMoved() || !piece->GetGameConstruction()) {
            continue;
        }
        const GameConstruction& construction = *piece->GetGameConstruction();
        Board::CallMethodForAllConstructionCells(construction, [&](Vector2i cell, Vector2i) {
            if (cell.x < least.x || cell.x > most.x || cell.y < least.y || cell.y > most.y) {
                Report("a piece being placed or moved stands past where the raft could take it",
                       fmt::format("{} on {}, the raft reaching from {} to {}", piece->GetName(),
                                   cell.ToString(), least.ToString(), most.ToString()));
            }
        });
    }
}

void RuleWatch::CheckStoryItems() {
    for (const models::ItemModel* item : StoryItems::FindLost(*_profile)) {
        Report("a story item whose milestone is recorded is nowhere", DescribeItem(item));
    }
    for (const models::ItemModel* item : StoryItems::FindUnrecorded(*_profile)) {
        Report("a story item is kept with no milestone recorded", DescribeItem(item));
    }
}

void RuleWatch::Relaunch(double secondsClosed) {
    NoteBeforeQuit();
    if (secondsClosed < 0) {
        // The clock set back lengthens what is left of the research, and with it its price.
        _wasResearchSkipFree.reset();
    }
    _driver.Restart(secondsClosed);
    if (_driver.WaitUntil([] { return FindHero() != nullptr; })) {
        _driver.Wait(1);
        CheckAfterLaunch();
    }
}

void RuleWatch::NoteBeforeQuit() {
    _beforeQuit = Census::OfEverything();
    _openedBeforeQuit = OpenedContainers::Look();
    _wasResearchSkipFree = IsResearchSkipFree();
}

void RuleWatch::CheckAfterLaunch() {
    if (const auto before = std::exchange(_beforeQuit, std::nullopt)) {
        if (const std::string added = Census::OfEverything().DescribeExcessOver(*before); !added.empty()) {
            Report("quitting and launching again adds items", added);
        }
    }
    CheckOpenedContainers();
    const std::optional<bool> wasFree = std::exchange(_wasResearchSkipFree, std::nullopt);
    if (const std::optional<bool> isFree = IsResearchSkipFree(); wasFree && isFree && *wasFree != *isFree) {
        Report("quitting and launching again changes whether skipping the research is free",
               *wasFree ? "it was free and is paid now" : "it was paid and is free now");
    }
}

/// What a chest or a body showed before the quit is what it holds after the launch: else quitting rolls its
/// loot again until it suits.
void RuleWatch::CheckOpenedContainers() {
    if (const auto before = std::exchange(_openedBeforeQuit, std::nullopt)) {
        if (const auto changes = OpenedContainers::Look().DescribeChangesSince(*before); !changes.empty()) {
            Report("quitting and launching again changes what an opened container holds",
                   fmt::format("{}", fmt::join(changes, "; ")));
        }
    }
}

void RuleWatch::OnWorldPress(Vec2 point) {
    const GUIManager* gui = GUIManager::GetInstance();
    if (!gui) {
        return;
    }
    std::vector<const SceneNode*> shown;
    for (const AnimatedPopup* banner : gui->GetNode().GetComponentsInChildren<AnimatedPopup>()) {
        shown.push_back(&banner->GetNode());
    }
    for (const SceneNode* node : shown) {
        const auto* box = node->GetComponent<RectTransform>();
        if (box && box->GetScreenRect().Contains(point)) {
            Report("a tap on a banner goes through to the world",
                   fmt::format("{} at ({:.0f}, {:.0f})", node->GetPath(), point.x, point.y));
        }
    }
    // A warning is seen once it has stood a moment, and is the player's to tap until it fades; a frame's
    // slack on either side.
    const int shownFrames = _frame - _warningPostedAtFrame;
    if (shownFrames <= FramesOf(WarningMessageText::AIMED_BEFORE_IT_CAME) + 1 ||
        shownFrames >= FramesOf(WarningMessageText::TEXT_SHOW_TIME) - 1) {
        return;
    }
    for (const WarningMessageText* line : gui->GetNode().GetComponentsInChildren<WarningMessageText>()) {
        const SceneNode& plate = line->background->GetNode();
        const auto* box = plate.GetComponent<RectTransform>();
        if (plate.IsActiveInHierarchy() && box && box->GetScreenRect().Contains(point)) {
            Report("a tap on a warning that has been seen goes through to the world",
                   fmt::format("\"{}\" at ({:.0f}, {:.0f}), {:.1f} s after it came",
                               line->GetComponent<Text>()->GetText(), point.x, point.y,
                               shownFrames * _driver.GetFrameSeconds()));
        }
    }
}

/// Only a press that the button takes begins a hold: one on its face, or on the shade of its cooldown.
/// So does a finger held ready on nothing where the button shows, once it shows.
void RuleWatch::OnPointerDown(const Touch& touch) {
    // A finger that comes down is another press than the one held through a hold, though it takes its number
    // and the frames that saw that one lifted went unwatched, as while the hero is set down in a new scene.
    _heldThroughAHold.erase(touch.index);
    _stillRows.OnPointerDown();
    const WeaponButtonBeh* button = FindLiveWeaponButton();
    const SceneNode* hit = EventSystem::Raycast(touch.position);
    if (!button && !hit) {
        _fingersHeldReady.insert(touch.index);
    }
    if (button && hit && hit->IsWithin(button->GetComponentInParent<MyButton>()->GetNode())) {
        BeginStrikeHold(touch.index);
    }
}

void RuleWatch::BeginStrikeHold(int pointer) {
    if (_strikeHold) {
        _strikeHold->isShared = true;
    } else {
        _strikeHold = StrikeHold{.pointer = pointer};
    }
}

void RuleWatch::OnPointerUp(const Touch& touch) {
    _fingersHeldReady.erase(touch.index);
    if (_strikeHold && _strikeHold->pointer == touch.index) {
        _strikeHold.reset();
    }
}

/// The fingers held ready where the weapon button shows, as it shows, begin holds.
void RuleWatch::TakeUpFingersHeldReady(const WeaponButtonBeh* button) {
    if (std::exchange(_wasWeaponButtonLive, button != nullptr) || !button) {
        return;
    }
    const SceneNode& face = button->GetComponentInParent<MyButton>()->GetNode();
    for (const Touch& touch : Input::GetTouches()) {
        if (_fingersHeldReady.erase(touch.index) > 0 &&
            !EventSystem::RaycastAll(touch.position, &face).empty()) {
            BeginStrikeHold(touch.index);
        }
    }
}

/// Held, the weapon button strikes the enemy in focus again as soon as each cooldown has run, however the
/// hold began. It is judged while the enemy is within every strike's reach, so that no approach comes first.
/// Only the lifting of the finger ends the hold: a button that goes away under it, as when an enemy dies and
/// its remains may be searched, strikes again under the same finger once it is back.
void RuleWatch::CheckHeldStrikes() {
    const WeaponButtonBeh* button = FindLiveWeaponButton();
    TakeUpFingersHeldReady(button);
    if (!_strikeHold || _strikeHold->isShared) {
        return;
    }
    if (!button) {
        _strikeHold->idleFrames = 0;
        return;
    }
    const Ref<EnemyLogic> target = FindEnemyToStrike();
    _strikeHold->idleFrames = target ? _strikeHold->idleFrames + 1 : 0;
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    const models::ItemActionWeapon* weapon = inventory ? inventory->GetWeapon() : nullptr;
    const double cooldown = std::max(button->cooldown, weapon ? weapon->cooldown : 0.0f);
    const double idle = _strikeHold->idleFrames * _driver.GetFrameSeconds();
    if (idle > cooldown + STRIKE_SLACK_SECONDS) {
        Report("a hold on the weapon button strikes nothing",
               fmt::format("for {:.1f} s, with a cooldown of {:.1f} s, at {} {:.1f} units away", idle,
                           cooldown, DescribeEnemy(*target),
                           Distance(FindHero()->GetPosition(), target->GetNode().GetPosition())));
    }
}

/// A held strike at a shark in the sea swims the hero at it, and never leads him out of the water: climbing
/// out lets go a shark that is not at the raft, and the held button strikes nothing more. Nor does it swim
/// him into a floor that begins to draw him up, though he may slip back into the sea from its edge. One that
/// bites the raft stays aimed at, and may be gone for over the deck. A climb is judged by the hold as it
/// began, while he still floated: a hold begun as a floor already draws him up does not lead him out.
void RuleWatch::CheckStrikeKeepsSwimmerAfloat() {
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    const auto* walk = Scenes::FindComponent<WalkTowardsEnemy>();
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    const auto* water = Scenes::FindComponent<PlayerInWaterState>();
    const bool isSwimmingAtSea = !monitor.IsOnIsland() && monitor.IsPlayerInWater();
    const bool isClimbing = isSwimmingAtSea && water && FindHero()->GetPosition().y > water->depth;
    const bool isLeading = _strikeHold && isSwimmingAtSea && walk && walk->IsApproaching() && focus &&
                           focus->GetTarget() && focus->GetTarget() != focus->GetSharkAttackingRaft();
    const bool wasLeading =
        std::exchange(_wasStrikeLeadingSwimmer, isClimbing ? _wasStrikeLeadingSwimmer : isLeading);
    if (wasLeading && isClimbing) {
        const Vec3 at = FindHero()->GetPosition();
        Report("a held strike swims a swimmer into a floor, which draws him up out of the water",
               fmt::format("the hero rose to {:.2f} at {:.1f}, {:.1f}", at.y, at.x, at.z));
    }
    if (wasLeading && !isSwimmingAtSea && !monitor.IsDead() && !monitor.IsOnIsland()) {
        const Vec3 at = FindHero()->GetPosition();
        Report("a held strike leads a swimmer out of the water, away from a shark in the sea",
               fmt::format("the hero climbed aboard at {:.1f}, {:.1f}", at.x, at.z));
    }
}

} // namespace tide
