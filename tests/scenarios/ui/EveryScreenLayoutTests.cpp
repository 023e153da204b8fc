#include "content/islands/kit/Containers.h"
#include "content/screens/building/BuildingScreens.h"
#include "content/screens/popups/PopupConfigs.h"
#include "content/screens/shop/ShopScreens.h"
#include "drive/driver/monkey/LessonHandWatch.h"
#include "drive/driver/monkey/StillButtonWatch.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/scene/ObjectId.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RaftEnums.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/records/World.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/progression/tutorial/view/TypeTextEffect.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/hud/statuses/ExpHUD.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/overlays/ConstructionDescriptionPopup.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/popups/NewBlueprintPopupArgs.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/islands/WinRandomIslands.h"
#include "game/ui/windows/items/ItemInfo.h"
#include "game/ui/windows/map/WinWorldMap.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/CollectorSceneObject.h"
#include "game/world/containers/VendingMachineSceneObject.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/map/GlobalMapZoomer.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/map/ScenarioLocationView.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/triggers/MessengerSceneObject.h"
#include "platform/backend/Backend.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/ui/ScreenRules.h"
#include "support/TutorialPupil.h"

#include <array>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>
#include <tuple>

namespace tide {

namespace {

/// The screen's width and height.
struct Display {
    int width;
    int height;

    [[nodiscard]] std::string GetName() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// The shapes of screen that every layout is tried on: 16:9, 4:3 and 21:9.
const auto EVERY_DISPLAY = testing::Values(Display{1280, 720}, Display{1024, 768}, Display{2560, 1080});

std::string NameDisplay(const testing::TestParamInfo<Display>& info) {
    return info.param.GetName();
}

/// Looks at each state that a test brings the game to, on one display. Set TIDEWRACK_SHOTS to a folder to get
/// a picture of each.
class LayoutScenario : public WindowScenario, public testing::WithParamInterface<Display> {
protected:
    static constexpr const char* WARNING = "MSG_NEW_RANDOM_ISLE";
    /// A tip, longer on one line than any warning yet.
    static constexpr const char* LONG_WARNING = "MSG_ISLE_START_TIP";

    void SetUp() override {}

    void LaunchOnTheDisplay() {
        Launch({.size = {GetParam().width, GetParam().height}});
        AwaitHeroIn("Raft");
    }

    /// Where the models of a thing of the world are drawn, in screen pixels from the bottom left, if they lie
    /// before the camera.
    static std::optional<Rect> FindDrawnOnScreen(const SceneNode& thing) {
        std::optional<Rect> drawn;
        for (const MeshRenderer* mesh : thing.GetComponentsInChildren<MeshRenderer>()) {
            const Bounds box = mesh->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
                const Vec3 point = Camera::GetMain()->WorldToScreenPoint(box.GetMin() + box.size * share);
                if (point.z <= 0) {
                    return std::nullopt;
                }
                const Vec2 place(point);
                drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), place),
                                                  glm::max(drawn->GetMax(), place))
                              : Rect{place, {}};
            }
        }
        return drawn;
    }

    /// What of a thing of the world lies under the HUD, a tap there reaching a control or a panel of it: of
    /// points across its drawn box, the share of those on the screen, what lies over its middle, and the
    /// share of the points on the screen.
    struct HudOver {
        float share = 0;
        std::string middle;
        float onScreen = 0;
    };
    static HudOver FindHudOver(const SceneNode& thing) { return FindHudOver(FindDrawnOnScreen(thing)); }
    static HudOver FindHudOver(const std::optional<Rect>& drawn) {
        if (!drawn) {
            return {};
        }
        const SceneNode& hud = NodeAt("Hud");
        const auto coverAt = [&hud](Vec2 point) -> const SceneNode* {
            for (const SceneNode* hit : EventSystem::RaycastAll(point)) {
                if (hit->IsWithin(hud)) {
                    return hit;
                }
            }
            return nullptr;
        };
        constexpr int STEPS = 6;
        const Rect screen({0, 0}, Screen::GetSize());
        int covered = 0;
        int seen = 0;
        for (int i = 0; i <= STEPS; ++i) {
            for (int j = 0; j <= STEPS; ++j) {
                const Vec2 point = drawn->GetMin() + drawn->size * Vec2(i, j) / float(STEPS);
                if (screen.Contains(point)) {
                    ++seen;
                    covered += coverAt(point) ? 1 : 0;
                }
            }
        }
        const SceneNode* middle = screen.Contains(drawn->GetCenter()) ? coverAt(drawn->GetCenter()) : nullptr;
        return {seen ? float(covered) / float(seen) : 0.0f, middle ? middle->GetPath() : std::string(),
                float(seen) / float((STEPS + 1) * (STEPS + 1))};
    }

    void ChangeLanguage(const std::string& language) {
        _language = language;
        BackendLocalization::ChangeLanguage(language);
    }

    /// A warning, both banners and a gain of experience, as wide as it comes, show as they do when a window
    /// opens or closes.
    static void Announce() {
        ErrorsHandler::LogError(Value(Ref(&NodeAt("Banners"))), WARNING);
        constexpr int WIDE_GAIN = 88888;
        GlobalEvents::Player().PlayerAddExperience.Invoke(
            GameData::GetGameProgress()->GetPlayerInfo().Share(), WIDE_GAIN);
        const SceneNode& banners = GUIManager::GetInstance()->GetNode();
        banners.GetComponentInChildren<LevelUpPopup>(Search::IncludeInactive)->Show();
        banners.GetComponentInChildren<QuestCompletedPopup>(Search::IncludeInactive)->Show();
    }

    /// The longest of the warnings that the game raises in the language of the moment, on one line: those of
    /// the table of warnings and those kept with the screens they come from, and a tip as long as one may
    /// grow.
    static std::string FindLongestWarning() {
        const auto table = nlohmann::json::parse(ReadFile(GetProjectAssets() / "text/en/warnings.json"));
        std::vector<std::string> texts;
        for (const char* key : {"MSG_NEW_RANDOM_ISLE", "CANT_DO_THAT_IN_BATTLE_MODE",
                                "Msg/SHARK_ATTACKING_RAFT", "Msg/VENDING_BUYING_SUCCESS", LONG_WARNING}) {
            texts.push_back(BackendLocalization::Get(key));
        }
        for (const auto& [key, text] : table.items()) {
            texts.push_back(BackendLocalization::Get(key));
        }
        return *std::ranges::max_element(texts, {}, [](const std::string& text) { return text.size(); });
    }

    /// The warning of two lines, which only the building store gives: the research table is not put away
    /// while it works.
    static std::string FindTwoLineWarning() {
        return BackendLocalization::Get("RESEARCHING_INPROGRESS") + "\n" +
               BackendLocalization::Get("RESEARCHING_INPROGRESS_DESC");
    }

    static void Warn(const std::string& text) {
        MessageHub::Publish<GameWarningMessage>(Value(Ref(&NodeAt("Banners"))), text);
    }

    /// As `Check`, then again with the longest warning in the short one's place.
    void CheckWarned(const std::string& state) {
        Check(state);
        Warn(FindLongestWarning());
        Check(state + "-long-warning");
    }

    void Check(const std::string& state) { CheckBy(state, &ScreenRules::FindFaults); }

    /// Lets the screen settle; where it is asked, the buttons over a thing of the world stay under the finger
    /// meanwhile, with the view, the thing and the hero's feet still.
    void SettleWatchingButtons(const std::string& name) {
        constexpr double SETTLING_SECONDS = 0.4;
        if (!_watchesStillButtons) {
            driver->Wait(SETTLING_SECONDS);
            return;
        }
        StillButtonWatch still(driver->GetFrameSeconds());
        for (int frame = 0; frame < RoundToInt(SETTLING_SECONDS / driver->GetFrameSeconds()); ++frame) {
            driver->RunFrames(1);
            const auto breach = still.Check();
            EXPECT_FALSE(breach) << name << ": " << breach->detail;
        }
    }

    /// As `Check`, for the faults of the hero's speech alone.
    void CheckSpeech(const std::string& state) { CheckBy(state, &ScreenRules::FindSpeechFaults); }

    /// Which of the rules a state is held to.
    using Rules = std::vector<std::string> (ScreenRules::*)() const;

    void CheckBy(const std::string& state, Rules findFaults) {
        const std::string name = state + "-" + _language + "-" + GetParam().GetName();
        SettleWatchingButtons(name);
        for (const std::string& fault : (ScreenRules().*findFaults)()) {
            ADD_FAILURE() << name << ": " << fault;
        }
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    static Rect RectAt(std::string_view path) { return RectTransform::Of(NodeAt(path)).GetScreenRect(); }

    void CloseAll() {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(3);
    }

    void OpenBy(std::string_view button) {
        CloseAll();
        Announce();
        driver->TapNode(button);
        driver->RunFrames(3);
    }

    void OpenWindow(WindowType type, const Value& setup = {}) {
        CloseAll();
        Announce();
        GUIManager::OpenWindow(type, setup);
        driver->RunFrames(3);
    }

    /// What is shown, by the path of what shows it, and which windows are open: a tap that leaves both as
    /// they were, and warns of nothing, did nothing.
    using Glimpse = std::multimap<std::string, std::string>;
    /// What shows, but the warnings and the hero's speech, which come and go by themselves: a warning that
    /// fades, or a bubble that a tap closes, is no answer to the tap.
    static Glimpse Glance() {
        const auto isPassing = [](const std::string& path) {
            return path.find("/Banners/") != std::string::npos ||
                   path.find("DialogueBubble") != std::string::npos;
        };
        Glimpse seen;
        for (const std::string& window : ListOpenWindows()) {
            if (!isPassing(window)) {
                seen.emplace("window", window);
            }
        }
        for (const UiItem& item : ListShown()) {
            if (const std::string path = item.node->GetPath(); !isPassing(path)) {
                seen.emplace(path,
                             fmt::format("{} {},{}", item.text, item.rect.position.x, item.rect.position.y));
            }
        }
        return seen;
    }

    /// The glance without what changes by itself, as a clock, which was seen to change between the two.
    static Glimpse Steady(Glimpse glance, const Glimpse& earlier, const Glimpse& later) {
        for (const auto& [path, seen] : earlier) {
            const auto [from, to] = earlier.equal_range(path);
            const auto [laterFrom, laterTo] = later.equal_range(path);
            if (!std::equal(from, to, laterFrom, laterTo)) {
                glance.erase(path);
            }
        }
        return glance;
    }

    /// Whether a padlock is drawn on the control, as on a locked button: a tap on it is then for learning
    /// what it waits for.
    static bool WearsAPadlock(const SceneNode& control) {
        const Sprite* padlock = Sprite::Get("ui_lock");
        return std::ranges::any_of(control.GetComponentsInChildren<Image>(), [padlock](const Image* image) {
            return image->GetSprite() == padlock && image->IsActiveAndEnabled();
        });
    }

    /// Each text button that can be used, and each padlocked control that takes taps, of all on the screen or
    /// only of those within a node, answers a tap; `reopen` brings the page back after each.
    void ExpectEachButtonAnswers(const std::string& state, const std::function<void()>& reopen,
                                 const SceneNode* within = nullptr) {
        std::vector<std::string> paths;
        for (const UiItem& item : ListUi()) {
            if (within && !item.node->IsWithin(*within)) {
                continue;
            }
            const auto* button = item.control ? item.control->GetComponent<Selectable>() : nullptr;
            const auto* face = button ? dynamic_cast<const Image*>(button->targetGraphic.Get()) : nullptr;
            const bool isTextButton =
                face && face->GetSprite() && face->GetSprite()->GetName().starts_with("ui_button_");
            const bool isPadlocked = button && WearsAPadlock(*item.control);
            if (item.isButton && item.node == item.control && (isTextButton || isPadlocked) &&
                button->IsInteractable()) {
                paths.push_back(item.node->GetPath());
            }
        }
        int warnings = 0;
        const MessageToken token = MessageHub::Subscribe<GameWarningMessage>({this, [&] { ++warnings; }});
        // Long enough for what a tap only stirs, as a marker that bounces elsewhere, to settle as it was.
        constexpr double SETTLING = 1.5;
        for (const std::string& path : paths) {
            reopen();
            const Glimpse earlier = Glance();
            driver->Wait(SETTLING);
            const Glimpse before = Glance();
            const int warned = warnings;
            driver->Tap(*FindMiddle(*FindNodesAt(path).at(0)));
            driver->Wait(SETTLING);
            EXPECT_TRUE(Steady(Glance(), earlier, before) != Steady(before, earlier, before) ||
                        warnings > warned)
                << state << "-" << GetParam().GetName() << ": a tap on " << path
                << " does nothing and says nothing";
        }
        MessageHub::Unsubscribe(token);
    }

    /// The buttons that a tap brings, where each stands on the frame it first shows, by path.
    using Placing = std::multimap<std::string, Rect>;
    void TapAndNoteWhatShows(Vec2 point) {
        Placing before;
        for (const UiItem& item : ListUi()) {
            if (item.isButton && item.node == item.control) {
                before.emplace(item.node->GetPath(), item.rect);
            }
        }
        driver->Tap(point);
        _shownByTap.clear();
        for (const UiItem& item : ListUi()) {
            if (item.isButton && item.node == item.control && !before.contains(item.node->GetPath())) {
                _shownByTap.emplace(item.node->GetPath(), item.rect);
            }
        }
    }

    /// Each button that the last tap brought still lies under a finger that went for its middle as it first
    /// showed: none slides away, nor changes sides with what it gives way to, as the finger lands.
    void ExpectWhatTheTapShowedStays(const std::string& state) const {
        Placing now;
        for (const UiItem& item : ListShown()) {
            now.emplace(item.node->GetPath(), item.rect);
        }
        for (const auto& [path, first] : _shownByTap) {
            const auto [from, to] = now.equal_range(path);
            const bool isStill = from == to || std::any_of(from, to, [&first](const auto& shown) {
                                     return shown.second.Contains(first.GetCenter());
                                 });
            EXPECT_TRUE(isStill) << state << "-" << _language << "-" << GetParam().GetName() << ": " << path
                                 << " moves away from where it first showed, at " << first.GetCenter().x
                                 << ", " << first.GetCenter().y
                                 << (from == to ? std::string()
                                                : fmt::format(", to {}, {}", from->second.GetCenter().x,
                                                              from->second.GetCenter().y));
        }
    }

    std::string _language = "en";
    Placing _shownByTap;
    /// Whether the damaged floor at each edge is watched for a Repair button that moves from under the
    /// finger.
    bool _watchesTheTap = false;
    bool _watchesStillButtons = false; ///< As the screen settles for a check.
};

