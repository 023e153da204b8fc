#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/ErrorsHandler.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/popups/NewBlueprintPopupArgs.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/ui/ScreenRules.h"
#include "support/TutorialPupil.h"

namespace tide {

namespace {

/// The screen's width and height.
struct Display {
    int width;
    int height;

    [[nodiscard]] std::string GetName() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// Every window, popup and HUD state of the late save, in both languages, each with a warning and the banners
/// showing. Set TIDEWRACK_SHOTS to a folder to get a picture of each.
class EveryScreenLayoutTest : public WindowScenario, public testing::WithParamInterface<Display> {
protected:
    static constexpr const char* WARNING = "MSG_NEW_RANDOM_ISLE";

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        Launch({.size = {GetParam().width, GetParam().height}});
        AwaitHeroIn("Raft");
    }

    /// A warning and both banners come, as they do when a window opens or closes.
    static void Announce() {
        ErrorsHandler::LogError(Value(Ref(&NodeAt("Banners"))), WARNING);
        const SceneNode& banners = GUIManager::GetInstance()->GetNode();
        banners.GetComponentInChildren<LevelUpPopup>(Search::IncludeInactive)->Show();
        banners.GetComponentInChildren<QuestCompletedPopup>(Search::IncludeInactive)->Show();
    }

    void Check(const std::string& state) {
        driver->Wait(0.4);
        const std::string name = state + "-" + _language + "-" + GetParam().GetName();
        for (const std::string& fault : ScreenRules().FindFaults()) {
            ADD_FAILURE() << name << ": " << fault;
        }
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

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

    void CheckEachTab(const std::string& state, std::string_view tabs) {
        for (int tab = 0; tab < static_cast<int>(NodeAt(tabs).GetChildCount()); ++tab) {
            Announce();
            driver->Tap(PlaceIn(tabs, tab));
            Check(state + std::to_string(tab));
        }
    }

    void CheckHud() {
        CloseAll();
        Check("hud");
        OpenBy("BagButton");
        Announce();
        CloseAll();
        Check("hud-after-a-window");
    }

    void CheckMenuWindows() {
        for (const std::string button : {"BagButton", "QuestsButton", "RandomIslandButton", "ResearchButton",
                                         "Mail", "Open", "MapButton"}) {
            OpenBy(button);
            Check(button);
        }
        OpenBy("CraftButton");
        CheckEachTab("craft", "Categories");
        OpenBy("ShopButton");
        CheckEachTab("shop", "Categories");
        OpenBy("SettingsButton");
        Check("settings");
    }

    void CheckConstructionWindows() {
        for (const auto& [type, id] : {std::pair{WindowType::Workbench, "1217"},
                                       {WindowType::Workbench, "1212"},
                                       {WindowType::Storage, "1206"},
                                       {WindowType::Harpoon, "3572"},
                                       {WindowType::SteamEngine, "293"}}) {
            OpenWindow(type,
                       InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>(id)));
            Check(std::string("construction") + id);
        }
    }

    void CheckPopups() {
        const std::vector<std::pair<WindowType, Value>> popups{
            {WindowType::SettingsPopup, {}},
            {WindowType::NoEnergy, {}},
            {WindowType::RateUs, {}},
            {WindowType::GoToIslandPopup, {}},
            {WindowType::NewBlueprintPopup, NewBlueprintPopupArgs{Find<models::ResearchModel>("1912"), true}},
            {WindowType::ResearchCompletePopup, Find<models::RecipeModel>("1744")},
        };
        for (const auto& [type, setup] : popups) {
            OpenWindow(type, setup);
            Check("popup" + std::to_string(static_cast<int>(type)));
        }
    }

    static std::optional<Vec2> FindPreview() {
        for (const GameConstructionBeh* construction : Scenes::FindComponents<GameConstructionBeh>()) {
            if (construction->IsNewConstruction()) {
                return FindMiddle(construction->GetNode());
            }
        }
        return std::nullopt;
    }

    /// The preview of a chosen piece, dragged from the middle of the screen to each edge and corner.
    void CheckBuilding() {
        CloseAll();
        Announce();
        driver->TapNode("BuildButton");
        driver->RunFrames(3);
        Check("building");
        driver->TapNode("Entries/ConstructionEntry");
        driver->Wait(0.3);
        Check("piece-chosen");
        const Vec2 size = Screen::GetSize();
        for (const auto& [place, name] : {std::pair{Vec2(0.5f, 0.97f), "bottom"},
                                          {Vec2(0.03f, 0.97f), "bottom-left"},
                                          {Vec2(0.03f, 0.5f), "left"},
                                          {Vec2(0.03f, 0.03f), "top-left"},
                                          {Vec2(0.5f, 0.03f), "top"},
                                          {Vec2(0.97f, 0.03f), "top-right"},
                                          {Vec2(0.97f, 0.5f), "right"},
                                          {Vec2(0.97f, 0.97f), "bottom-right"}}) {
            const std::optional<Vec2> piece = FindPreview();
            ASSERT_TRUE(piece.has_value()) << name;
            driver->Drag(*piece, place * size, 0.3);
            driver->RunFrames(2);
            Announce();
            Check(std::string("piece-at-") + name);
        }
        driver->TapNode("Cancel");
        driver->RunFrames(3);
        driver->TapNode("WinConstructionsStore/Row/Close");
        driver->RunFrames(3);
    }

    void CheckDeathWindow() {
        CloseAll();
        InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
        driver->Wait(3);
        Announce();
        Check("death");
    }

    void CheckEveryScreen() {
        for (const std::string language : {"en", "es"}) {
            _language = language;
            BackendLocalization::ChangeLanguage(language);
            CheckHud();
            CheckMenuWindows();
            CheckConstructionWindows();
            CheckPopups();
            CheckBuilding();
        }
        CheckDeathWindow();
    }

    std::string _language;
};

TEST_P(EveryScreenLayoutTest, NothingIsCoveredCutHiddenTooSmallOrFalselyAlive) {
    CheckEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(Displays, EveryScreenLayoutTest,
                         testing::Values(Display{1280, 720}, Display{1024, 768}, Display{2560, 1080}),
                         [](const auto& info) { return info.param.GetName(); });

} // namespace

} // namespace tide
