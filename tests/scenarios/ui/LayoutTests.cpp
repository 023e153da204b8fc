#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/records/World.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/overlays/ConstructionDescriptionPopup.h"
#include "game/ui/popups/NewBlueprintPopupArgs.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/ui/ScreenRules.h"

#include <tuple>

#include <gmock/gmock.h>

namespace tide {

namespace {

/// The screen's width and height, and the language.
struct Display {
    int width;
    int height;
    std::string language;

    [[nodiscard]] std::string GetName() const {
        return language + std::to_string(width) + "x" + std::to_string(height);
    }
};

/// The late save, whose HUD and windows are the fullest.
class LayoutTest : public WindowScenario, public testing::WithParamInterface<Display> {
protected:
    /// Round buttons may share the corners of their squares, and a cross sits on its frame.
    static constexpr float TOLERATED_OVERLAP = 0.08f;

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        Launch({.size = {GetParam().width, GetParam().height}});
        AwaitHeroIn("Raft");
        BackendLocalization::ChangeLanguage(GetParam().language);
    }

    static Vec2 ScreenSize() { return Vec2(GetParam().width, GetParam().height); }

    /// The texts and buttons of a layer, without its backdrops.
    static std::vector<UiItem> ListItemsOf(const SceneNode& layer) {
        std::vector<UiItem> items = ListUi();
        std::erase_if(items, [&layer](const UiItem& item) {
            const bool isSmall = item.rect.GetArea() < Rect{{}, ScreenSize()}.GetArea() / 4;
            const bool isControl = item.node->GetComponent<Selectable>() != nullptr;
            return !item.node->IsWithin(layer) || !isSmall || (item.text.empty() && !isControl);
        });
        return items;
    }

    static void ExpectOnScreen(const UiItem& item) {
        const Rect rect = item.node->GetComponent<RectTransform>()->GetScreenRect();
        if (!item.node->GetComponentInParent<ScrollView>()) {
            EXPECT_GE(item.rect.GetArea(), rect.GetArea() * 0.99f) << item.node->GetPath() << " is cut off";
        }
    }

    static void ExpectApart(const UiItem& one, const UiItem& other) {
        const auto* control = one.node->GetComponentInParent<Selectable>();
        const auto* otherControl = other.node->GetComponentInParent<Selectable>();
        const bool areNested = (control && other.node->IsWithin(control->GetNode())) ||
                               (otherControl && one.node->IsWithin(otherControl->GetNode()));
        if ((control || otherControl) && !areNested) {
            EXPECT_LE(one.rect.Intersection(other.rect).GetArea(),
                      std::min(one.rect.GetArea(), other.rect.GetArea()) * TOLERATED_OVERLAP)
                << one.node->GetPath() << " overlaps " << other.node->GetPath();
        }
    }

    void Check(const std::string& name, std::string_view layerName = "Windows") {
        SCOPED_TRACE(name);
        Inspect(name + "-" + GetParam().GetName());
        const SceneNode& layer = NodeAt(layerName);
        for (const Text* text : layer.GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsOverflowing()) << text->GetText();
        }
        const std::vector<UiItem> items = ListItemsOf(layer);
        EXPECT_FALSE(items.empty());
        for (auto item = items.begin(); item != items.end(); ++item) {
            ExpectOnScreen(*item);
            std::for_each(items.begin(), item, [&](const UiItem& other) { ExpectApart(*item, other); });
        }
    }

    void CheckEachTab(const std::string& name, std::string_view tabs) {
        for (int tab = 0; tab < static_cast<int>(NodeAt(tabs).GetChildCount()); ++tab) {
            driver->Tap(PlaceIn(tabs, tab));
            Check(name + std::to_string(tab));
        }
    }

    void OpenBy(std::string_view button) {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(3);
        driver->TapNode(button);
        driver->RunFrames(3);
    }

    void CheckHud() {
        Check("hud", "Hud");
        OpenBy("BuildButton");
        Check("building", "Hud");
        driver->TapNode("WinConstructionsStore/Row/Close");
    }

    void CheckMenuWindows() {
        for (const std::string button :
             {"BagButton", "QuestsButton", "RandomIslandButton", "ResearchButton", "Mail", "Open"}) {
            OpenBy(button);
            Check(button);
        }
        OpenBy("MapButton");
        Inspect("chart"); // Its names lie on their islands, and it slides under the cross.
        OpenBy("CraftButton");
        CheckEachTab("craft", "Categories");
        OpenBy("ShopButton");
        CheckEachTab("shop", "Categories");
    }