/// Every window, popup and HUD state of the late save, in both languages, each with a warning and the banners
/// showing.
class EveryScreenLayoutTest : public LayoutScenario {
protected:
    static constexpr const char* POINTER_AT_THE_TICK = "8751";
    static constexpr const char* FURNITURE_LESSON = "8770";
    static constexpr const char* FIRST_LESSON = "8714";
    /// A piece taller than a floor, whose buttons could hide it.
    static constexpr int WORKBENCH_ENTRY = 4;
    /// The building store's entry of the grill on the late save, whose widget has three buttons.
    static constexpr int GRILL_ENTRY = 2;

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        LaunchOnTheDisplay();
    }

    void CheckEachTab(const std::string& state, std::string_view tabs) {
        for (int tab = 0; tab < static_cast<int>(NodeAt(tabs).GetChildCount()); ++tab) {
            Announce();
            driver->Tap(PlaceIn(tabs, tab));
            CheckWarned(state + std::to_string(tab));
        }
    }

    /// Each recipe of the craft window's first page of each category, chosen, with its description beside it.
    void CheckEachRecipe() {
        for (int tab = 0; tab < NodeAt("Categories").GetChildCount(); ++tab) {
            OpenBy("CraftButton");
            driver->Tap(PlaceIn("Categories", tab));
            driver->RunFrames(3);
            const SceneNode& recipes = NodeAt("Recipes");
            for (int card = 0; card < recipes.GetChildCount(); ++card) {
                const std::optional<Vec2> middle = FindMiddle(recipes.GetChild(card));
                if (middle && RectAt("List/Viewport").Contains(FlipY(*middle))) {
                    driver->Tap(*middle);
                    Check(fmt::format("craft{}-recipe{}", tab, card));
                }
            }
        }
    }

    void CheckHud() {
        CloseAll();
        Check("hud");
        OpenBy("BagButton");
        Announce();
        CloseAll();
        Check("hud-after-a-window");
        // The hero's remark gives way to a long warning, and not down over him.
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
        Warn(FindLongestWarning());
        Check("hud-speech-long-warning");
    }

    /// A bundle's items, come at once, as the pick-up feed shows them one after the other.
    void CheckPickUps(const std::string& state = "pick-ups") {
        CloseAll();
        for (const char* item : {"4", "1002", "1004", "1034", "311"}) {
            GlobalEvents::Inventory().ItemPickedUp.Invoke(Find<models::ItemModel>(item), 1);
        }
        constexpr int MOMENTS = 60;
        for (int moment = 0; moment < MOMENTS; ++moment) {
            driver->Wait(0.1);
            const std::string name =
                fmt::format("{}{}-{}-{}", state, moment, _language, GetParam().GetName());
            const std::vector<std::string> faults = ScreenRules().FindFaults();
            for (const std::string& fault : faults) {
                ADD_FAILURE() << name << ": " << fault;
            }
            // A picture as the first two show, and of each moment that fails.
            constexpr int BOTH_SHOWN = 5;
            if (const char* folder = std::getenv("TIDEWRACK_SHOTS");
                folder && (moment == BOTH_SHOWN || !faults.empty())) {
                driver->Shot(std::filesystem::path(folder) / (name + ".png"));
            }
        }
    }

    /// The logbook as a claimed quest's rewards fly to the bag that shows over it for a moment.
    void CheckRewardsClaimed() {
        OpenBy("QuestsButton");
        SceneNode& bag = *Scenes::FindComponent<WinRandomIslands>()->GetNode().FindDescendant("BagPivot");
        bag.SetActive(true);
        Check("logbook-claimed");
        // The rewards fly to the pivot's place, which must be the bag's middle and not a corner of it, where
        // they would hang over the screen's edge.
        const Vec3 middle = bag.FindDescendant("Icon")->GetPosition();
        EXPECT_LT(glm::distance(bag.GetPosition(), middle), 1)
            << "logbook-claimed-" << _language << "-" << GetParam().GetName()
            << ": the rewards land off the bag's middle";
        bag.SetActive(false);
    }

    /// The logbook's islands on offer, where a death leaves a bag and where it leaves none, which says so.
    void CheckOfferedIslands() {
        auto& offers = Profile().GetVisitedIslands().GetAvailableRandomIslands();
        for (const char* island : {"6001", "6008"}) {
            const auto offer = records::RandomIslandInfo::Instantiate();
            offer->SetIsland(Find<models::IslandModel>(island));
            offer->SetEndTime(Backend::GetServerTime() + 600);
            offers.Add(offer);
            GlobalEvents::Islands().NewRandomIslandAppeared.Invoke(offer);
        }
        OpenBy("RandomIslandButton");
        driver->TapNode("IslandsTab");
        Check("logbook-islands");
        CloseAll();
        offers.Clear();
    }

    void CheckMenuWindows() {
        for (const std::string button : {"BagButton", "QuestsButton", "RandomIslandButton", "ResearchButton",
                                         "Mail", "Open", "MapButton"}) {
            OpenBy(button);
            CheckWarned(button);
        }
        CheckRewardsClaimed();
        CheckOfferedIslands();
        OpenBy("CraftButton");
        CheckEachTab("craft", "Categories");
        CheckEachRecipe();
        OpenBy("ShopButton");
        CheckEachTab("shop", "Categories");
        OpenBy("SettingsButton");
        CheckWarned("settings");
    }

    void CheckConstructionWindows() {
        for (const auto& [type, id] : {std::pair{WindowType::Workbench, "1217"},
                                       {WindowType::Workbench, "1212"},
                                       {WindowType::Storage, "1206"},
                                       {WindowType::Harpoon, "3572"},
                                       {WindowType::SteamEngine, "293"}}) {
            OpenWindow(type,
                       InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>(id)));
            CheckWarned(std::string("construction") + id);
        }
    }

    /// The popup that offers to hurry a workstation's craft.
    static PopupConfigArgs HurryingPopup() {
        constexpr ServerSeconds DAY = 24 * 60 * 60;
        const auto slot = records::WorkstationSlot::Instantiate();
        slot->SetRecipe(DataEditor::GetRecipeModels().front());
        slot->SetCompleteTime(Backend::GetServerTime() + DAY);
        return {.config = Assets::Get<PopupConfig>(popup_config::SPEED_UP),
                .data = SpeedUpButtonHandlerData{slot, InjectHelper::GetProductionController()}};
    }

    void CheckPopups() {
        const std::vector<std::pair<WindowType, Value>> popups{
            {WindowType::SettingsPopup, {}},
            {WindowType::NoEnergy, {}},
            {WindowType::RateUs, {}},
            {WindowType::GoToIslandPopup, {}},
            {WindowType::NewBlueprintPopup, NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), true}},
            {WindowType::ResearchCompletePopup, Find<models::RecipeModel>("1744")},
            {WindowType::GoToLocationPopup, Profile().GetCurrentLocation()},
            {WindowType::PurchaseProduct, Find<models::StoreItem>("9505")},
            {WindowType::DefaultPopup, HurryingPopup()},
        };
        for (const auto& [type, setup] : popups) {
            OpenWindow(type, setup);
            CheckWarned("popup" + std::to_string(static_cast<int>(type)));
        }
        OpenWindow(WindowType::RateUs, {});
        ExpectClearOfTheBottomBar("RateUsWnd/Frame");
    }

    /// A card shown over play stands clear of the buttons along the foot of the screen, whose tops it would
    /// otherwise cut off.
    void ExpectClearOfTheBottomBar(std::string_view card) const {
        const Rect frame = RectAt(card);
        for (SceneNode* button : FindNodesAt("Hud/BottomBar")[0]->GetChildren()) {
            if (button->IsActiveInHierarchy()) {
                EXPECT_FALSE(frame.Overlaps(RectTransform::Of(*button).GetScreenRect()))
                    << card << " lies over " << button->GetPath() << " in " << _language << " at "
                    << GetParam().GetName();
            }
        }
    }

    /// A purchase that teaches a blueprint: the deal's popup opens over the blueprint's.
    void CheckStackedPopups() {
        OpenWindow(WindowType::NewBlueprintPopup,
                   NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), false});
        PopupConfig* deal = Assets::Get<PopupConfig>(shop_asset::PURCHASED_POPUP);
        GUIManager::OpenWindow(deal->GetWindowType(), deal);
        driver->RunFrames(3);
        Check("popup-over-popup");
        GUIManager::CloseWindow(WindowType::None);
        driver->RunFrames(3);
        Check("popup-under-a-closed-one");
    }

    /// Where a finger finds the piece that the building widget is for: the new one, or the one picked up.
    static std::optional<Vec2> FindPiece(const GameConstruction* picked) {
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (picked ? piece->GetGameConstruction().get() == picked : piece->IsNewConstruction()) {
                const Vec3 middle = piece->GetGameConstruction()->GetWorldPosition() + axis::UP * 0.3f;
                return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle)));
            }
        }
        return std::nullopt;
    }

    /// Each edge and corner of the screen, as shares of it from the top left.
    static constexpr std::array<std::pair<Vec2, const char*>, 8> EDGES{{{{0.5f, 0.97f}, "bottom"},
                                                                        {{0.03f, 0.97f}, "bottom-left"},
                                                                        {{0.03f, 0.5f}, "left"},
                                                                        {{0.03f, 0.03f}, "top-left"},
                                                                        {{0.5f, 0.03f}, "top"},
                                                                        {{0.97f, 0.03f}, "top-right"},
                                                                        {{0.97f, 0.5f}, "right"},
                                                                        {{0.97f, 0.97f}, "bottom-right"}}};

    /// The new piece under the building widget, dragged by way of the middle of the screen.
    void DragPieceTo(Vec2 place) {
        const Vec2 size = Screen::GetSize();
        const std::optional<Vec2> piece = FindPiece(nullptr);
        ASSERT_TRUE(piece.has_value()) << "the new piece is gone";
        driver->Drag(*piece, size / 2.0f, 0.3);
        driver->RunFrames(2);
        driver->Drag(size / 2.0f, place * size, 0.3);
        driver->RunFrames(2);
    }

    /// A piece that turns, turned by its button: once the finger has lifted and a moment has passed, the
    /// widget's row has stepped off it, wherever a long piece turned into it.
    void CheckTurned(const std::string& state) {
        constexpr double MOMENT = 1.5;
        const std::optional<Vec2> turn = FindMiddleAt("WinConstruction/Buttons/Rotate");
        if (!turn) {
            return;
        }
        driver->Tap(*turn);
        driver->Wait(MOMENT);
        Check(state);
        ExpectPieceInSight(state, nullptr);
    }

    /// The piece under the building widget, dragged from the middle of the screen to each edge and corner.
    /// A new one is then pushed further by a finger that pans the view.
    void DragToEachEdge(const std::string& state, const GameConstruction* picked = nullptr) {
        const Vec2 size = Screen::GetSize();
        for (const auto& [place, name] : EDGES) {
            const std::optional<Vec2> piece = FindPiece(picked);
            ASSERT_TRUE(piece.has_value()) << state << " " << name;
            driver->Drag(*piece, size / 2.0f, 0.3);
            driver->RunFrames(2);
            driver->Drag(size / 2.0f, place * size, 0.3);
            driver->RunFrames(2);
            Announce();
            Check(state + "-at-" + name);
            ExpectPieceClearOfItsDescription(state + "-at-" + name, picked);
            ExpectPieceInSight(state + "-at-" + name, picked);
            if (!picked) {
                ExpectWidgetBesidePiece(state + "-at-" + name);
                CheckTheTickPointedAt(state + "-at-" + name);
                CheckTurned(state + "-turned-at-" + name);
                const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
                PanToward(place);
                ExpectPieceInSight(state + "-panned-" + name, picked);
                Camera::GetMain()->GetNode().SetPosition(view);
                driver->RunFrames(2);
            }
        }
    }

    /// Each rain catcher's mark, as it shows when a rain has left water in the catcher, with the view panned
    /// until the mark passes under a warning.
    void CheckMarksPannedUnderAWarning(const std::string& state) {
        for (RainCatcherBeh* catcher : Scenes::FindComponents<RainCatcherBeh>()) {
            catcher->notificator->SetActive(true);
            const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
            Warn(FindLongestWarning());
            const Vec3 mark = catcher->notificator->GetPosition();
            LookAt(mark);
            driver->RunFrames(2);
            // Where the view shows the warning, at the mark's height; the view looking that far the other way
            // shows the mark there.
            const Ray ray = Camera::GetMain()->ScreenPointToRay(
                RectTransform::Of(NodeAt("Banners/Warning")).GetScreenRect().GetCenter());
            const Vec3 under = ray.GetPoint((mark.y - ray.origin.y) / ray.direction.y);
            LookAt(mark * 2.0f - under);
            driver->Wait(0.3);
            Check(state + "-" + catcher->GetNode().GetName() + "-under-a-warning");
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
        }
    }

    /// A finger that drags the deck, not the piece, toward the edge, as if to push the piece off the screen.
    void PanToward(Vec2 place) {
        const Vec2 size = Screen::GetSize();
        const Vec2 start = FindFloorNear(size * (0.5f + (0.5f - place) * 0.5f));
        driver->Drag(start, start + (place - 0.5f) * size, 0.3);
        driver->Wait(1); // Until the view has stopped gliding.
    }

    /// On the screen from the top left, the middle of the floor nearest to the point, which a finger pans the
    /// view by.
    static Vec2 FindFloorNear(Vec2 point) {
        std::optional<Vec2> nearest;
        for (const GameConstructionBeh* floor : Scenes::FindComponents<GameConstructionBeh>()) {
            const Vec3 screen = Camera::GetMain()->WorldToScreenPoint(floor->GetNode().GetPosition());
            const Vec2 middle = FlipY(Vec2(screen));
            if (!floor->CanBeMoved() && screen.z > 0 &&
                (!nearest || glm::distance(middle, point) < glm::distance(*nearest, point))) {
                nearest = middle;
            }
        }
        return nearest.value_or(point);
    }

    /// What the meshes of the piece that the building widget is for fill of the screen, from the bottom left.
    static std::optional<Rect> FindPieceBox(const GameConstruction* picked) {
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (picked ? piece->GetGameConstruction().get() != picked : !piece->IsNewConstruction()) {
                continue;
            }
            std::optional<Rect> box;
            for (const MeshRenderer* mesh : piece->GetNode().GetComponentsInChildren<MeshRenderer>()) {
                const Bounds bounds = mesh->GetBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
                    const Vec2 at(
                        Camera::GetMain()->WorldToScreenPoint(bounds.GetMin() + bounds.size * share));
                    box = box ? Rect::FromCorners(glm::min(box->GetMin(), at), glm::max(box->GetMax(), at))
                              : Rect{at, {}};
                }
            }
            return box;
        }
        return std::nullopt;
    }

    /// The piece is on the screen; neither the widget's buttons, the hints nor the building store lie over
    /// its middle, the buttons over an eighth of its box, as over its rim at an edge of the screen, the hints
    /// over more than its rim or all of them over two fifths; the buttons are on the screen, clear of the
    /// hints and of the store.
    void ExpectPieceInSight(const std::string& state, const GameConstruction* picked) const {
        constexpr float ROOM_FROM_HINTS = 8; // Reference pixels.
        const std::string where = state + "-" + _language + "-" + GetParam().GetName();
        const std::optional<Vec2> piece = FindPiece(picked);
        const std::optional<Rect> box = FindPieceBox(picked);
        ASSERT_TRUE(piece && box && Has("WinConstruction/Buttons"))
            << where << ": the piece or its widget is gone";
        const Vec2 middle = FlipY(*piece);
        const Rect screen({}, Screen::GetSize());
        EXPECT_TRUE(screen.Contains(middle))
            << where << ": the piece is off the screen, at " << piece->x << "," << piece->y;
        std::vector<std::pair<std::string, Rect>> covers;
        for (SceneNode* button : NodeAt("WinConstruction/Buttons").GetChildren()) {
            if (button->IsActiveInHierarchy()) {
                covers.emplace_back(button->GetName(), RectTransform::Of(*button).GetScreenRect());
            }
        }
        const std::size_t buttons = covers.size();
        for (SceneNode* hint : FindNodesAt("ConstructionTooltip/Background")) {
            covers.emplace_back("a hint", RectTransform::Of(*hint).GetScreenRect());
        }
        if (Has("WinConstructionsStore")) {
            covers.emplace_back("the building store", RectAt("WinConstructionsStore"));
        }
        // Its description gives way to all that it draws in the corner, so that it is seen and can be taken
        // up again.
        const auto& description = *Scenes::FindComponent<ConstructionDescriptionPopup>();
        const Rect plate = RectTransform::Of(description.GetNode()).GetScreenRect();
        const std::optional<Rect> drawn =
            Scenes::FindComponent<WinConstruction>()->FindTargetOnScreen(*Camera::GetMain());
        ASSERT_TRUE(drawn.has_value()) << where << ": the piece draws nothing";
        EXPECT_LE(plate.Intersection(*drawn).GetArea(), drawn->GetArea() / 50)
            << where << ": " << std::lround(100 * plate.Intersection(*drawn).GetArea() / drawn->GetArea())
            << "% of the piece lies under its description";
        float covered = 0;
        float byButtons = 0;
        float byHints = 0;
        for (std::size_t cover = 0; cover < covers.size(); ++cover) {
            const auto& [name, rect] = covers[cover];
            EXPECT_FALSE(rect.Contains(middle)) << where << ": the piece's middle lies under " << name;
            covered += rect.Intersection(*box).GetArea();
            if (cover >= buttons) {
                byHints += name == "a hint" ? rect.Intersection(*box).GetArea() : 0;
                continue;
            }
            byButtons += rect.Intersection(*box).GetArea();
            EXPECT_TRUE(screen.Intersection(rect) == rect)
                << where << ": the widget's " << name << " is cut by the screen's edge";
            // A button flush against a hint reads as a part of it: a finger's width apart at the least.
            const float room = ROOM_FROM_HINTS * Canvas::GetScaleFactor();
            const Rect near{rect.position - Vec2(room), rect.size + Vec2(2 * room)};
            for (std::size_t other = buttons; other < covers.size(); ++other) {
                EXPECT_FALSE(near.Overlaps(covers[other].second))
                    << where << ": the widget's " << name << " lies on or against " << covers[other].first;
            }
        }
        // The buttons stand beside the piece, and may lie over its rim where a screen's edge crowds them.
        EXPECT_LE(byButtons, box->GetArea() / 8)
            << where << ": " << std::lround(100 * byButtons / box->GetArea())
            << "% of the piece lies under the widget's buttons";
        // The hints tell how to place the piece: they give way to it, and may touch no more than its rim.
        EXPECT_LE(byHints, box->GetArea() / 20)
            << where << ": " << std::lround(100 * byHints / box->GetArea())
            << "% of the piece lies under the hints";
        EXPECT_LE(covered, 0.4f * box->GetArea())
            << where << ": " << std::lround(100 * covered / box->GetArea())
            << "% of the piece lies under the widget's buttons, the hints and the store";
    }

    /// Where the hero's speech bubble is drawn, in screen pixels from the bottom left; none while it is not.
    static std::optional<Rect> FindSpeechDrawn() {
        if (!Has("DialogueBubble")) {
            return std::nullopt;
        }
        const SceneNode& speech = NodeAt("DialogueBubble");
        const auto* group = speech.GetComponent<CanvasGroup>();
        if (group && group->alpha <= 0) {
            return std::nullopt;
        }
        return RectTransform::Of(speech.GetComponent<MessengerPopup>()->background->GetNode())
            .GetScreenRect();
    }

    /// Whether neither the hero's feet nor his head lie on the screen.
    static bool IsHeroOutOfSight() {
        const Rect screen{{}, Screen::GetSize()};
        const Vec3 feet = InjectHelper::GetPlayerTrm()->GetPosition();
        return std::ranges::none_of(std::array{feet, feet + Vec3(0, 1.7f, 0)}, [&](Vec3 point) {
            const Vec3 seen = Camera::GetMain()->WorldToScreenPoint(point);
            return seen.z > 0 && screen.Contains(Vec2(seen));
        });
    }

    /// The hero speaks as a new piece is dragged to each edge and the view panned on after it until the hero
    /// is out of sight: his bubble, which stands in the middle of the view, is not drawn over the piece as if
    /// the piece spoke.
    void CheckSpeechWhileBuilding() {
        constexpr int PANS = 3;
        CloseAll();
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        driver->TapNode("Entries/ConstructionEntry");
        driver->Wait(0.3);
        int unseen = 0;
        for (const auto& [place, name] : EDGES) {
            DragPieceTo(place);
            // In his sight, the bubble keeps off the piece, and points at him as the view leaves him.
            GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
            CheckSpeech(std::string("speech-piece-at-") + name);
            const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
            // A finger pans the view away from the hero.
            const Vec2 away = (Vec2(0.5f) - place) * Screen::GetSize();
            for (int pan = 0; pan < PANS && !IsHeroOutOfSight(); ++pan) {
                const Vec2 from = Screen::GetSize() / 2.0f + away * 0.1f;
                driver->Drag(from, from + away * 0.8f, 0.2);
                driver->Wait(1); // Until the view has stopped gliding.
                CheckSpeech(fmt::format("speech-piece-panned-{}-{}", pan, name));
            }
            // A screen wide enough to hold the whole raft keeps him in sight however it pans: the view is set
            // where it leaves him, as a bigger raft would let it.
            SceneNode& eye = Camera::GetMain()->GetNode();
            const Vec3 step = Flattened(eye.GetRight() * -away.x + eye.GetForward() * away.y);
            for (int move = 0; move < PANS * 10 && !IsHeroOutOfSight() && SqrLength(step) > 0; ++move) {
                eye.SetPosition(eye.GetPosition() + Normalized(step) * ConstructionModelExtension::CELL_SIZE);
                driver->RunFrames(1);
            }
            // The piece back to the middle of the view, where the bubble stands.
            const std::optional<Vec2> shown = FindPiece(nullptr);
            ASSERT_TRUE(shown.has_value()) << name << ": the piece is gone";
            driver->Drag(*shown, Screen::GetSize() / 2.0f, 0.3);
            driver->RunFrames(2);
            GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
            driver->Wait(0.5);
            const std::string where = std::string("speech-piece-panned-") + name + "-" + GetParam().GetName();
            const std::optional<Rect> piece = FindPieceBox(nullptr);
            ASSERT_TRUE(piece.has_value()) << where << ": the piece is gone";
            const std::optional<Rect> bubble = FindSpeechDrawn();
            if (IsHeroOutOfSight()) {
                ++unseen;
                EXPECT_FALSE(bubble && bubble->Overlaps(*piece))
                    << where << ": the speech of the hero, who is out of sight, stands over the piece";
                EXPECT_FALSE(bubble && NodeAt("DialogueBubble").FindDescendant("Tail")->IsActiveInHierarchy())
                    << where << ": the speech of the hero, who is out of sight, points at the piece";
            }
            if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
                driver->Shot(std::filesystem::path(folder) / (where + ".png"));
            }
            GUIManager::CloseWindow(WindowType::DialogueBubble);
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
        }
        EXPECT_GT(unseen, 0) << "the view never left the hero";
        driver->TapNode("Cancel");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// The piece that a finger drags is not hidden under the panel that describes it.
    void ExpectPieceClearOfItsDescription(const std::string& state, const GameConstruction* picked) const {
        const auto* description = Scenes::FindComponent<ConstructionDescriptionPopup>();
        const std::optional<Vec2> piece = FindPiece(picked);
        ASSERT_TRUE(description && piece) << state << ": the piece or its description is gone";
        const Rect panel = RectTransform::Of(description->GetNode().GetChild(0)).GetScreenRect();
        EXPECT_FALSE(panel.Contains(FlipY(*piece)))
            << state << "-" << _language << "-" << GetParam().GetName()
            << ": the piece lies under its description";
    }

    /// The first tutorial's hand on the widget's tick, as it shows it to a new player; and again with the
    /// hero come to stand where the hand is drawn, which then leaves him in sight.
    void CheckTheTickPointedAt(const std::string& state) {
        const auto& act = *Find<models::TutActSetObjectPointer>(POINTER_AT_THE_TICK);
        // The lesson names the tick of the piece that it asks for; the tick of any new piece stands as that
        // one would.
        const std::string_view prefix = WinConstruction::ACCEPT_NEW_PREFIX;
        ASSERT_TRUE(act.objectId.starts_with(prefix)) << act.objectId;
        for (ObjectId* object : Scenes::FindComponents<ObjectId>()) {
            if (object->GetId().starts_with(prefix)) {
                GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*object, act.offset, act.rotationType);
                driver->Wait(1);
                Check(state + "-pointed");
                SceneNode& hero = *InjectHelper::GetPlayerTrm();
                const Vec3 stood = hero.GetPosition();
                constexpr float HERO_MIDDLE = 0.8f;
                const Rect hand = Scenes::FindComponent<TutorialAnimatedPointer>()
                                      ->image->GetRectTransform()
                                      .GetScreenRect();
                const Ray ray = Camera::GetMain()->ScreenPointToRay(hand.GetCenter());
                const Vec3 under = ray.GetPoint((stood.y + HERO_MIDDLE - ray.origin.y) / ray.direction.y) -
                                   axis::UP * HERO_MIDDLE;
                // On the deck, as near there as it goes: in the sea a shark would end the building.
                hero.SetPosition(InjectHelper::GetGameRaft()->FindNearestPointAboard(under).value_or(under));
                driver->Wait(1);
                Check(state + "-pointed-over-the-hero");
                hero.SetPosition(stood);
                GlobalEvents::Tutorial().HideObjectPointer.Invoke();
                driver->RunFrames(3);
                return;
            }
        }
        ADD_FAILURE() << state << ": no " << act.objectId;
    }

    /// The new piece's buttons stand beside it, within a fifth of the screen's height of what it fills.
    void ExpectWidgetBesidePiece(const std::string& state) const {
        const std::string where = state + "-" + _language + "-" + GetParam().GetName();
        const std::optional<Rect> box = FindPieceBox(nullptr);
        ASSERT_TRUE(box && Has("WinConstruction/Buttons")) << where << ": the piece or its widget is gone";
        const Rect row = RectAt("WinConstruction/Buttons");
        const Vec2 gap =
            glm::max(glm::max(row.GetMin() - box->GetMax(), box->GetMin() - row.GetMax()), Vec2(0));
        EXPECT_LT(glm::length(gap), 0.2f * Screen::GetSize().y)
            << where << ": the widget's buttons stand " << glm::length(gap) << " px away from the piece";
    }

    /// The first drag after a piece is chosen moves it wherever the finger starts, here on a floor beside it;
    /// it goes down to where the store's strip stands while no piece is chosen.
    void DragOntoTheStrip() {
        const Vec2 size = Screen::GetSize();
        const Vec2 start = FindFloorNear(size * Vec2(0.3f, 0.5f));
        driver->Drag(start, {start.x, 0.9f * size.y}, 0.3);
        driver->Wait(1); // Until the view has stopped gliding.
        Check("piece-on-the-strip");
        ExpectPieceInSight("piece-on-the-strip", nullptr);
    }

    /// A chosen piece of the building store.
    void CheckBuilding() {
        CloseAll();
        Announce();
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        CheckWarned("building");
        // The other tab, whose hint asking for a choice is longer.
        driver->TapNode("InventoryTab");
        driver->RunFrames(3);
        CheckWarned("building-furnishing");
        driver->TapNode("RaftTab");
        driver->RunFrames(3);
        CheckMarksPannedUnderAWarning("building");
        Warn(FindTwoLineWarning());
        Check("building-two-line-warning");
        driver->TapNode("Entries/ConstructionEntry");
        driver->Wait(0.3);
        // A close with no window open, as a back press or a popup's spent button asks for, brings back no
        // HUD.
        GUIManager::CloseWindow();
        driver->Wait(0.5);
        CheckWarned("piece-chosen");
        Warn(FindTwoLineWarning());
        Check("piece-chosen-two-line-warning");
        DragOntoTheStrip();
        DragToEachEdge("piece");
        driver->TapNode("Cancel");
        driver->Wait(0.5); // Until the store has filled its strip again.
        driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", WORKBENCH_ENTRY));
        driver->Wait(0.3);
        ASSERT_TRUE(Has("RaftWorkbench1"))
            << "the store's entry " << WORKBENCH_ENTRY << " is not the workbench";
        DragToEachEdge("workbench");
        driver->TapNode("Cancel");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// A damaged piece chosen in the building store, with the hero's remark made before and after: the bubble
    /// keeps off its repair price and button and off the piece, wherever the piece is dragged.
    void CheckSpeechOverRepair() {
        CloseAll();
        const auto box =
            InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>("1206"));
        box->TakeDamage(1);
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        LookAt(box->GetWorldPosition());
        driver->RunFrames(2);
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
        const Vec3 middle = box->GetWorldPosition() + axis::UP * 0.4f;
        driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
        driver->Wait(0.3);
        ASSERT_TRUE(Has("WinConstruction/RepairPanel/Repair")) << "the damaged box offers no repair";
        CheckSpeech("speech-before-repair");
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
        CheckSpeech("speech-over-repair");
        const Vec2 size = Screen::GetSize();
        // Each edge, and a little above the middle, where the repair panel comes to the bubble.
        std::vector<std::pair<Vec2, const char*>> places(EDGES.begin(), EDGES.end());
        places.insert(places.end(), {{{0.5f, 0.3f}, "upper"}, {{0.5f, 0.4f}, "higher-middle"}});
        for (const auto& [place, name] : places) {
            const std::optional<Vec2> piece = FindPiece(box.get());
            ASSERT_TRUE(piece.has_value()) << "the damaged box is gone";
            driver->Drag(*piece, size / 2.0f, 0.3);
            driver->RunFrames(2);
            driver->Drag(size / 2.0f, place * size, 0.3);
            driver->RunFrames(2);
            GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
            CheckSpeech(std::string("speech-over-repair-at-") + name);
        }
        driver->TapNode(Has("WinConstruction/Buttons/Cancel") ? "WinConstruction/Buttons/Cancel"
                                                              : "WinConstruction/Buttons/Accept");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// An item's own popup over the bag, as its "i" opens it.
    void CheckItemPopup() {
        OpenBy("BagButton");
        PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(Item("1034"), 1));
        driver->RunFrames(3);
        CheckWarned("bandage");
    }

    /// The hero's remark as it comes while a window is open: over it.
    static void Speak() { GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/ISLAND_SIGHTED"); }

    /// The hero's remark over an item's popup on the bag, over a popup on the HUD, over the windows of the
    /// raft's stations and over the chart, as it opens and with an island chosen, each of which hides him.
    void CheckSpeechOverWindows() {
        OpenBy("BagButton");
        PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(Item("1034"), 1));
        driver->RunFrames(3);
        Speak();
        CheckSpeech("bandage-speech");
        for (const std::string button : {"BagButton", "CraftButton"}) {
            OpenBy(button);
            Speak();
            CheckSpeech(button + "-speech");
        }
        OpenWindow(WindowType::NewBlueprintPopup,
                   NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), true});
        Speak();
        CheckSpeech("blueprint-speech");
        // A remark that comes in the frame that a window opens in, or the next, before the window is laid
        // out.
        for (const int frames : {0, 1}) {
            CloseAll();
            driver->TapNode("CraftButton");
            driver->RunFrames(frames);
            Speak();
            CheckSpeech(fmt::format("craft-opening-{}-speech", frames));
        }
        // A remark made before a window or a popup opens, which it may stay over.
        const std::vector<std::pair<std::string, std::function<void()>>> openers{
            {"craft", [] { GUIManager::OpenWindow(WindowType::Craft); }},
            {"blueprint",
             [] {
                 GUIManager::OpenWindow(WindowType::NewBlueprintPopup,
                                        NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), true});
             }},
            {"bandage",
             [] { PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(Item("1034"), 1)); }},
        };
        for (const auto& [name, open] : openers) {
            CloseAll();
            Speak();
            driver->RunFrames(3);
            open();
            driver->RunFrames(3);
            CheckSpeech("speech-before-" + name);
        }
        OpenWindow(WindowType::SettingsPopup);
        Speak();
        CheckSpeech("settings-speech");
        OpenBy("ShopButton");
        Speak();
        CheckSpeech("shop-speech");
        for (const auto& [type, id] : {std::pair{WindowType::Workbench, "1217"},
                                       {WindowType::Workbench, "1212"},
                                       {WindowType::Storage, "1206"},
                                       {WindowType::SteamEngine, "293"}}) {
            OpenWindow(type,
                       InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>(id)));
            Speak();
            CheckSpeech(std::string("construction") + id + "-speech");
        }
        OpenBy("MapButton");
        Speak();
        CheckSpeech("chart-speech");
        for (const std::string island : {"GullRock", "WreckCove"}) {
            OpenBy("MapButton");
            driver->TapNode(island + "/Picture");
            driver->Wait(GlobalMapZoomer::ANIMATION_DURATION + 0.1);
            Speak();
            CheckSpeech("chart-speech-" + island);
            // The longest warning finds no room at the chart's foot, beside the island's panel and its Land,
            // and stands under the title, where the remark is.
            Warn(FindLongestWarning());
            CheckSpeech("chart-speech-long-warning-" + island);
        }
    }

    /// The chart centred on each sea, as a tap on its buoy does: the sea's name is seen whole and clear.
    void CheckChart() {
        OpenBy("MapButton");
        CheckWarned("chart");
        const std::vector<SceneNode*> names = FindNodesAt("SeaNames/Banner");
        const auto seas = NodeAt("Chart").GetComponentsInChildren<ScenarioLocationView>();
        ASSERT_EQ(names.size(), seas.size());
        for (std::size_t sea = 0; sea < seas.size(); ++sea) {
            Scenes::FindComponent<GlobalMapZoomer>()->CenterOnView(RectTransform::Of(seas[sea]->GetNode()),
                                                                   false, true);
            driver->Wait(GlobalMapZoomer::ANIMATION_DURATION + 0.1);
            const std::string state = "chart-" + seas[sea]->GetNode().GetName();
            Check(state);
            const std::string where = state + "-" + _language + "-" + GetParam().GetName();
            const Rect name = RectTransform::Of(*names[sea]).GetScreenRect();
            EXPECT_TRUE(name.Intersection(RectAt("WinWorldMap/Viewport")) == name)
                << where << ": the name of the sea in the middle is cut by the frame";
            for (const char* overlay : {"WinWorldMap/Ribbon", "WinWorldMap/Close"}) {
                EXPECT_FALSE(name.Overlaps(RectAt(overlay)))
                    << where << ": the name of the sea in the middle lies under " << overlay;
            }
        }
    }

    /// What the open windows show, by the paths of what shows it.
    static std::multiset<std::string> ListWindowsShown() {
        std::multiset<std::string> shown;
        for (const UiItem& item : ListUi()) {
            if (item.node->GetPath().starts_with("GUI/MainCanvas/Windows/")) {
                shown.insert(item.node->GetPath());
            }
        }
        return shown;
    }

    /// A popup over a window leaves the window drawn under its dim as it was: nothing of it vanishes, so that
    /// the window does not seem to break behind the popup.
    void CheckWindowsKeptUnderPopups() {
        const std::vector<std::tuple<std::string, std::string, std::function<void()>>> cases{
            {"bandage-over-the-bag", "BagButton",
             [] { PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(Item("1034"), 1)); }},
            {"blueprint-over-craft", "CraftButton",
             [] {
                 GUIManager::OpenWindow(WindowType::NewBlueprintPopup,
                                        NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), true});
             }},
            {"settings-over-the-chart", "MapButton",
             [] { GUIManager::OpenWindow(WindowType::SettingsPopup); }},
        };
        for (const auto& [state, window, openPopup] : cases) {
            OpenBy(window);
            driver->Wait(1);
            const std::multiset<std::string> before = ListWindowsShown();
            ASSERT_FALSE(before.empty()) << state;
            openPopup();
            driver->Wait(1);
            const std::multiset<std::string> under = ListWindowsShown();
            std::vector<std::string> gone;
            std::ranges::set_difference(before, under, std::back_inserter(gone));
            EXPECT_THAT(gone, testing::IsEmpty()) << state << "-" << _language << "-" << GetParam().GetName()
                                                  << ": a window's contents vanish under a popup over it";
        }
        CloseAll();
    }

    /// The chart closed in on each island of another sea, whose landing waits for the sail there: nothing is
    /// covered or cut, and whatever is drawn there as a button answers a tap.
    void CheckIslandsOfOtherSeas() {
        OpenBy("MapButton");
        for (ScenarioIslandUiView* island : Scenes::FindComponents<ScenarioIslandUiView>()) {
            const auto closeIn = [this, island] {
                OpenBy("MapButton");
                island->OnSelected.Invoke(*island);
                driver->Wait(GlobalMapZoomer::ANIMATION_DURATION + 0.1);
            };
            closeIn();
            if (island->lockedIslandButton->GetNode().IsActiveInHierarchy()) {
                Check("chart-other-sea-" + island->GetNode().GetName());
                ExpectEachButtonAnswers("chart-other-sea-" + island->GetNode().GetName(), closeIn,
                                        &island->GetNode());
            }
        }
        CloseAll();
    }

    /// The view slides at its height until it looks at the point, as a finger that pans it would.
    static void LookAt(Vec3 point) {
        SceneNode& eye = Camera::GetMain()->GetNode();
        const Vec3 forward = eye.GetForward();
        eye.SetPosition(point + forward * ((eye.GetPosition().y - point.y) / forward.y));
    }

    /// A damaged piece of the raft, chosen in the building store.
    void CheckDamagedConstruction() {
        CloseAll();
        const auto box =
            InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>("1206"));
        box->TakeDamage(1);
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        LookAt(box->GetWorldPosition());
        const Vec3 middle = box->GetWorldPosition() + axis::UP * 0.4f;
        TapAndNoteWhatShows(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
        driver->Wait(0.3);
        ExpectWhatTheTapShowedStays("damaged");
        Check("damaged");
        DragToEachEdge("damaged", box.get());
        driver->TapNode(Has("WinConstruction/Buttons/Cancel") ? "WinConstruction/Buttons/Cancel"
                                                              : "WinConstruction/Buttons/Accept");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// A damaged floor of the raft, which stays where it is, chosen with the view panned so that it stands at
    /// each edge and corner of the screen, or just above the building store at the foot. Where it cannot be
    /// tapped there, as where something else lies over it, it is tried a little nearer the middle.
    void CheckDamagedFloorAtEachEdge() {
        CloseAll();
        const auto floors = Scenes::FindComponents<GameConstructionBeh>();
        const auto floor = std::ranges::find_if(floors, [](const auto* beh) { return !beh->CanBeMoved(); });
        ASSERT_NE(floor, floors.end()) << "the raft has no floor";
        const auto construction = (*floor)->GetGameConstruction();
        construction->TakeDamage(1);
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        const Vec2 size = Screen::GetSize();
        const float storeTop = size.y - RectAt("WinConstructionsStore").GetMax().y;
        for (const auto& [share, name] : EDGES) {
            const auto isChosen = [&](float edge) {
                const Vec2 inset = glm::clamp(share, edge, 1 - edge);
                return Choose(*construction,
                              {inset.x * size.x, std::min(inset.y * size.y, storeTop - edge * size.y)});
            };
            ASSERT_TRUE(isChosen(0.1f) || isChosen(0.15f) || isChosen(0.2f))
                << name << ": the floor cannot be chosen";
            if (_watchesTheTap) {
                ExpectWhatTheTapShowedStays(std::string("damaged-floor-at-") + name);
            }
            Check(std::string("damaged-floor-at-") + name);
            ExpectPieceInSight(std::string("damaged-floor-at-") + name, construction.get());
            driver->TapNode("WinConstruction/Buttons/Accept");
            driver->RunFrames(3);
        }
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// Pans the view until the damaged piece stands at the place, from the top left, and taps it; whether its
    /// repair is then offered.
    bool Choose(const GameConstruction& piece, Vec2 place) {
        const Vec3 middle = piece.GetWorldPosition();
        LookAt(middle);
        const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(place));
        LookAt(middle * 2.0f - ray.GetPoint((middle.y - ray.origin.y) / ray.direction.y));
        driver->RunFrames(2);
        TapAndNoteWhatShows(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
        driver->Wait(0.3);
        if (Has("WinConstruction/RepairPanel/Repair")) {
            return true;
        }
        if (Has("WinConstruction/Buttons/Accept")) {
            driver->TapNode("WinConstruction/Buttons/Accept");
            driver->RunFrames(3);
        }
        return false;
    }

    /// The developer window, once used, leaves its log button for the rest of the run.
    void CheckAfterDeveloperWindow() {
        CloseAll();
        constexpr Vec2 START{200, 200};
        driver->TapNode("BagButton");
        for (const Vec2 way : {Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
            driver->Drag(START, START + way * 150.0f, 0.05);
        }
        Check("developer");
        CloseAll();
        Check("hud-after-developer");
        OpenBy("BagButton");
        CheckWarned("bag-after-developer");
    }

    /// Where each HUD control stands, by its path and the pictures on it.
    static std::map<std::string, Vec2> MapHudControls() {
        std::map<std::string, Vec2> places;
        for (const UiItem& item : ListUi()) {
            if (item.isButton && item.node == item.control && item.node->IsWithin(NodeAt("Hud"))) {
                std::string key = item.node->GetPath();
                for (const Image* image : item.node->GetComponentsInChildren<Image>()) {
                    key += image->GetSprite() ? " " + image->GetSprite()->GetName() : "";
                }
                places[key] = item.rect.GetCenter();
            }
        }
        return places;
    }

    /// Three offers run, whose icons the raft and an island might order differently.
    void RunThreeOffers() {
        MyOffersExtension::Invalidate(Profile().GetOffers(), Find<models::StoreOffer>("9561"));
        for (const char* offer : {"1641", "5217", "5291"}) {
            MyOffersExtension::AddNewOffer(Profile().GetOffers(), Find<models::StoreOffer>(offer));
        }
        Land();
        Leave();
    }

    /// On an island, what the raft's HUD also shows stands where it stood.
    void CheckIsland(const std::map<std::string, Vec2>& onTheRaft) {
        CloseAll();
        Land();
        Announce();
        Check("island");
        for (const auto& [control, place] : MapHudControls()) {
            const auto before = onTheRaft.find(control);
            if (before != onTheRaft.end() && glm::distance(before->second, place) > 2) {
                ADD_FAILURE() << fmt::format(
                    "island-{}: {} moves from {:.0f},{:.0f} on the raft to {:.0f},{:.0f}",
                    GetParam().GetName(), control, before->second.x, before->second.y, place.x, place.y);
            }
        }
        OpenBy("LeaveIslandButton");
        CheckWarned("island-leaving");
        OpenBy("BagButton");
        CheckWarned("island-bag");
        auto& chest = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
        const auto loot = InventoryExtension::Create();
        const auto slot = ItemSlotExtension::Create(SlotType::None);
        ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(PLANK), 3);
        loot->GetItemSlots().Add(slot);
        chest.SetInventory(loot);
        OpenWindow(WindowType::Chest, &chest);
        CheckWarned("chest");
    }

    /// The screen as the language changes under it, with a warning and the banners showing.
    void CheckLanguageChanged(const std::string& language) {
        CloseAll();
        Announce();
        driver->RunFrames(3);
        ChangeLanguage(language);
        Check("language-changed");
    }

    /// The notes of Shell Beach and of Gull Cave, each read page by page by a hero in front of it and by one
    /// aside, whose bubble stands off the middle, in each language, as the pages' lengths differ between
    /// them.
    void CheckNotes() {
        for (const std::string language : {"en", "es"}) {
            ChangeLanguage(language);
            for (const auto& [island, name] :
                 {std::pair{SHELL_BEACH, "note_shell_beach"}, {"IslandGullCave", "note_gull_cave"}}) {
                for (const float aside : {0.0f, -1.0f, 1.0f}) {
                    CheckNote(island, name, aside);
                }
            }
        }
        CloseAll();
    }

    void CheckNote(const std::string& island, const std::string& name, float aside) {
        CloseAll();
        Land(island);
        auto& note = ObjectNamed<MessengerSceneObject>(name);
        Approach(note.GetNode());
        Hero().SetPosition(Hero().GetPosition() + Vec3(aside, 0, 0));
        // A spear in his hand swings high over his head as he stands and reads.
        constexpr const char* SPEAR = "1046";
        ItemInSlotExtension::PutNewItemInSlot(
            Inventory().GetEquippedSlotByType(SlotType::Weapon)->GetItemInSlot(), Item(SPEAR), 1);
        driver->Wait(5); // Until the banners are gone, as they are on a walk to the note.
        // A word of thirst opens a bubble, which closes the note: the hero has drunk before he reads.
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 100);
        GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
        // The page turner stays under the finger that turns the pages, whatever the hero holds.
        _watchesStillButtons = true;
        for (int page = 0; page < note.GetMessagesCount(); ++page) {
            Check(fmt::format("{}{}-aside{}", name, page, aside));
            driver->TapNode("MessengerPopup/PageTurner");
        }
        _watchesStillButtons = false;
        CheckNoteLeftBehind(name, aside);
    }

    /// The note left open as the hero walks off to either side until its board is off the screen.
    void CheckNoteLeftBehind(const std::string& name, float aside) {
        for (const float away : {-12.0f, 12.0f}) {
            auto& note = ObjectNamed<MessengerSceneObject>(name);
            Approach(note.GetNode());
            GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
            Hero().SetPosition(Hero().GetPosition() + Vec3(away, 0, 0));
            driver->Wait(3);
            Check(fmt::format("{}-left{}-aside{}", name, away, aside));
        }
    }

    /// The hero's remark, with a long warning showing, as he stands about the raft: its bubble gives way to
    /// the warning and to the HUD's corners, over him or beside him.
    void CheckSpeechAboutTheRaft() {
        CloseAll();
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            for (const float z : {-3.0f, -1.0f, 2.0f}) {
                hero.SetPosition({x, 0.1f, z});
                GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
                Warn(FindLongestWarning());
                Check(fmt::format("speech-from-{}-{}", x, z));
                EXPECT_TRUE(NodeAt("DialogueBubble").FindDescendant("Tail")->IsActiveInHierarchy())
                    << fmt::format("speech-from-{}-{}", x, z)
                    << ": the speech shows no tail to the hero in sight";
            }
        }
    }

    /// The windows of an island's trader and collector.
    void CheckIslandStalls() {
        CloseAll();
        LandOnBareIsland([](Island& island) {
            AddCollector(island, "Idol", {0, 0}, "2019");
            AddVendingMachine(island, "Trader", {4, 0}, "6900");
        });
        OpenWindow(WindowType::Collector, &ObjectNamed<CollectorSceneObject>("Idol"));
        CheckWarned("collector");
        OpenWindow(WindowType::VendingMachine, &ObjectNamed<VendingMachineSceneObject>("Trader"));
        CheckWarned("vending");
    }

    /// The trader's buy button over a ware the hero cannot pay for, one he can and one sold, each drawn as
    /// usable as it is; bought, the ware is announced.
    void CheckTraderEachWay() {
        constexpr const char* PEARL = "1016";
        // A trader for each language, whose first ware is still for sale when it comes.
        LandOnBareIsland([](Island& island) {
            AddVendingMachine(island, "Trader-en", {4, 0}, "6900");
            AddVendingMachine(island, "Trader-es", {-4, 0}, "6900");
        });
        for (const std::string language : {"en", "es"}) {
            ChangeLanguage(language);
            const std::string name = "Trader-" + language;
            const auto open = [&] {
                OpenWindow(WindowType::VendingMachine, &ObjectNamed<VendingMachineSceneObject>(name));
            };
            Inventory().TakeItems(Item(PEARL), Carried(PEARL));
            open();
            CheckWarned("vending-unpaid");
            // In a pocket's place, as the late hero's pockets are full.
            for (const auto& slot : Pockets().GetItemSlots()) {
                ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(PEARL), 1);
                break;
            }
            open();
            CheckWarned("vending-paid");
            int warnings = 0;
            const MessageToken token = MessageHub::Subscribe<GameWarningMessage>({this, [&] { ++warnings; }});
            driver->TapNode("Buy");
            MessageHub::Unsubscribe(token);
            EXPECT_EQ(warnings, 1) << language << "-" << GetParam().GetName()
                                   << ": a ware bought is not announced";
            CheckWarned("vending-sold");
        }
    }

    /// Where the hero lands on each island, nothing that he may use lies under the joystick at rest or under
    /// a control of the HUD, which a tap meant for it would reach, or would hide it from him.
    void CheckLandingViews() {
        for (const char* island : {"IslandShellBeach", "IslandWreckCove", "IslandGullRock", "IslandCinderKey",
                                   "Island3", "IslandPalmCay", "IslandGreySkerry", "IslandAshShoal"}) {
            CloseAll();
            Land(island);
            driver->Wait(1);
            CloseAll(); // An offer made on landing.
            // Those along the top lie over the far shore, which the hero must walk to anyway.
            std::vector<std::pair<std::string, Rect>> controls;
            for (const Selectable* control : NodeAt("Hud").GetComponentsInChildren<Selectable>()) {
                const Rect rect = RectTransform::Of(control->GetNode()).GetScreenRect();
                if (rect.GetCenter().y < Screen::GetSize().y / 2) {
                    controls.emplace_back(control->GetNode().GetName(), rect);
                }
            }
            const auto& pad = *Scenes::FindComponent<Joystick>()->background;
            controls.emplace_back("the joystick", pad.GetScreenRect());
            for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
                const SceneNode& node = object->GetNode();
                if (!node.IsActiveInHierarchy() || !node.GetComponent<Collider>() ||
                    node.GetName().ends_with("Body")) {
                    continue;
                }
                const std::optional<Rect> drawn = FindDrawnOnScreen(node);
                for (const auto& [name, rect] : controls) {
                    if (drawn && drawn->Overlaps(rect)) {
                        ADD_FAILURE() << fmt::format(
                            "landing-{}-{}: {}, drawn from {:.0f},{:.0f} to {:.0f},{:.0f}, lies under {}",
                            island, GetParam().GetName(), node.GetName(), drawn->GetMin().x,
                            drawn->GetMin().y, drawn->GetMax().x, drawn->GetMax().y, name);
                    }
                }
            }
        }
    }

    void CheckDeathWindow() {
        CloseAll();
        InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
        driver->RunFrames(2);
        Check("dying");
        for (const std::string& fault : ScreenRules().FindColourInGrey(driver->Capture())) {
            ADD_FAILURE() << "dying-" << _language << "-" << GetParam().GetName() << ": " << fault;
        }
        driver->Wait(3);
        Announce();
        CheckWarned("death");
    }

    /// The shark is singled out, so that the target's bar shows its name and health, as it does when the
    /// shark's lesson comes; any other lesson may come in a fight too.
    void SingleOutTheShark() {
        // Anew, so that the name is read in the language of the moment.
        GlobalEvents::Battle().EnemyFocusChanged.Invoke(nullptr);
        driver->Wait(TargetObjectHealthBar::HideTime);
        GlobalEvents::Battle().EnemyFocusChanged.Invoke(Scenes::FindComponent<EnemyLogic>());
        const auto isShown = [] {
            const auto* bar = Scenes::FindComponent<TargetObjectHealthBar>();
            return bar && bar->canvasGroup->alpha == 1;
        };
        ASSERT_TRUE(driver->WaitUntil(isShown, 1)) << "the target's bar does not show the shark";
    }

    /// The hero about the middle of the raft, so that the marks over its stations pass by the HUD's corners
    /// and under the target's bar, which shows the shark.
    void CheckMarksBesideTheHud() {
        CloseAll();
        SingleOutTheShark();
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            for (const float z : {-3.0f, -2.0f, -1.5f, -1.0f, 2.0f}) {
                hero.SetPosition({x, 0.1f, z});
                Check(fmt::format("marks-from-{}-{}", x, z));
            }
        }
    }

    /// The hero about the middle of the raft with the research window and the offer open, so that the marks
    /// over its stations stand beside their frames and behind them.
    void CheckMarksBesideWindows() {
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            for (const float z : {-3.0f, -2.0f, -1.0f, 2.0f}) {
                for (const std::string button : {"ResearchButton", "Open"}) {
                    CloseAll();
                    hero.SetPosition({x, 0.1f, z});
                    OpenBy(button);
                    Check(fmt::format("{}-marks-from-{}-{}", button, x, z));
                }
            }
        }
        CloseAll();
    }

    /// The marks over the stations under the tutorial's blocker and under a lesson's card, which take their
    /// taps as they do the HUD's: the gardens' from the raft's fore part, and from its after part the
    /// smelter's, which the card leaves in sight.
    void CheckMarksHeld() {
        CloseAll();
        GlobalEvents::Battle().EnemyFocusChanged.Invoke(nullptr);
        auto& lesson = *Scenes::FindComponent<TutorialPopup>(Search::IncludeInactive);
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        for (const float z : {-3.0f, 2.0f}) {
            hero.SetPosition({2, 0.1f, z});
            GlobalEvents::Tutorial().SetGameInteractable.Invoke(false);
            Check(fmt::format("marks-from-{}-held", z));
            GlobalEvents::Tutorial().SetGameInteractable.Invoke(true);
        }
        lesson.Show(*Find<models::TutActShowPopup>(FIRST_LESSON));
        driver->Wait(1);
        lesson.typeTextEffect->CompleteImmediately();
        Check("marks-from-2-under-a-lesson");
        lesson.Hide({&lesson.GetNode(), [] {}});
        driver->Wait(1);
    }

    /// The level's tip, which a finger on its medal brings up as a level comes while a lesson dims the
    /// screen, over the dim and over the lesson's card.
    void CheckTipOverALesson() {
        CloseAll();
        auto& lesson = *Scenes::FindComponent<TutorialPopup>(Search::IncludeInactive);
        GlobalEvents::Tutorial().ShowFader.Invoke();
        driver->Wait(1);
        driver->Tap(*FindMiddle(Scenes::FindComponent<ExpHUD>()->GetNode()));
        Check("level-tip-under-the-dim");
        lesson.Show(*Find<models::TutActShowPopup>(FIRST_LESSON));
        driver->Wait(1);
        lesson.typeTextEffect->CompleteImmediately();
        driver->Tap(*FindMiddle(Scenes::FindComponent<ExpHUD>()->GetNode()));
        Check("level-tip-under-a-lesson");
        lesson.Hide({&lesson.GetNode(), [] {}});
        GlobalEvents::Tutorial().HideFader.Invoke();
        driver->Wait(1);
    }

    /// A haul of a new game's first catch, whose lines the pick-up feed shows for a while, as a lesson that
    /// follows comes.
    static void PickUpAHaul() {
        for (const auto& [item, count] : {std::pair{"4", 6}, std::pair{"1002", 2}}) {
            GlobalEvents::Inventory().ItemPickedUp.Invoke(Find<models::ItemModel>(item), count);
        }
    }

    /// Every lesson card of the tutorials, over the HUD that it speaks of, as the hero says something, a
    /// warning comes, the shark is singled out and a haul's lines show.
    void CheckLessonCards() {
        CloseAll();
        SingleOutTheShark();
        auto& lesson = *Scenes::FindComponent<TutorialPopup>(Search::IncludeInactive);
        const auto acts =
            nlohmann::json::parse(ReadFile(GetProjectAssets() / "dictionaries/TutActShowPopup.json"));
        for (const auto& act : acts["list"]) {
            const std::string id = act["bexelId"];
            if (id == FURNITURE_LESSON) {
                continue; // It comes only in the building store, where the HUD's menus are away.
            }
            // Each card comes just after a haul of its own: the feed's lines of the one before have left.
            ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponents<LootViewBeh>().empty(); }, 20));
            PickUpAHaul();
            lesson.Show(*Find<models::TutActShowPopup>(id.c_str()));
            GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
            Warn(BackendLocalization::Get("MSG_NEW_RANDOM_ISLE"));
            driver->Wait(1);
            lesson.typeTextEffect->CompleteImmediately();
            Check("lesson" + id);
        }
        lesson.Hide({&lesson.GetNode(), [] {}});
        driver->Wait(1);
    }

    /// Every tutor's bubble of a step that no lesson card shows, with its hint.
    void CheckTutorBubbles() {
        const auto read = [](const char* name) {
            return nlohmann::json::parse(ReadFile(GetProjectAssets() / "dictionaries" / name))["list"];
        };
        std::vector<std::string> carded;
        for (const auto& act : read("TutActShowPopup.json")) {
            carded.push_back(act["bexelIdStep"]);
        }
        for (const auto& step : read("TutorialStepModel.json")) {
            const std::string id = step["bexelId"];
            if (step.contains("width") && std::ranges::find(carded, id) == carded.end()) {
                OpenWindow(WindowType::TutorPopup, Find<models::TutorialStepModel>(id.c_str()));
                driver->Wait(0.4);
                const std::string name = "bubble" + id + "-" + _language + "-" + GetParam().GetName();
                // The bubble takes a tap anywhere, over the HUD too, to close, and holds the HUD in grey
                // meanwhile.
                for (const std::string& fault : ScreenRules().FindCardFaults()) {
                    ADD_FAILURE() << name << ": " << fault;
                }
                if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
                    driver->Shot(std::filesystem::path(folder) / (name + ".png"));
                }
            }
        }
        CloseAll();
    }

    /// The furniture lesson as the hero says something, and its card put away again; when asked, with its
    /// card set to rest low at the foot of the screen, where the building hints stand, as where it must give
    /// way to the hero or the widget above it.
    void CheckFurnitureLessonShown(const std::string& state, bool isRestingLow = false) {
        constexpr float LOW_REST = 150;
        const auto& act = *Find<models::TutActShowPopup>(FURNITURE_LESSON);
        auto& step = const_cast<models::TutorialStepModel&>(*act.step);
        const Vec2 rest = step.position;
        if (isRestingLow) {
            step.position.y = LOW_REST;
        }
        auto& lesson = *Scenes::FindComponent<TutorialPopup>(Search::IncludeInactive);
        lesson.Show(act);
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
        driver->Wait(1);
        lesson.typeTextEffect->CompleteImmediately();
        Check(isRestingLow ? state + "-resting-low" : state);
        step.position = rest;
        lesson.Hide({&lesson.GetNode(), [] {}});
        driver->Wait(1);
    }

    /// The furniture lesson over the building store's furniture tab, and over the building widget of a chosen
    /// piece wherever it is dragged, as when a quest's hint opens the store with a piece chosen.
    void CheckFurnitureLesson() {
        CloseAll();
        GlobalEvents::Battle().EnemyFocusChanged.Invoke(nullptr);
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        driver->TapNode("InventoryTab");
        driver->RunFrames(3);
        const std::string state = "lesson" + std::string(FURNITURE_LESSON);
        CheckFurnitureLessonShown(state);
        driver->TapNode("RaftTab");
        driver->RunFrames(3);
        driver->TapNode("Entries/ConstructionEntry");
        driver->Wait(0.3);
        CheckFurnitureLessonShown(state + "-piece-chosen");
        CheckFurnitureLessonShown(state + "-piece-chosen", true);
        for (const auto& [place, name] : EDGES) {
            DragPieceTo(place);
            CheckFurnitureLessonShown(state + "-piece-at-" + name);
            ExpectPieceInSight(state + "-piece-at-" + name, nullptr);
        }
        driver->TapNode("Cancel");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// The building store's furniture tab under the longest warning and then under the furniture lesson's
    /// card, with the view panned so that the hero stands high, in the middle and low on the screen, at its
    /// middle and to each side: where the view has him, which the raft's pieces decide, decides where the
    /// line and the card may go, and they keep off the hints and each other wherever that is.
    void CheckFurnishingWhereverTheViewHasTheHero() {
        const SceneNode& hero = *InjectHelper::GetPlayerTrm();
        const Vec2 size = Screen::GetSize();
        for (const std::string language : {"en", "es"}) {
            ChangeLanguage(language);
            CloseAll();
            driver->TapNode("BuildButton");
            driver->RunFrames(3);
            driver->TapNode("InventoryTab");
            driver->RunFrames(3);
            for (const float across : {0.3f, 0.5f, 0.7f}) {
                for (const float down : {0.3f, 0.45f, 0.6f}) {
                    const Vec3 stood = hero.GetPosition();
                    LookAt(stood);
                    const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(Vec2(across, down) * size));
                    LookAt(stood * 2.0f - ray.GetPoint((stood.y - ray.origin.y) / ray.direction.y));
                    driver->RunFrames(2);
                    const std::string at = fmt::format("-hero-at-{}-{}", across, down);
                    CheckWarned("building-furnishing" + at);
                    CheckFurnitureLessonShown("lesson" + std::string(FURNITURE_LESSON) + at);
                }
            }
            driver->TapNode("WinConstructionsStore/Row/Close");
            driver->RunFrames(3);
        }
    }

    void CheckEveryScreen() {
        for (const std::string language : {"en", "es"}) {
            CheckLanguageChanged(language);
            CheckHud();
            CheckPickUps();
            CheckMenuWindows();
            CheckItemPopup();
            CheckChart();
            CheckConstructionWindows();
            CheckPopups();
            CheckBuilding();
        }
        CheckDamagedConstruction();
        CheckDamagedFloorAtEachEdge();
        CheckAfterDeveloperWindow();
        CloseAll();
        RunThreeOffers();
        CheckIsland(MapHudControls());
        CheckNotes();
        CheckIslandStalls();
        CheckDeathWindow();
    }
};

TEST_P(EveryScreenLayoutTest, NothingIsCoveredCutHiddenTooSmallOrFalselyAlive) {
    CheckEveryScreen();
}

TEST_P(EveryScreenLayoutTest, TheFurnishingHintsWarningAndLessonStayApartWhereverTheViewHasTheHero) {
    CheckFurnishingWhereverTheViewHasTheHero();
}

TEST_P(EveryScreenLayoutTest, ADamagedPiecesRepairPanelStaysOnTheScreenAtEachEdge) {
    _watchesTheTap = true;
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckDamagedConstruction();
        CheckDamagedFloorAtEachEdge();
    }
}

TEST_P(EveryScreenLayoutTest, WhatTheChartDrawsAsAButtonForAnIslandOfAnotherSeaAnswersATap) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckIslandsOfOtherSeas();
    }
}

TEST_P(EveryScreenLayoutTest, AWindowStaysDrawnUnderAPopupOverIt) {
    CheckWindowsKeptUnderPopups();
}

TEST_P(EveryScreenLayoutTest, APopupOverAnotherHidesTheOneBeneathUntilItCloses) {
    CheckStackedPopups();
}

TEST_P(EveryScreenLayoutTest, TheHerosSpeechOverAWindowHidesNoTitleAndPointsAtNoOne) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckSpeechOverWindows();
    }
}