    void CheckConstructionWindows() {
        for (const auto& [type, id] : {std::pair{WindowType::Workbench, "1217"},
                                       {WindowType::Workbench, "1212"},
                                       {WindowType::Storage, "1206"},
                                       {WindowType::Harpoon, "3572"},
                                       {WindowType::SteamEngine, "293"}}) {
            Open(type, InjectHelper::GetGameRaft()->GetGameConstruction(Find<models::ConstructionModel>(id)));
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
            Open(type, setup);
            Check("popup" + std::to_string(static_cast<int>(type)), "Popups");
        }
    }

    void CheckDeathWindow() {
        GUIManager::GetInstance()->CloseAll(true);
        InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Health);
        driver->Wait(3);
        Check("death");
    }
};

TEST_P(LayoutTest, NothingOverflowsOverlapsOrLeavesTheScreen) {
    CheckHud();
    CheckMenuWindows();
    CheckConstructionWindows();
    CheckPopups();
    CheckDeathWindow();
}

INSTANTIATE_TEST_SUITE_P(Displays, LayoutTest,
                         testing::Values(Display{1280, 720, "en"}, Display{1280, 720, "es"},
                                         Display{960, 720, "es"}, Display{1680, 720, "en"},
                                         Display{1024, 768, "en"}, Display{2560, 1080, "es"}),
                         [](const auto& info) { return info.param.GetName(); });

/// A remark of the hero's, on the raft of the late save.
class SpeechLayoutTest : public WindowScenario {
protected:
    static constexpr int HEIGHT = 720;