TEST_P(EveryScreenLayoutTest, ThePickUpFeedKeepsClearOfTheHudsDealsOnTheRaftAndAnIsland) {
    RunThreeOffers();
    CheckPickUps("raft-pick-ups");
    Land();
    CheckPickUps("island-pick-ups");
}

TEST_P(EveryScreenLayoutTest, TheTradersBuyButtonLooksAsUsableAsItIs) {
    CheckTraderEachWay();
}

TEST_P(EveryScreenLayoutTest, EveryLessonCardLeavesTheHudInSight) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckLessonCards();
        CheckFurnitureLesson();
        CheckTutorBubbles();
    }
}

TEST_P(EveryScreenLayoutTest, ABubblesTailPointsAtWhatSpeaksWhereverTheBubbleGivesWay) {
    CheckNotes();
    Leave();
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckSpeechAboutTheRaft();
    }
}

TEST_P(EveryScreenLayoutTest, TheStationsMarksGiveWayToTheHud) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckMarksBesideTheHud();
    }
}

TEST_P(EveryScreenLayoutTest, TheHerosSpeechStandsOverNoPieceBeingPlacedOutOfHisSight) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckSpeechWhileBuilding();
        CheckSpeechOverRepair();
    }
}

TEST_P(EveryScreenLayoutTest, TheStationsMarksGiveWayToTheWindowsFrames) {
    ChangeLanguage("es");
    CheckMarksBesideWindows();
}

TEST_P(EveryScreenLayoutTest, NothingToUseLiesUnderTheHudWhereTheHeroLands) {
    CheckLandingViews();
}

TEST_P(EveryScreenLayoutTest, TheStationsMarksLookHeldWhileALessonHoldsTheScreen) {
    CheckMarksHeld();
}

TEST_P(EveryScreenLayoutTest, ATipAskedForDuringALessonLiesOverItsDim) {
    CheckTipOverALesson();
}

INSTANTIATE_TEST_SUITE_P(Displays, EveryScreenLayoutTest, EVERY_DISPLAY, NameDisplay);

/// The screens of the middle save, whose raft leaves the sea around it in sight.
class MiddleSaveLayoutTest : public EveryScreenLayoutTest {
protected:
    /// A piece taller than a floor, which the save can pay for.
    static constexpr int BOX_ENTRY = 3;
    /// The grill, which rises above its cell further than any other piece the save can pay for.
    static constexpr int MIDDLE_GRILL_ENTRY = 2;

    /// Where a finger pans the view by the sea, clear of the raft: of points across the room above the
    /// building store, or above the hints while a piece is chosen, the one furthest from every piece.
    static Vec2 FindOpenSea() {
        const Vec2 size = Screen::GetSize();
        const float storeTop = Has("WinConstructionsStore")
                                   ? size.y - RectAt("WinConstructionsStore").GetMax().y
                                   : 0.85f * size.y;
        Vec2 best = size / 2.0f;
        float room = 0;
        for (float x = 0.1f; x < 0.95f; x += 0.1f) {
            for (float y = 0.2f; y * size.y < storeTop - 0.05f * size.y; y += 0.05f) {
                const Vec2 point = Vec2(x, y) * size;
                float nearest = std::numeric_limits<float>::max();
                for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
                    const Vec3 at = Camera::GetMain()->WorldToScreenPoint(piece->GetNode().GetPosition());
                    nearest = std::min(nearest, glm::distance(FlipY(Vec2(at)), point));
                }
                if (nearest > room) {
                    room = nearest;
                    best = point;
                }
            }
        }
        return best;
    }

    /// A piece chosen in the building store after a finger has panned the view out to sea, pushing the raft
    /// toward each edge and corner: the piece first stands where it and its widget are on the screen
    /// together.
    void CheckPiecesChosenAfterPanning() {
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5); // Until the store has filled its strip.
        const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
        const Vec2 size = Screen::GetSize();
        for (const auto& [place, name] : EDGES) {
            for (const int entry : {0, BOX_ENTRY}) {
                for (int push = 0; push < 2; ++push) {
                    const Vec2 start = FindOpenSea();
                    driver->Drag(start, glm::clamp(start + (place - 0.5f) * size, Vec2(1), size - 1.0f), 0.3);
                    driver->Wait(1); // Until the view has stopped gliding.
                }
                // The store comes back on the tab of the piece last cancelled.
                driver->TapNode("RaftTab");
                driver->Wait(0.5);
                driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", entry));
                driver->Wait(1);
                ASSERT_TRUE(Has("WinConstruction/Buttons/Cancel"))
                    << "the store's entry " << entry << " is not chosen";
                Check(fmt::format("piece{}-chosen-panned-{}", entry, name));
                driver->TapNode("WinConstruction/Buttons/Cancel");
                driver->Wait(0.5); // Until the store has filled its strip again.
                Camera::GetMain()->GetNode().SetPosition(view);
                driver->RunFrames(2);
            }
        }
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// Each station of the raft, from stands on the last stretch of the way from where the save puts the
    /// hero, as he walks up to it: none lies under the HUD by its middle or in good part, where a tap meant
    /// for it reaches a control or a panel of the HUD. Further off, at the rim of the view, it may.
    void CheckStationsInTheOpenAsTheHeroWalksUp() {
        constexpr float LAST_STRETCH = 3; // Units, about two cells and a half.
        constexpr float STRIDE = 1;
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        const Vec3 start = hero.GetPosition();
        for (const GameConstructionBeh* station : Scenes::FindComponents<GameConstructionBeh>()) {
            const auto type = station->GetGameConstruction()->GetModel()->type;
            if (type != ConstructionType::WorkStation && type != ConstructionType::Storage) {
                continue;
            }
            const Vec3 to = station->GetGameConstruction()->GetWorldPosition();
            const float way = glm::distance(Vec2(start.x, start.z), Vec2(to.x, to.z));
            for (float left = std::min(LAST_STRETCH, way); left >= STRIDE; left -= STRIDE) {
                const Vec3 at = glm::mix(to, start, left / way);
                hero.SetPosition({at.x, start.y, at.z});
                driver->Wait(2); // Until the view has come after him.
                const auto [share, middle, onScreen] = FindHudOver(station->GetNode());
                EXPECT_TRUE(share <= 0.25f && middle.empty())
                    << fmt::format("{}-{}-{}: {}, {:.0f} units off, lies {:.0f}% under the HUD{}", GetSave(),
                                   _language, GetParam().GetName(), station->GetNode().GetName(), left,
                                   share * 100, middle.empty() ? "" : ", its middle under " + middle);
            }
        }
        hero.SetPosition(start);
        driver->Wait(2);
    }

    /// Whether the creature attacks the hero or stands within a few steps of him, as one he is about to
    /// fight; not one that watches him from across the lava.
    static bool IsInTheFight(const EnemyLogic& creature) {
        constexpr float STEPS = 4; // Units from his feet to its figure.
        const auto attackers = FocusTargetManager::ListAttackers();
        const std::optional<Bounds> figure = creature.FindFigureBounds();
        const Vec3 feet = Hero().GetPosition();
        return std::ranges::any_of(attackers,
                                   [&creature](const auto& one) { return one.Get() == &creature; }) ||
               (figure &&
                glm::distance(Vec2(feet.x, feet.z),
                              Vec2(glm::clamp(feet, figure->GetMin(), figure->GetMax()).x,
                                   glm::clamp(feet, figure->GetMin(), figure->GetMax()).z)) <= STEPS);
    }

    /// Each creature of the island, roused by the hero walking up to it from every side and fought where it
    /// meets him, with him kept alive: none lies under the HUD by its middle or by more than the rim of its
    /// box, from the steps he takes up to it, the view gliding after him, to the end of the fight. One that
    /// goes half beyond the screen's edge has left the fight's picture. Nor does any picture of the HUD, as
    /// the name and the bar of what he fights, lie on the hero for more than a few steps in a row.
    void CheckCreaturesFoughtInTheOpen(const std::string& island) {
        Land(island);
        driver->Wait(1);
        CloseAll(); // The prompt to rate the game, made on landing.
        for (const EnemySpawnerSceneObject* spawner : Scenes::FindComponents<EnemySpawnerSceneObject>()) {
            Hero().SetPosition(spawner->GetNode().GetPosition() + Vec3(0, 0.3f, -2));
            driver->Wait(0.5); // Until it has brought out its creature.
        }
        // A colony brings out its first wave some while after the landing.
        if (Scenes::FindComponent<EnemyGroupSpawnerSceneObject>()) {
            ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>(); }, 90))
                << island << " brings out no wave";
        }
        constexpr float OFF = 3; // Units from the creature, where he sets out, within its reach.
        const std::pair<Vec3, Key> sides[] = {
            {{0, 0, -OFF}, Key::W}, {{0, 0, OFF}, Key::S}, {{OFF, 0, 0}, Key::A}, {{-OFF, 0, 0}, Key::D}};
        int fought = 0;
        for (const auto& [side, toward] : sides) {
            for (EnemyLogic* creature : Scenes::FindComponents<EnemyLogic>()) {
                if (!creature->IsAlive()) {
                    continue;
                }
                ++fought;
                Hero().SetPosition(creature->controllerNode->GetPosition() + side + Vec3(0, 0.3f, 0));
                driver->Wait(1.5); // Until the view has come after him.
                float worst = 0;
                std::string middle;
                int heroHidden = 0;
                int heroLongest = 0;
                std::string overHero;
                for (int step = 0; step < 30; ++step) {
                    driver->SetKey(toward, step < 5);
                    driver->Wait(0.1);
                    // The fight goes on as long as the test looks at it.
                    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
                    const auto [share, over, onScreen] = FindHudOver(*creature->GetRootModel());
                    if (onScreen >= 0.5f && IsInTheFight(*creature)) {
                        worst = std::max(worst, share);
                        middle = over.empty() ? middle : over;
                    }
                    const std::vector<std::string> overHim = ScreenRules().FindHeroFaults();
                    heroHidden = overHim.empty() ? 0 : heroHidden + 1;
                    if (heroHidden > heroLongest) {
                        heroLongest = heroHidden;
                        overHero = overHim.front();
                    }
                }
                // A row of the points across its box, as the top of a rearing beast's.
                constexpr float RIM = 0.15f;
                EXPECT_TRUE(worst <= RIM && middle.empty())
                    << fmt::format("{}-{}-{}: {} met from {},{}, lies {:.0f}% under the HUD{}", GetSave(),
                                   island, GetParam().GetName(), creature->controllerNode->GetPath(), side.x,
                                   side.z, worst * 100, middle.empty() ? "" : ", its middle under " + middle);
                // The view may sweep the HUD past him as it comes round; it does not leave it on him.
                constexpr int SWEEP = 3;
                EXPECT_LE(heroLongest, SWEEP) << fmt::format(
                    "{}-{}-{}: fighting {} met from {},{}, for {} steps in a row {}", GetSave(), island,
                    GetParam().GetName(), creature->controllerNode->GetPath(), side.x, side.z, heroLongest,
                    overHero);
            }
        }
        EXPECT_GT(fought, 0) << island << " shows no creature";
        Leave();
    }

    /// The save whose screens are shown.
    [[nodiscard]] virtual const char* GetSave() const { return "middle"; }

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves" / GetSave() / "Profile.save"));
        LaunchOnTheDisplay();
    }
};