    void SetUp() override { WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save")); }

    void Say(int width) {
        Launch({.size = {width, HEIGHT}});
        AwaitHeroIn("Raft");
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/IDLE_2");
        driver->Wait(0.3);
    }

    static Rect RectAt(std::string_view path) { return RectTransform::Of(NodeAt(path)).GetScreenRect(); }
    static Rect Bubble() { return RectAt("DialogueBubble/Bubble"); }
    static Rect HeroDrawn() { return FindHeroOnScreen(*Camera::GetMain()).value_or(Rect{}); }
    /// How tall the hero is drawn, as a share of the height of the HUD's own shape fitted to the screen: the
    /// whole height on a screen as wide as that or wider, less on a narrower one, which sees more above and
    /// below.
    static float HeroShare() {
        const Vec2 screen = Screen::GetSize();
        const Vec2 shape = Canvas::REFERENCE_SIZE;
        return HeroDrawn().size.y / std::min(screen.y, screen.x * shape.y / shape.x);
    }
};

TEST_F(SpeechLayoutTest, ABubbleStaysOverTheHeroOnAnyScreenAndGivesWayToWarningsAndBanners) {
    models::QuestModel quest;
    quest.iconName = "plank_icon";
    const auto claimed = records::QuestData::Instantiate();
    claimed->SetQuestModel(&quest);
    Say(1280);
    const float wideShare = HeroShare();
    for (const int width : {960, 1680}) {
        SCOPED_TRACE(width);
        Say(width);
        EXPECT_NEAR(HeroShare(), wideShare, 0.002f) << "the world keeps its share of the HUD's shape";
        EXPECT_GE(Bubble().GetMin().y, HeroDrawn().GetMax().y) << "the bubble stands over his head";
        const Rect before = Bubble();
        ErrorsHandler::LogError(Value(Ref(&NodeAt("Hud"))), "MSG_DROP_RECYCLING_ITEM");
        driver->RunFrames(2);
        EXPECT_FALSE(Bubble().Overlaps(RectAt("Banners/Warning")));
        GlobalEvents::Quests().QuestWasClaimed.Invoke(claimed, true);
        driver->Wait(AnimatedPopup::ShowTime);
        EXPECT_FALSE(Bubble().Overlaps(
            RectTransform::Of(Scenes::FindComponent<QuestCompletedPopup>()->GetNode()).GetScreenRect()));
        driver->Wait(AnimatedPopup::StayTime + AnimatedPopup::HideTime + 0.2);
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/IDLE_2");
        driver->Wait(0.3);
        // Where it rests on his figure, it rises and falls with his breath by a fraction of a pixel.
        EXPECT_LT(glm::distance(Bubble().position, before.position), 1)
            << "back over the head once they have gone";
    }
}

TEST_F(SpeechLayoutTest, ABubbleOverAWindowGoesBackOverTheHeadAsTheWindowClosesUnderIt) {
    Say(1280);
    const Rect overHead = Bubble();
    // The research window pushes it aside, the settings down. A window is closed as the one on top; a popup
    // by its type, since the bubble is a popup too.
    for (const auto& [type, closed] : {std::pair{WindowType::Research, WindowType::None},
                                       {WindowType::SettingsPopup, WindowType::SettingsPopup}}) {
        SCOPED_TRACE(static_cast<int>(type));
        Open(type);
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/IDLE_2");
        driver->Wait(0.3);
        ASSERT_NE(Bubble(), overHead)
            << "the window hides the hero, and the bubble gives way to what it shows";
        GUIManager::CloseWindow(closed);
        driver->RunFrames(2);
        ASSERT_EQ(ListOpenWindows(), std::vector<std::string>{"DialogueBubble"});
        EXPECT_EQ(Bubble(), overHead) << "the same remark, with nothing under it now";
    }
}

/// A chest's chart finishes a quest and charts a new sea at once: the quest's banner and the sea's popup come
/// together, and the banner stuck out from under the popup's frame.
TEST_F(SpeechLayoutTest, ABannerWaitsUnseenWhileAPopupIsOpenAndShowsOnceItCloses) {
    Launch({.size = {1280, HEIGHT}});
    AwaitHeroIn("Raft");
    models::QuestModel quest;
    quest.iconName = "plank_icon";
    const auto claimed = records::QuestData::Instantiate();
    claimed->SetQuestModel(&quest);
    GlobalEvents::Quests().QuestWasClaimed.Invoke(claimed, true);
    GlobalEvents::Islands().NewLocationAdded.Invoke(records::LocationInfo::Instantiate());
    driver->Wait(AnimatedPopup::ShowTime + 0.1);
    ASSERT_EQ(ListOpenWindows(), std::vector<std::string>{"GoToIslandPopup"});
    for (const std::string& fault : ScreenRules().FindFaults()) {
        EXPECT_EQ(fault.find("banner"), std::string::npos) << fault;
    }
    GUIManager::CloseWindow();
    driver->Wait(0.2);
    const auto isShown = [](const UiItem& item) {
        return item.text == BackendLocalization::Get("BANNER_QUEST_DONE");
    };
    EXPECT_TRUE(std::ranges::any_of(ListShown(), isShown)) << "the banner shows for the rest of its time";
}

/// A button that a banner hides by a corner is hidden, though the corner is a sliver of the banner's width,
/// and one that lies over a banner's corner reads as its plate: the layout's rules find both.
TEST_F(SpeechLayoutTest, TheRulesFindABannerOverOrUnderTheCornerOfAButton) {
    Launch({.size = {1280, HEIGHT}});
    AwaitHeroIn("Raft");
    ASSERT_THAT(ScreenRules().FindFaults(), testing::IsEmpty());
    ErrorsHandler::LogError(Value(Ref(&NodeAt("Banners"))), "MSG_NEW_RANDOM_ISLE");
    driver->RunFrames(2);
    const Rect banner = RectTransform::Of(NodeAt("Banners/Warning")).GetWorldRect();
    for (const bool isAbove : {false, true}) {
        SCOPED_TRACE(isAbove ? "above" : "below");
        // As large as a finger needs, its middle a quarter of its width inside the banner's corner.
        constexpr float SIZE = ScreenRules::LEAST_TOUCH_SIZE;
        SceneNode& canvas = NodeAt("MainCanvas");
        SceneNode& button = canvas.AddChild("Hammer");
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        RectTransform::Of(button).SetSize(Vec2(SIZE));
        button.SetPosition(Vec3(banner.GetMax() - Vec2(SIZE / 4) * button.GetWorldScale().x, 0));
        if (!isAbove) {
            button.SetSiblingIndex(0);
        }
        EXPECT_THAT(ScreenRules().FindFaults(), testing::Contains(testing::HasSubstr("over the button")));
        button.Destroy();
        driver->RunFrames(1);
    }
}

/// A picture laid over a third of a button, its middle left clear, hides the button as a whole one does; one
/// of the HUD's over the hero hides him: the layout's rules find both.
TEST_F(SpeechLayoutTest, TheRulesFindAPictureOverPartOfAButtonAndTheHudOverTheHero) {
    Launch({.size = {1280, HEIGHT}});
    AwaitHeroIn("Raft");
    ASSERT_THAT(ScreenRules().FindFaults(), testing::IsEmpty());
    const Rect bag = RectTransform::Of(NodeAt("BottomBar/BagButton")).GetWorldRect();
    const Vec3 feet = Camera::GetMain()->WorldToScreenPoint(Hero().GetPosition());
    const Vec2 hero = (Vec2(feet) - Screen::GetSize() / 2.0f) / Canvas::GetScaleFactor();
    const std::vector<std::tuple<std::string, std::string, Rect>> patches{
        {"MainCanvas", "% under", {bag.position, {bag.size.x / 3, bag.size.y}}},
        {"MainCanvas/Hud", "over the hero", {hero, Vec2(40)}},
    };
    for (const auto& [parent, fault, place] : patches) {
        SCOPED_TRACE(fault);
        SceneNode& patch = NodeAt(parent).AddChild("Patch");
        patch.AddComponent<Image>();
        RectTransform::Of(patch).SetSize(place.size / patch.GetWorldScale().x);
        patch.SetPosition(Vec3(place.GetCenter(), 0));
        EXPECT_THAT(ScreenRules().FindFaults(), testing::Contains(testing::HasSubstr(fault)));
        patch.Destroy();
        driver->RunFrames(1);
    }
}

TEST_F(SpeechLayoutTest, AWarningOverAWindowOrAPopupLeavesItsTitleClear) {
    Launch({.size = {1280, HEIGHT}});
    AwaitHeroIn("Raft");
    for (const WindowType type : {WindowType::Shop, WindowType::Workbench, WindowType::SettingsPopup}) {
        SCOPED_TRACE(static_cast<int>(type));
        Open(type, type == WindowType::Workbench ? Value(Build("1212")) : Value());
        ErrorsHandler::LogError(Value(Ref(&NodeAt("Banners"))), "MSG_DROP_RECYCLING_ITEM");
        driver->RunFrames(2);
        for (SceneNode* ribbon : FindNodesAt("Heading/Ribbon")) {
            EXPECT_FALSE(RectAt("Banners/Warning").Overlaps(RectTransform::Of(*ribbon).GetScreenRect()))
                << ribbon->GetPath();
        }
    }
}

/// A new floor chosen in the building store on the small raft of the middle save, in Spanish at 4:3, and
/// dragged onto the raft.
class BuildingWidgetLayoutTest : public WindowScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        Launch({.size = {1024, 768}});
        AwaitHeroIn("Raft");
        BackendLocalization::ChangeLanguage("es");
        driver->Wait(2);
        driver->TapNode("BuildButton");
        driver->Wait(1);
        driver->TapNode("Entries/ConstructionEntry");
        driver->Wait(1);
        // The first drag brings the piece to where the finger starts, on the raft.
        driver->Drag({190, 400}, {512, 737}, 0.3);
        driver->Wait(1);
    }

    /// Where a finger finds the new piece, from the top left.
    static Vec2 FindNewPiece() {
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (piece->IsNewConstruction()) {
                return FindMiddle(piece->GetNode()).value_or(Screen::GetSize() / 2.0f);
            }
        }
        ADD_FAILURE() << "no new piece";
        return Screen::GetSize() / 2.0f;
    }
};

TEST_F(BuildingWidgetLayoutTest, ThePiecesDescriptionLeavesTheWidgetsButtonsInSight) {
    // By way of the middle to each point of the top right quarter, where the piece's description stands: held
    // by the raft's edge below the panel, the piece has its buttons lifted over it, up toward the panel.
    const Vec2 size = Screen::GetSize();
    constexpr int STEPS = 4;
    for (int row = 0; row <= STEPS; ++row) {
        for (int column = 0; column <= STEPS; ++column) {
            const Vec2 share = Vec2(0.5f, 0.05f) + Vec2(0.47f, 0.4f) * Vec2(column, row) / float(STEPS);
            driver->Drag(FindNewPiece(), size / 2.0f, 0.3);
            driver->RunFrames(2);
            driver->Drag(size / 2.0f, share * size, 0.3);
            driver->RunFrames(3);
            for (const std::string& fault : ScreenRules().FindFaults()) {
                EXPECT_EQ(fault.find("building widget"), std::string::npos)
                    << "at " << share.x << "," << share.y << ": " << fault;
            }
        }
    }
}

} // namespace

} // namespace tide