TEST_P(MiddleSaveLayoutTest, TheHerosSpeechOverTheEngineWindowHidesNoTitleAndPointsAtNoOne) {
    // This engine still waits for its parts, so its window shows them, which the new raft's does not.
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        OpenWindow(WindowType::SteamEngine,
                   InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>("293")));
        Speak();
        CheckSpeech("engine-speech");
    }
}

/// Gull Rock's strongbox, whose lockpick the middle save's hero lacks: its lock panel offers nothing to tap.
TEST_P(MiddleSaveLayoutTest, ALockWhoseItemIsMissingOffersNothingToTap) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        Land("IslandGullRock");
        driver->Wait(1);
        CloseAll(); // The prompt to rate the game, made on landing.
        const SceneNode& strongbox = ObjectNamed("GullRockStrongbox").GetNode();
        Hero().SetPosition(strongbox.GetPosition() + Vec3(0, 0.4f, -1.8f));
        driver->Wait(0.3);
        driver->HoldKey(Key::W, 0.25);
        driver->Wait(0.6);
        ASSERT_TRUE(Has("SearchButton")) << language;
        Check("lock-without-its-item");
        Leave();
    }
}

TEST_P(MiddleSaveLayoutTest, ACreatureFightingTheHeroLiesInTheOpen) {
    for (const char* island : {"IslandGullRock", "IslandWreckCove"}) {
        CheckCreaturesFoughtInTheOpen(island);
    }
}

/// The middle save holds three iron ingots, and the iron pickaxe takes two: the craft leaves one short.
TEST_P(MiddleSaveLayoutTest, ACraftThatLeavesAnIngredientShortLeavesTheCraftButtonPale) {
    constexpr const char* IRON_PICKAXE_RECIPE = "1735";
    OpenWindow(WindowType::Craft, Find<models::RecipeModel>(IRON_PICKAXE_RECIPE));
    Check("craft-iron-pickaxe");
    driver->TapNode("Row/Craft");
    Check("craft-iron-pickaxe-paid");
}

TEST_P(MiddleSaveLayoutTest, APieceChosenAfterPanningStandsOnTheScreenWithItsWidget) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckPiecesChosenAfterPanning();
    }
}

/// The box from the building store dragged straight from edge to edge and held there as the player aims it,
/// the view pushed on after it: the widget's buttons leave the piece and its cell in sight before the finger
/// lifts, as they do after.
TEST_P(MiddleSaveLayoutTest, APieceHeldAtEachEdgeShowsItsCellWhileTheFingerAims) {
    // Round the corners first, so that the view has moved on before the piece comes to the foot.
    constexpr std::array ROUND{3, 5, 7, 1, 4, 6, 0, 2};
    // An island comes into sight early in the round, as one may in a launch's first seconds. The hero's idle
    // stirs fall otherwise after it, and one reaches out of his room in the frame that the buttons follow the
    // piece: they keep off him as he is drawn, not as he stood before his pose was set.
    constexpr ServerSeconds ISLAND_IN_SIGHT_AFTER = 6;
    Profile().GetVisitedIslands().SetNextIslandsGeneration(Backend::GetServerTime() + ISLAND_IN_SIGHT_AFTER);
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5); // Until the store has filled its strip.
        driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", BOX_ENTRY));
        driver->Wait(1);
        const Vec2 size = Screen::GetSize();
        for (const int edge : ROUND) {
            const auto& [share, name] = EDGES[edge];
            // At the screen's very rim, where the view is pushed on the fastest.
            const Vec2 place = share + (share - 0.5f) * 0.045f;
            const std::optional<Vec2> piece = FindPiece(nullptr);
            ASSERT_TRUE(piece.has_value()) << name;
            driver->Down(0, *piece);
            for (int step = 1; step <= 10; ++step) {
                driver->Move(0, glm::mix(*piece, place * size, float(step) / 10));
            }
            // As the piece pushes the view on, the buttons stand where the frame as drawn puts them: placed
            // afresh, they do not move.
            auto& setter =
                *Scenes::FindComponent<WinConstruction>()->GetComponent<WorldObjectToCanvasPositionSetter>();
            float lag = 0;
            for (int frame = 1; frame <= 54; ++frame) {
                driver->RunFrames(1);
                const Vec2 drawn = RectAt("WinConstruction/Buttons").position;
                setter.Refresh();
                lag = std::max(lag, glm::distance(drawn, RectAt("WinConstruction/Buttons").position));
                if (frame % 18 == 0) {
                    ExpectPieceInSight(fmt::format("held-at-{}-{}", name, frame / 18), nullptr);
                }
            }
            EXPECT_LT(lag, 1.5f) << name << "-" << language << "-" << GetParam().GetName()
                                 << ": the widget's buttons lag the view by up to " << lag << " px";
            driver->Up(0);
            driver->Wait(0.5);
            ExpectPieceInSight(std::string("let-go-at-") + name, nullptr);
        }
        driver->TapNode("WinConstruction/Buttons/Cancel");
        driver->Wait(0.5);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }
}

TEST_P(MiddleSaveLayoutTest, TheBuildStoreOpensWithEveryBittenPiecesHammerClearOfItAndTappable) {
    driver->Wait(9); // Until the banner of the launch has passed, which a hammer gives way to.
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(1); // Until the view has framed the raft.
        const std::vector<UiItem> shown = ListUi();
        std::vector<Rect> covers{RectAt("WinConstructionsStore")};
        for (const UiItem& item : shown) {
            if (item.node->IsWithin(NodeAt("ConstructionHints"))) {
                covers.push_back(RectTransform::Of(*item.node).GetScreenRect());
            }
        }
        int hammers = 0;
        for (RepairNotificator* mark : Scenes::FindComponents<RepairNotificator>()) {
            if (!mark->notificator->IsActiveInHierarchy()) {
                continue;
            }
            ++hammers;
            SceneNode& hammer = mark->button->GetNode();
            const std::string piece = mark->GetNode().GetParent()->GetName() + " (" + language + ")";
            EXPECT_TRUE(std::ranges::any_of(
                shown, [&](const UiItem& item) { return item.isButton && item.control.Get() == &hammer; }))
                << piece << ": its hammer is not drawn where a finger reaches it";
            const Rect face = RectTransform::Of(hammer).GetScreenRect();
            EXPECT_TRUE(std::ranges::none_of(covers, [&](const Rect& cover) { return face.Overlaps(cover); }))
                << piece << ": its hammer lies on the building store or its hint";
        }
        EXPECT_EQ(hammers, 2) << "the save's two bitten floors show no hammers";
        Check("store-opened"); // The hints, as the one that asks for a choice, leave room beside them.
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }
}

/// Opened as the launch's banner shows, and with every other banner over it: the bitten floors' hammers,
/// one of them high on the screen, keep clear of them all.
TEST_P(MiddleSaveLayoutTest, TheBuildStoresHammersGiveWayToEveryBanner) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(1); // Until the view has framed the raft.
        Announce();
        driver->Wait(0.4);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            EXPECT_EQ(fault.find("banner"), std::string::npos) << language << ": " << fault;
        }
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }
}

/// Each piece the save can pay for, of a floor's height and taller, dragged into the top right corner and let
/// go there, where its description stands: the description gives way to all that the piece draws.
TEST_P(MiddleSaveLayoutTest, APieceLetGoInTheTopRightCornerLiesClearOfItsDescription) {
    for (const int entry : {0, BOX_ENTRY, MIDDLE_GRILL_ENTRY}) {
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5); // Until the store has filled its strip.
        driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", entry));
        driver->Wait(1);
        const std::optional<Vec2> piece = FindPiece(nullptr);
        ASSERT_TRUE(piece.has_value()) << "the store's entry " << entry << " is not chosen";
        const Vec2 corner(Screen::GetSize().x - 14, 15);
        driver->Down(0, *piece);
        driver->Move(0, (*piece + corner) / 2.0f);
        driver->Move(0, corner);
        driver->Wait(3);
        driver->Up(0);
        driver->Wait(1.5);
        ExpectPieceInSight(fmt::format("piece{}-let-go-top-right", entry), nullptr);
        driver->TapNode("WinConstruction/Buttons/Cancel");
        driver->Wait(0.5);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }
}

TEST_P(MiddleSaveLayoutTest, EveryStationLiesInTheOpenAsTheHeroWalksUpToIt) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckStationsInTheOpenAsTheHeroWalksUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, MiddleSaveLayoutTest, EVERY_DISPLAY, NameDisplay);

/// The screens of the early save, whose small raft has a bitten deck.
class EarlySaveLayoutTest : public MiddleSaveLayoutTest {
protected:
    /// The bitten deck chosen in the building store, then the view panned out to sea by a finger, pushing the
    /// deck toward each edge and corner: the widget's buttons and repair panel stay beside it.
    void CheckDamagedPiecePannedAfterChoosing() {
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        const auto pieces = Scenes::FindComponents<GameConstructionBeh>();
        const auto bitten = std::ranges::find_if(pieces, [](const GameConstructionBeh* piece) {
            return piece->GetCurrentHP() < piece->GetMaxHP();
        });
        ASSERT_NE(bitten, pieces.end()) << "the raft has no bitten piece";
        const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
        const Vec2 size = Screen::GetSize();
        for (const auto& [place, name] : EDGES) {
            const Vec3 middle = (*bitten)->GetGameConstruction()->GetWorldPosition();
            driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
            driver->Wait(0.5);
            ASSERT_TRUE(Has("WinConstruction/RepairPanel/Repair"))
                << name << ": the bitten piece is not chosen";
            for (int push = 0; push < 2; ++push) {
                const Vec2 start = FindOpenSea();
                driver->Drag(start, glm::clamp(start + (place - 0.5f) * size, Vec2(1), size - 1.0f), 0.3);
                driver->Wait(1); // Until the view has stopped gliding.
            }
            Check(fmt::format("bitten-panned-{}", name));
            driver->TapNode("WinConstruction/Buttons/Accept");
            driver->RunFrames(3);
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
        }
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// Whether the middle of some floor of the raft lies inside the screen, at least the building widget's
    /// reach from its edges, where a piece dragged there would stand: so the raft is in sight.
    static bool IsAFloorInTheRoom() {
        const Vec2 size = Screen::GetSize();
        const Vec2 margin = glm::min(WIDGET_REACH * Canvas::GetScaleFactor(), size / 2.0f);
        const Rect room(margin, size - margin * 2.0f);
        return std::ranges::any_of(Scenes::FindComponents<GameConstructionBeh>(), [&](const auto* piece) {
            const Vec3 seen = Camera::GetMain()->WorldToScreenPoint(piece->GetNode().GetPosition());
            return !piece->CanBeMoved() && seen.z > 0 && room.Contains(Vec2(seen));
        });
    }

    /// A new piece held at each edge and corner for long, the view panning after it: the pan stops with the
    /// small raft still in sight, the hero clear of the piece's description, and so it stays after Cancel,
    /// when the hints ask to tap a piece on deck.
    void CheckPanStopsByTheRaft() {
        CloseAll();
        const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
        const Vec2 size = Screen::GetSize();
        for (const auto& [place, name] : EDGES) {
            const std::string where = std::string("held-at-") + name + "-" + GetParam().GetName();
            driver->TapNode("BuildButton");
            driver->Wait(0.5);
            driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", 0));
            driver->Wait(1);
            const std::optional<Vec2> piece = FindPiece(nullptr);
            ASSERT_TRUE(piece.has_value()) << where << ": the new piece is gone";
            driver->Down(0, *piece);
            driver->Move(0, (*piece + place * size) / 2.0f);
            driver->Move(0, place * size);
            driver->Wait(8); // Far longer than the view needs to bring the last cells in.
            EXPECT_TRUE(IsAFloorInTheRoom()) << where << ": the view has panned away from the raft";
            const auto* description = Scenes::FindComponent<ConstructionDescriptionPopup>();
            ASSERT_NE(description, nullptr) << where << ": the piece's description is gone";
            const Rect panel = RectTransform::Of(description->GetNode().GetChild(0)).GetScreenRect();
            const std::optional<Rect> hero = FindHeroOnScreen(*Camera::GetMain());
            ASSERT_TRUE(hero.has_value()) << where << ": the hero is out of sight";
            EXPECT_LE(hero->Intersection(panel).GetArea(), hero->GetArea() / 4)
                << where << ": the hero lies under the piece's description";
            driver->Up(0);
            driver->Wait(1);
            driver->TapNode("WinConstruction/Buttons/Cancel");
            driver->Wait(1);
            EXPECT_TRUE(IsAFloorInTheRoom()) << where << ": after Cancel the view shows no raft to touch";
            driver->TapNode("WinConstructionsStore/Row/Close");
            driver->RunFrames(3);
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
        }
    }

    [[nodiscard]] const char* GetSave() const override { return "early"; }
};

TEST_P(EarlySaveLayoutTest, ABittenPiecePannedAfterChoosingKeepsItsWidgetBesideIt) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckDamagedPiecePannedAfterChoosing();
    }
}

TEST_P(EarlySaveLayoutTest, APieceHeldAtAnEdgePansNoFurtherThanTheRaftsLastCells) {
    CheckPanStopsByTheRaft();
}

TEST_P(EarlySaveLayoutTest, EveryStationLiesInTheOpenAsTheHeroWalksUpToIt) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckStationsInTheOpenAsTheHeroWalksUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, EarlySaveLayoutTest, EVERY_DISPLAY, NameDisplay);

/// The screens of the late save, whose raft is larger than the screen at every size, deck to its rims.
class LateSaveLayoutTest : public MiddleSaveLayoutTest {
protected:
    /// Seconds for which a finger rests at an edge with a piece, as a player who waits for the deck beyond.
    static constexpr double HOLD_SECONDS = 4;

    /// The four edges of `EDGES`, without the corners.
    static constexpr std::array SIDES{0, 2, 4, 6};

    /// The way on the deck that the screen's edge at `place`, as a share of it from the top left, looks
    /// toward: the camera looks along the deck's forward axis.
    static Vec3 TowardEdge(Vec2 place) {
        const Vec2 toward = glm::sign(glm::round((place - 0.5f) * 2.0f));
        return {toward.x, 0, -toward.y};
    }

    /// The floors of the raft, which stay where they are.
    static std::vector<std::shared_ptr<GameConstruction>> FindFloors() {
        std::vector<std::shared_ptr<GameConstruction>> floors;
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (!piece->CanBeMoved()) {
                floors.push_back(piece->GetGameConstruction());
            }
        }
        return floors;
    }

    /// Whether nothing else stands on the floor, so that a finger finds it by the floor alone.
    static bool IsBare(const GameConstruction& floor) {
        const Vec3 middle = floor.GetWorldPosition();
        return std::ranges::none_of(Scenes::FindComponents<GameConstructionBeh>(), [&](const auto* piece) {
            const std::optional<Bounds> drawn = piece->FindDrawnBounds();
            const Vec3 gap = drawn ? glm::abs(middle - drawn->center) - drawn->size / 2.0f : Vec3(1);
            return piece->CanBeMoved() && gap.x < 1 && gap.z < 1;
        });
    }

    /// On the screen from the top left, the middle of the bare floor nearest to the point.
    static Vec2 FindBareFloorNear(Vec2 point) {
        std::optional<Vec2> nearest;
        for (const auto& floor : FindFloors()) {
            const Vec3 screen = Camera::GetMain()->WorldToScreenPoint(floor->GetWorldPosition());
            const Vec2 at = FlipY(Vec2(screen));
            if (screen.z > 0 && IsBare(*floor) &&
                (!nearest || glm::distance(at, point) < glm::distance(*nearest, point))) {
                nearest = at;
            }
        }
        return nearest.value_or(point);
    }

    /// With nothing chosen, a finger that drags the deck pans the view as one on the sea does, toward each
    /// side, and chooses nothing; a tap on a floor chooses it.
    void CheckDeckPanned() {
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        const Vec2 size = Screen::GetSize();
        const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
        for (const int side : SIDES) {
            const auto& [place, name] = EDGES.at(side);
            const Vec2 start = FindBareFloorNear(size / 2.0f);
            const Vec2 end = start + (0.5f - place) * size * 0.6f;
            driver->Drag(start, end, 0.3);
            driver->Wait(1); // Until the view has stopped gliding.
            const std::string where = std::string("deck-panned-from-") + name + "-" + GetParam().GetName();
            EXPECT_FALSE(Has("WinConstruction/Buttons")) << where << ": the drag chose a floor";
            const Vec3 panned = Camera::GetMain()->GetNode().GetPosition();
            // Short of a cell only where it has come to the edge of the deck's reach, which a second drag
            // the same way does not pass.
            if (glm::distance(panned, view) <= ConstructionModelExtension::CELL_SIZE) {
                driver->Drag(start, end, 0.3);
                driver->Wait(1);
                EXPECT_TRUE(glm::distance(panned, view) > 0.5f &&
                            glm::distance(Camera::GetMain()->GetNode().GetPosition(), panned) < 0.01f)
                    << where << ": the view stays where it was";
            }
            if (Has("WinConstruction/Buttons/Accept")) {
                driver->TapNode("WinConstruction/Buttons/Accept");
                driver->RunFrames(3);
            }
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
        }
        driver->Tap(FindBareFloorNear(size / 2.0f));
        driver->Wait(0.3);
        EXPECT_TRUE(Has("WinConstruction/Buttons/Accept"))
            << GetParam().GetName() << ": a tapped floor is not chosen";
        driver->TapNode("WinConstruction/Buttons/Accept");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// A new floor dragged to each edge and corner of the screen and held there: the view follows it to the
    /// edge of the board, and toward each side the floor stands as far as the raft's last floors or the ring
    /// beyond them, never past the board's cells, its widget beside it and on the screen.
    void CheckPieceHeldAtEachEdge() {
        CloseAll();
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", 0));
        driver->Wait(1);
        const Vec2 size = Screen::GetSize();
        const Vec3 view = Camera::GetMain()->GetNode().GetPosition();
        const auto floors = FindFloors();
        for (std::size_t edge = 0; edge < EDGES.size(); ++edge) {
            const auto& [place, name] = EDGES.at(edge);
            const std::optional<Vec2> piece = FindPiece(nullptr);
            ASSERT_TRUE(piece.has_value()) << name << ": the new piece is gone";
            driver->Down(0, *piece);
            driver->Move(0, (*piece + place * size) / 2.0f);
            driver->Move(0, place * size);
            driver->Wait(HOLD_SECONDS);
            const std::string state = std::string("held-at-") + name;
            const std::string where = state + "-" + _language + "-" + GetParam().GetName();
            if (std::ranges::find(SIDES, static_cast<int>(edge)) != SIDES.end()) {
                const Vec3 toward = TowardEdge(place);
                const auto beyond = [&](const GameConstruction& one) {
                    return glm::dot(one.GetWorldPosition(), toward);
                };
                const auto last =
                    std::ranges::max(floors, {}, [&](const auto& floor) { return beyond(*floor); });
                const GameConstruction* held = FindNewConstruction();
                ASSERT_NE(held, nullptr) << where << ": the new piece is gone";
                // As far as the raft's last floor on that side at least, or the ring beyond it, but never
                // past the cells where anything may be built.
                EXPECT_GE(beyond(*held), beyond(*last))
                    << where << ": the piece stops short of the raft's last floor on that side, "
                    << beyond(*last) - beyond(*held) << " m from it";
                EXPECT_TRUE(InjectHelper::GetGameRaft()->GetBoard().IsCellValid(held->GetPosition(), false))
                    << where << ": the piece went past the board's cells, to "
                    << held->GetPosition().ToString();
            }
            driver->Up(0);
            driver->RunFrames(2);
            Check(state);
            ExpectPieceInSight(state, nullptr);
            ExpectWidgetBesidePiece(state);
            // Back to the middle for the next edge: the view where it was, and the piece tapped there.
            Camera::GetMain()->GetNode().SetPosition(view);
            driver->RunFrames(2);
            driver->Tap(FindBareFloorNear(size / 2.0f));
            driver->RunFrames(3);
        }
        driver->TapNode("WinConstruction/Buttons/Cancel");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    static const GameConstruction* FindNewConstruction() {
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (piece->IsNewConstruction()) {
                return piece->GetGameConstruction().get();
            }
        }
        return nullptr;
    }

    /// The floors of a row and a column through the hero's floor, bitten: each chosen with the view panned so
    /// that it stands high, in the middle and low, its repair panel stands right over it, or over its buttons
    /// where they stand over it, with nothing of the world between them; and it is outlined.
    void CheckBittenFloorsChosen() {
        CloseAll();
        const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
        std::vector<std::shared_ptr<GameConstruction>> bitten;
        for (const auto& floor : FindFloors()) {
            const Vec3 from = glm::abs(floor->GetWorldPosition() - hero);
            constexpr float REACH = 2.5f * ConstructionModelExtension::CELL_SIZE;
            if (std::min(from.x, from.z) < 1 && std::max(from.x, from.z) < REACH && IsBare(*floor)) {
                floor->TakeDamage(1);
                bitten.push_back(floor);
            }
        }
        ASSERT_GE(bitten.size(), 3U) << "the hero stands on no floor of the raft";
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        const Vec2 size = Screen::GetSize();
        for (const auto& floor : bitten) {
            for (const float height : {0.35f, 0.5f, 0.65f}) {
                const std::string state = fmt::format("bitten-floor-{}-{}-at-{}", floor->GetPosition().x,
                                                      floor->GetPosition().y, height);
                ASSERT_TRUE(Choose(*floor, Vec2(0.5f, height) * size))
                    << state << ": the floor cannot be chosen";
                _watchesStillButtons = true;
                Check(state);
                _watchesStillButtons = false;
                ExpectRepairPanelRightOver(state);
                driver->TapNode("WinConstruction/Buttons/Accept");
                driver->RunFrames(3);
            }
        }
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// The chosen piece's repair panel stands right over it, or over its buttons where they stand over it,
    /// and the piece is outlined. A tap may have chosen the piece whose mark lies over the one tapped.
    void ExpectRepairPanelRightOver(const std::string& state) const {
        const std::string where = state + "-" + _language + "-" + GetParam().GetName();
        const auto pieces = Scenes::FindComponents<GameConstructionBeh>();
        const auto chosen = std::ranges::find_if(pieces, &GameConstructionBeh::IsSelected);
        ASSERT_NE(chosen, pieces.end()) << where << ": nothing is chosen";
        const std::optional<Rect> box = FindPieceBox((*chosen)->GetGameConstruction().get());
        ASSERT_TRUE(box && Has("WinConstruction/RepairPanel"))
            << where << ": the piece or its repair is gone";
        const Rect buttons = RectAt("WinConstruction/Buttons");
        const float under = buttons.GetMin().y > box->GetCenter().y ? buttons.GetMax().y : box->GetMax().y;
        const float gap = RectAt("WinConstruction/RepairPanel").GetMin().y - std::max(under, box->GetMax().y);
        EXPECT_LE(gap, 0.03f * Screen::GetSize().y)
            << where << ": the repair panel stands " << gap << " px over what it is for";
        const auto outlines = (*chosen)->GetNode().GetComponentsInChildren<OutlineBeh>();
        EXPECT_TRUE(std::ranges::any_of(outlines, &OutlineBeh::IsShown))
            << where << ": the chosen piece is not outlined";
    }

    /// With the view panned so that the hero's middle stands where the hints' middle does, below the middle
    /// of the screen and to either side of it: the hints leave him in sight.
    void ExpectHintsClearOfTheHero(const std::string& name) {
        ASSERT_TRUE(Has("ConstructionTooltip/Background")) << name << ": no hint shows";
        const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
        const Vec2 size = Screen::GetSize();
        for (const float across : {0.4f, 0.5f, 0.6f}) {
            const Rect hints =
                RectTransform::Of(*FindNodesAt("ConstructionTooltip/Background").front()).GetScreenRect();
            const Vec3 middle = hero + axis::UP * 0.8f;
            LookAt(middle);
            const Ray ray = Camera::GetMain()->ScreenPointToRay({across * size.x, hints.GetCenter().y});
            LookAt(middle * 2.0f - ray.GetPoint((middle.y - ray.origin.y) / ray.direction.y));
            driver->Wait(0.5);
            const std::string state = fmt::format("{}-at-{}", name, across);
            const std::string where = state + "-" + _language + "-" + GetParam().GetName();
            Check(state);
            const std::optional<Rect> figure = FindHeroOnScreen(*Camera::GetMain());
            ASSERT_TRUE(figure.has_value()) << where << ": the hero is out of sight";
            for (SceneNode* hint : FindNodesAt("ConstructionTooltip/Background")) {
                const Rect shared = RectTransform::Of(*hint).GetScreenRect().Intersection(*figure);
                EXPECT_TRUE(shared.GetArea() <= 0) << where << ": a hint lies over the hero, "
                                                   << shared.size.x << "x" << shared.size.y << " px of him";
            }
        }
    }

    /// The building store open, and then a bitten floor beyond the hero chosen, with the view panned so that
    /// the hero stands where the store's hint stands above it, and then at the foot of the screen, where the
    /// hints of a chosen piece stand: they leave him in sight.
    void CheckHintsClearOfTheHero() {
        CloseAll();
        const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
        const auto floors = FindFloors();
        const auto beyond = std::ranges::min(floors, {}, [&](const auto& floor) {
            // Beyond him, so that it stays on the screen while he stands at its foot.
            const Vec3 at = floor->GetWorldPosition();
            const float from = glm::distance(at, hero);
            return at.z < hero.z + 1 || !IsBare(*floor) ? std::numeric_limits<float>::max() : from;
        });
        beyond->TakeDamage(1);
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        ExpectHintsClearOfTheHero("store-hint-by-the-hero");
        ASSERT_TRUE(Choose(*beyond, Screen::GetSize() / 2.0f))
            << "the floor beyond the hero cannot be chosen";
        ExpectHintsClearOfTheHero("hints-by-the-hero");
        driver->TapNode("WinConstruction/Buttons/Accept");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    /// On the screen from the bottom left, the box round the top of a floor as the camera sees it.
    static Rect FindFloorTopOnScreen(const GameConstruction& floor) {
        constexpr float HALF = ConstructionModelExtension::CELL_SIZE / 2;
        const Vec3 middle = floor.GetWorldPosition();
        std::optional<Rect> top;
        for (const Vec3 corner :
             {Vec3(-HALF, 0, -HALF), Vec3(HALF, 0, -HALF), Vec3(-HALF, 0, HALF), Vec3(HALF, 0, HALF)}) {
            const Vec2 at(Camera::GetMain()->WorldToScreenPoint(middle + corner));
            top = top ? Rect::FromCorners(glm::min(top->GetMin(), at), glm::max(top->GetMax(), at))
                      : Rect{at, {}};
        }
        return *top;
    }

    /// Every bare floor within three cells of the hero bitten, with the building store open and the view
    /// panned so that the hero stands high, in the middle and low: each floor's hammer, where it stands at
    /// rest and is wholly shown, stands on that floor as the camera sees it, not on the one beyond.
    void CheckEachHammerStandsOnItsFloor() {
        CloseAll();
        const Vec3 hero = InjectHelper::GetPlayerTrm()->GetPosition();
        std::vector<std::shared_ptr<GameConstruction>> bitten;
        for (const auto& floor : FindFloors()) {
            const Vec3 from = glm::abs(floor->GetWorldPosition() - hero);
            constexpr float REACH = 3.5f * ConstructionModelExtension::CELL_SIZE;
            if (std::max(from.x, from.z) < REACH && IsBare(*floor)) {
                floor->TakeDamage(1);
                bitten.push_back(floor);
            }
        }
        ASSERT_GE(bitten.size(), 8U) << "the hero stands among no bare floors";
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        const Vec2 size = Screen::GetSize();
        int judged = 0;
        for (const float height : {0.35f, 0.5f, 0.65f}) {
            LookAt(hero);
            const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(Vec2(0.5f, height) * size));
            LookAt(hero * 2.0f - ray.GetPoint((hero.y - ray.origin.y) / ray.direction.y));
            driver->Wait(0.5);
            for (const auto& floor : bitten) {
                const auto* mark = RaftRenderer::GetConstructionBeh(floor.get())
                                       ->GetNode()
                                       .GetComponentInChildren<RepairNotificator>();
                SceneNode& hammer = mark->button->GetNode();
                float alpha = 1;
                for (const SceneNode* node = &hammer; node; node = node->GetParent()) {
                    const auto* group = node->GetComponent<CanvasGroup>();
                    alpha *= group ? group->alpha : 1;
                }
                const Vec2 drawn = RectTransform::Of(hammer).GetScreenRect().GetCenter();
                const Vec2 rest(Camera::GetMain()->WorldToScreenPoint(mark->notificator->GetPosition()));
                // One that steps off the hero, or gives way to the HUD, is judged elsewhere.
                constexpr float STILL = 2;
                if (!hammer.IsActiveInHierarchy() || alpha < 1 || glm::distance(drawn, rest) > STILL) {
                    continue;
                }
                ++judged;
                EXPECT_TRUE(FindFloorTopOnScreen(*floor).Contains(drawn)) << fmt::format(
                    "hammers-at-{}-{}: the hammer of the floor at {}, {} stands beyond it, at {:.0f}, "
                    "{:.0f}",
                    height, GetParam().GetName(), floor->GetPosition().x, floor->GetPosition().y, drawn.x,
                    size.y - drawn.y);
            }
        }
        EXPECT_GE(judged, 8) << "too few hammers stood still to be judged";
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    [[nodiscard]] const char* GetSave() const override { return "late"; }
};

TEST_P(LateSaveLayoutTest, APieceHeldAtAnEdgeTakesTheViewToEveryCellWithItsWidgetBesideIt) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckPieceHeldAtEachEdge();
    }
}

TEST_P(LateSaveLayoutTest, ADragOnTheDeckPansTheViewAndATapChoosesAFloor) {
    CheckDeckPanned();
}

TEST_P(LateSaveLayoutTest, ABittenFloorsRepairPanelStandsRightOverItAndItIsOutlined) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckBittenFloorsChosen();
    }
}

TEST_P(LateSaveLayoutTest, EachBittenFloorsHammerStandsOnItAsTheCameraSeesIt) {
    CheckEachHammerStandsOnItsFloor();
}

TEST_P(LateSaveLayoutTest, AStationChosenAtEachEdgeKeepsItsButtonsOffTheHints) {
    CloseAll();
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    driver->Tap(PlaceIn("WinConstructionsStore/Stack/Strip/Viewport/Stack/Entries", GRILL_ENTRY));
    driver->Wait(0.3);
    ASSERT_TRUE(Has("RaftGrill1")) << "the store's entry " << GRILL_ENTRY << " is not the grill";
    DragToEachEdge("grill");
}

TEST_P(LateSaveLayoutTest, TheBuildingHintsLeaveTheHeroInSight) {
    CheckHintsClearOfTheHero();
}

/// The late save's HUD holds the Mail button, and its hero meets the boars of Wreck Cove and Last Light, the
/// beast, Shell Beach's crabs and Grey Skerry's colony.
TEST_P(LateSaveLayoutTest, ACreatureFightingTheHeroLiesInTheOpen) {
    for (const char* island : {"IslandWreckCove", "Island3", "IslandShellBeach", "IslandGreySkerry"}) {
        CheckCreaturesFoughtInTheOpen(island);
    }
}

/// The assembled engine's window, whose words say what its coal and its bar are for.
TEST_P(LateSaveLayoutTest, TheAssembledEnginesWindowFitsInBothLanguages) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        OpenWindow(WindowType::SteamEngine,
                   InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>("3316")));
        CheckWarned("engine-assembled");
    }
}

TEST_P(LateSaveLayoutTest, EveryStationLiesInTheOpenAsTheHeroWalksUpToIt) {
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CheckStationsInTheOpenAsTheHeroWalksUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, LateSaveLayoutTest, EVERY_DISPLAY, NameDisplay);

/// Every quest of the game under way at once, as rows of the logbook and as the HUD's cards.
class QuestLayoutTest : public LayoutScenario {
protected:
    static void BeginEveryQuest() {
        auto& active = GameData::GetGameProgress()->GetQuestsInfo().GetActiveQuests();
        for (const models::QuestModel* model : DataEditor::GetQuestModels()) {
            if (!QuestsManager::GetInstance()->IsQuestActive(model)) {
                const auto quest = QuestDataExtension::CreateQuest(model);
                active.Add(quest);
                QuestDataExtension::Initialize(*quest);
            }
        }
    }

    /// The logbook's list from its top to its foot, a few rows at a time.
    void CheckEveryRow() {
        OpenBy("QuestsButton");
        auto& list = *NodeAt("QuestsPage/List/Viewport").GetComponent<ScrollView>();
        constexpr int PAGES = 6;
        for (int page = 0; page <= PAGES; ++page) {
            list.SetNormalizedPosition({0, 1 - static_cast<float>(page) / PAGES});
            driver->RunFrames(2);
            Check("logbook-every-quest-" + std::to_string(page));
        }
    }
};

TEST_P(QuestLayoutTest, EveryQuestsRowAndCardIsSetInTheTypeOfTheOthers) {
    LaunchOnTheDisplay();
    BeginEveryQuest();
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        CloseAll();
        driver->Wait(2); // Until the cards have slid in.
        Check("hud-every-quest");
        CheckEveryRow();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, QuestLayoutTest, EVERY_DISPLAY, NameDisplay);

/// A new game: the pointers of the first tutorial, and the pages of a workbench that can still be upgraded.
class NewGameLayoutTest : public LayoutScenario {
protected:
    static constexpr const char* FLOOR = "184";
    static constexpr const char* WORKBENCH = "1217";

    void CheckInBothLanguages(const std::string& state, Rules rules = &ScreenRules::FindFaults) {
        for (const std::string language : {"en", "es"}) {
            ChangeLanguage(language);
            CheckBy(state, rules);
        }
        ChangeLanguage("en");
    }

    /// The first act, looked at whenever the pointer shows somewhere new.
    void CheckEachPointer() {
        std::vector<Vec2> seen;
        const auto lookAtPointer = [&] {
            const std::optional<Vec2> pointer = TutorialPupil::FindPointer();
            const auto isSeen = [&](Vec2 place) { return pointer && glm::distance(place, *pointer) < 4; };
            if (pointer && std::ranges::none_of(seen, isSeen)) {
                driver->Wait(1); // Until the hand has come in.
                CheckInBothLanguages("pointer" + std::to_string(seen.size()), &ScreenRules::FindLessonFaults);
                seen.push_back(*pointer);
            }
            return TutorialPupil::IsFirstActOver();
        };
        EXPECT_TRUE(TutorialPupil(*driver).PlayUntil(lookAtPointer));
        EXPECT_GE(seen.size(), 5U) << "the first act points at the loot, the bag, the craft and the building";
    }

    /// The lesson's loot afloat, by its id.
    static std::map<std::string, const FloatingLootBeh*> FindLessonLoot() {
        std::map<std::string, const FloatingLootBeh*> found;
        for (const FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
            const auto* id = loot->GetNode().GetComponent<ObjectId>();
            if (loot->IsLessonLoot() && loot->IsActive() && !loot->IsOnHook() && id) {
                found.emplace(id->GetId(), loot);
            }
        }
        return found;
    }

    /// What of the HUD a tap at the place would meet, the lesson's own hand and card aside.
    static const SceneNode* FindHudOver(Vec2 place) {
        const auto* view = Scenes::FindComponent<TutorialView>();
        for (const SceneNode* hit : EventSystem::RaycastAll(place)) {
            if (!view || !hit->IsWithin(view->GetNode())) {
                return hit;
            }
        }
        return nullptr;
    }

    /// Where the lesson's hand beckons at drifting loot, the loot that it does not touch as drawn, once a
    /// piece.
    void ExpectTheHandTouchesItsLoot(const std::string& stance, std::set<std::string>& faulted) const {
        const std::optional<LessonHandWatch::Gap> gap = LessonHandWatch::FindGapToThing();
        if (gap && gap->pixels > gap->most && faulted.insert("the hand at " + gap->thing).second) {
            ADD_FAILURE() << fmt::format("{}, {}: the hand's front lies {:.0f} px from {}, beyond {:.0f} px",
                                         GetParam().GetName(), stance, gap->pixels, gap->thing, gap->most);
        }
    }

    /// Lets the lesson's loot drift, untapped, into the view, out of it and round again, and notes each
    /// piece drawn under the HUD, and each that the hand does not touch, once a piece.
    void WatchTheDrift(const std::string& stance, std::set<std::string>& faulted) {
        constexpr double DRIFT_SECONDS = 16;
        const Camera* camera = Camera::GetMain();
        for (double waited = 0; camera && waited < DRIFT_SECONDS; waited += Driver::FRAME_SECONDS) {
            driver->RunFrames(1);
            ExpectTheHandTouchesItsLoot(stance, faulted);
            const Rect screen{{}, Screen::GetSize()};
            for (const auto& [id, loot] : FindLessonLoot()) {
                const Vec3 drawn = camera->WorldToScreenPoint(loot->GetNode().GetPosition());
                const bool isSeen = drawn.z > 0 && screen.Contains(Vec2(drawn));
                const SceneNode* hud = isSeen ? FindHudOver(Vec2(drawn)) : nullptr;
                if (hud && faulted.insert(id).second) {
                    ADD_FAILURE() << fmt::format("{}, {}: {} drifts under {} at ({:.0f}, {:.0f})",
                                                 GetParam().GetName(), stance, id, hud->GetPath(), drawn.x,
                                                 screen.size.y - drawn.y);
                }
            }
        }
    }

    /// Until each piece of the lesson's loot afloat has drifted out of the view and come round, in the lane
    /// that suits where the hero stands now.
    void WaitUntilTheLootComesRound() {
        std::map<std::string, float> driftedTo;
        for (const auto& [id, loot] : FindLessonLoot()) {
            driftedTo.emplace(id, loot->GetNode().GetPosition().z);
        }
        constexpr double LONGEST_ROUND_SECONDS = 30;
        const auto isRound = [&] {
            const auto afloat = FindLessonLoot();
            return std::ranges::all_of(driftedTo, [&](auto& drifted) {
                const auto piece = afloat.find(drifted.first);
                if (piece == afloat.end()) {
                    return true;
                }
                const float z = piece->second->GetNode().GetPosition().z;
                drifted.second = std::min(drifted.second, z);
                return z > drifted.second + 1;
            });
        };
        EXPECT_TRUE(driver->WaitUntil(isRound, LONGEST_ROUND_SECONDS))
            << "the lesson's loot never came round";
    }

    /// The loot's drift as the pupil stands, and again from the deck's other side once it has come round
    /// there: what drifts by as he crosses keeps the lane that suited where he stood.
    void WatchTheDriftFromEitherSide(std::set<std::string>& faulted) {
        WatchTheDrift("where the lesson left him", faulted);
        SceneNode& hero = *InjectHelper::GetPlayerTrm();
        const Vec3 stood = hero.GetPosition();
        constexpr float ACROSS = 2; // From one column of the young raft's cells to the other.
        hero.SetPosition({stood.x < 1 ? stood.x + ACROSS : stood.x - ACROSS, stood.y, stood.z});
        WaitUntilTheLootComesRound();
        WatchTheDrift("across the deck", faulted);
        hero.SetPosition(stood);
        driver->RunFrames(3);
    }

    void GiveWhatAnUpgradeTakes() {
        GameData::GetGameProgress()->GetPlayerInfo().SetLevel(3);
        for (auto [item, count] : {std::pair{"4", 12}, {"1002", 6}, {"1004", 6}, {"311", 1}}) {
            Give(item, count);
        }
    }

    void PlaceWorkbench() {
        GameRaft& raft = *InjectHelper::GetGameRaft();
        for (int cell = 0; cell < 12; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !raft.GetBasementAtPosition(place)) {
                raft.PlaceConstruction(
                    GameConstruction::Instantiate(*Find<models::ConstructionModel>(FLOOR), place), true);
            }
        }
        raft.PlaceConstruction(
            GameConstruction::Instantiate(*Find<models::ConstructionModel>(WORKBENCH), {1, 2}), true);
        driver->RunFrames(3);
    }

    void OpenWorkbench() {
        OpenWindow(WindowType::Workbench, InjectHelper::GetGameRaft()->GetGameConstruction(
                                              Find<models::ConstructionModel>(WORKBENCH)));
    }

    /// The pale Upgrade button of a workstation with work in hand stands beside the words that say why.
    void ExpectTheUpgradeSaysWhyItWaits(const std::string& state) const {
        EXPECT_TRUE(Shows(BackendLocalization::Get("UPGRADE_WAITS_FOR_WORK")))
            << state << "-" << GetParam().GetName() << ": the pale Upgrade button gives no reason";
    }

    /// The workbench at work, and holding what it made, with its upgrade page each time.
    void CheckWorkbench() {
        PlaceWorkbench();
        GiveWhatAnUpgradeTakes();
        OpenWorkbench();
        driver->TapNode("Column/Craft");
        driver->RunFrames(3);
        CheckInBothLanguages("workbench-working");
        const auto openUpgrade = [this] {
            OpenWorkbench();
            driver->TapNode("OpenUpgrade");
            driver->RunFrames(3);
        };
        openUpgrade();
        ExpectTheUpgradeSaysWhyItWaits("upgrade-working");
        CheckInBothLanguages("upgrade-working");
        ExpectEachButtonAnswers("upgrade-working", openUpgrade);
        OpenWorkbench();
        driver->TapNode("Skip");
        driver->RunFrames(3);
        CheckInBothLanguages("workbench-holding");
        openUpgrade();
        ExpectTheUpgradeSaysWhyItWaits("upgrade-holding");
        CheckInBothLanguages("upgrade-holding");
        ExpectEachButtonAnswers("upgrade-holding", openUpgrade);
    }
};

// A newcomer watches each lesson's loot drift by before he taps it: wherever it is drawn, from the moment it
// floats into the view until it has come round again, no control of the HUD lies over it to take his tap, and
// the lesson's hand beckoning at it touches it where it is drawn.
TEST_P(NewGameLayoutTest, EveryLessonsLootDriftsClearOfTheHudUntilItComesRound) {
    skipsTutorial = false;
    LaunchOnTheDisplay();
    std::set<std::string> watched;
    std::set<std::string> faulted;
    const auto watchNewLoot = [&] {
        ExpectTheHandTouchesItsLoot("pupil", faulted);
        const auto loot = FindLessonLoot();
        if (std::ranges::any_of(loot, [&](const auto& piece) { return !watched.contains(piece.first); })) {
            std::ranges::copy(std::views::keys(loot), std::inserter(watched, watched.end()));
            WatchTheDriftFromEitherSide(faulted);
        }
        return TutorialPupil::IsFirstActOver();
    };
    EXPECT_TRUE(TutorialPupil(*driver).PlayUntil(watchNewLoot));
    EXPECT_GE(watched.size(), 4U)
        << "the first act sets afloat the leaves, the planks and the plastic, and bolts";
}

TEST_P(NewGameLayoutTest, EveryPointerOfTheFirstTutorialLeavesWhatItPointsAtInSight) {
    skipsTutorial = false;
    LaunchOnTheDisplay();
    CheckEachPointer();
}

// The shark's bite mended as the lesson asks: the building store open on the bitten piece, whose hammer
// stands over the deck where the hero waits.
TEST_P(NewGameLayoutTest, TheFirstBiteMendedLeavesTheHeroInSightAndEveryHintClear) {
    skipsTutorial = false;
    LaunchOnTheDisplay();
    const auto isHammerShown = [] {
        return std::ranges::any_of(
            Scenes::FindComponents<RepairNotificator>(),
            [](const RepairNotificator* mark) { return mark->notificator->IsActiveInHierarchy(); });
    };
    ASSERT_TRUE(TutorialPupil(*driver).PlayUntil(isHammerShown)) << "no hammer shows over the bitten piece";
    driver->Wait(1); // Until the view has framed the raft.
    CheckInBothLanguages("first-bite-store");
}

// The view follows the first shark to the raft and looks at it biting, with the hero beside it in sight: no
// picture of the HUD lies over him, nor does the HUD hide him, faded as it is while the lesson speaks, for
// longer than the view takes to sweep past it.
TEST_P(NewGameLayoutTest, TheHeroStaysClearOfTheHudWhileTheViewFollowsTheFirstShark) {
    skipsTutorial = false;
    LaunchOnTheDisplay();
    bool hasLookedAway = false;
    int glancesUnder = 0; // In a row, a quarter of a second each.
    const auto isViewBackOnTheHero = [&] {
        const auto* follow = Scenes::FindComponent<CameraFollowBeh>();
        const SceneNode* target = follow ? follow->GetTarget() : nullptr;
        const bool isAway = target && target != InjectHelper::GetPlayerTrm();
        for (const std::string& fault :
             isAway ? ScreenRules().FindHeroFaults() : std::vector<std::string>{}) {
            ADD_FAILURE() << "looking at " << target->GetName() << ": " << fault;
        }
        constexpr float SLIVER = 0.1f;
        const HudOver over =
            isAway ? LayoutScenario::FindHudOver(FindHeroOnScreen(*Camera::GetMain())) : HudOver{};
        glancesUnder = over.share > SLIVER ? glancesUnder + 1 : 0;
        EXPECT_LE(glancesUnder, 1) << "looking at " << target->GetName() << ", the hero lies "
                                   << RoundToInt(over.share * 100) << "% under the HUD for "
                                   << glancesUnder * 0.25 << " s"
                                   << (over.middle.empty() ? "" : ", his middle under ") << over.middle;
        hasLookedAway = hasLookedAway || isAway;
        return hasLookedAway && !isAway;
    };
    EXPECT_TRUE(TutorialPupil(*driver).PlayUntil(isViewBackOnTheHero))
        << "the view never looked at the shark";
}

TEST_P(NewGameLayoutTest, AWorkbenchsPagesShowWhatCanBeUsedAndWhatCannot) {
    LaunchOnTheDisplay();
    CheckWorkbench();
}

// The question before an upgrade is paid for, asked in each language, lies over the page's price: it names
// the price again, and how long the work lasts.
TEST_P(NewGameLayoutTest, TheUpgradesQuestionNamesItsPrice) {
    LaunchOnTheDisplay();
    PlaceWorkbench();
    GiveWhatAnUpgradeTakes();
    for (const std::string language : {"en", "es"}) {
        ChangeLanguage(language);
        OpenWorkbench();
        driver->TapNode("OpenUpgrade");
        driver->TapNode("Upgrade");
        driver->RunFrames(3);
        const std::optional<UiItem> question =
            FindText(BackendLocalization::Get("ALERT_UPGRADE_START_DESCR"));
        ASSERT_TRUE(question) << language;
        for (const models::Ingredient& part : Find<models::ConstructionModel>(WORKBENCH)->upgrade.price) {
            EXPECT_NE(question->text.find(fmt::format("{} × {}", part.item->name.GetValue(), part.count)),
                      std::string::npos)
                << language << ": " << question->text;
        }
        CheckBy("upgrade-asked", &ScreenRules::FindFaults);
    }
    ChangeLanguage("en");
}

// With the pockets of a new game, every price short: the workbench's upgrade page for a hero below its level,
// where no button pays, the harpoon's and the workbench's again for a hero of its level, and the building
// store, whose short counts stand among enough ones.
TEST_P(NewGameLayoutTest, PagesWithShortPricesLookSo) {
    constexpr const char* HARPOON = "3572";
    LaunchOnTheDisplay();
    PlaceWorkbench();
    OpenWorkbench();
    driver->TapNode("OpenUpgrade");
    driver->RunFrames(3);
    CheckInBothLanguages("upgrade-level-locked");
    GameData::GetGameProgress()->GetPlayerInfo().SetLevel(3);
    GameRaft& raft = *InjectHelper::GetGameRaft();
    raft.PlaceConstruction(GameConstruction::Instantiate(*Find<models::ConstructionModel>(HARPOON), {2, 0}),
                           true);
    driver->RunFrames(3);
    const auto harpoon = raft.GetGameConstruction(Find<models::ConstructionModel>(HARPOON));
    ASSERT_TRUE(harpoon) << "the harpoon was not placed";
    OpenWindow(WindowType::Harpoon, harpoon);
    CheckInBothLanguages("harpoon-short");
    // Paid for while the window stays open, the first upgrade's button comes alive.
    Give("311", 6);
    Give("1001", 2);
    driver->RunFrames(3);
    Check("harpoon-paid");
    OpenWorkbench();
    driver->TapNode("OpenUpgrade");
    driver->RunFrames(3);
    CheckInBothLanguages("upgrade-short");
    CloseAll();
    driver->TapNode("BuildButton");
    driver->RunFrames(3);
    CheckInBothLanguages("build-store-short");
}

// The story's first lessons, told in the letterbox, each card in the picture between the bars.
TEST_P(NewGameLayoutTest, TheStorysLessonsStandBetweenTheLetterboxsBars) {
    skipsTutorial = false;
    LaunchOnTheDisplay();
    const auto& cinema = *Scenes::FindComponent<CutsceneManager>();
    const auto isCardInTheLetterbox = [&cinema] {
        const auto* card = Scenes::FindComponent<TutorialPopup>();
        return card && card->IsActive() && cinema.downCurtain->GetAnchoredPosition().y > 1;
    };
    int cards = 0;
    for (; cards < 3 && driver->WaitUntil(isCardInTheLetterbox, 10); ++cards) {
        driver->Wait(1); // Until the card and the bars stand.
        CheckInBothLanguages("story" + std::to_string(cards));
        const Vec2 card =
            RectTransform::Of(Scenes::FindComponent<TutorialPopup>()->contentTransform->GetNode())
                .GetScreenRect()
                .GetCenter();
        driver->Tap(FlipY(card)); // The text shows whole,
        driver->Wait(0.2);
        driver->Tap(FlipY(card)); // and the next comes.
        driver->Wait(0.5);
    }
    // A screen as wide as a cinema's shows the picture whole, with no bars.
    constexpr float CINEMA_ASPECT = 2.35f;
    if (static_cast<float>(GetParam().width) < CINEMA_ASPECT * static_cast<float>(GetParam().height)) {
        EXPECT_GE(cards, 1) << "no lesson came in the letterbox";
    }
}

// Each page of the craft window of a new game, whose cards count what one craft makes beside their icons.
TEST_P(NewGameLayoutTest, EveryCraftPageKeepsItsCountsClearOfTheIcons) {
    LaunchOnTheDisplay();
    OpenBy("CraftButton");
    for (int tab = 0; tab < NodeAt("Categories").GetChildCount(); ++tab) {
        driver->Tap(PlaceIn("Categories", tab));
        driver->RunFrames(3);
        CheckInBothLanguages("craft" + std::to_string(tab));
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, NewGameLayoutTest, EVERY_DISPLAY, NameDisplay);

} // namespace

} // namespace tide
