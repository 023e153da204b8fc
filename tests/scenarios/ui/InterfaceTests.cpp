/*
 * Plays the game through a driver and checks what reaches the interface: the consent panel,
 * settings, advertisements, popups, banners, the target bar and tooltips. The tests launch the
 * game first, since the driver they steer with comes from that, and those that need the running
 * game then wait for the splash screen to go. They act by tapping texts, nodes or points, or by
 * invoking the game's global events directly, and read the outcome from the listed interface items
 * or from game state. Time passes only as the driver waits, so the lengths and order of the waits
 * are part of what is tested.
 */
#include "content/screens/Gui.h"
#include "content/screens/popups/PopupConfigs.h"
#include "drive/driver/Survey.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/fx/audio/AudioSettings.h"
#include "game/player/interaction/NamedObject.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/startup/WinSplash.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/Tooltips.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/ItemInfo.h"
#include "platform/Links.h"
#include "platform/ads/AdClient.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace tide {
namespace {

using testing::ElementsAre;

// The maximum of 1000 differs from both hit point values used, 777 and 333, so either number found
// on the screen must be the current one. The field is public so that a test can change it while
// the target bar is showing.
class Boulder final : public Component, public IObjectWithName, public IObjectWithHP {
public:
    [[nodiscard]] std::string GetObjectName() const override { return "Boulder"; }
    [[nodiscard]] bool HasName() const override { return true; }
    [[nodiscard]] int GetMaxHP() const override { return 1000; }
    [[nodiscard]] int GetCurrentHP() const override { return hitPoints; }
    [[nodiscard]] bool IsEnemy() const override { return false; }

    int hitPoints = 777;
};

class InterfaceTest : public ScenarioTest {
protected:
    // A failed wait in AwaitDeck is recorded as a failure but ends only AwaitDeck, so this still
    // returns the driver and the test goes on.
    Driver& Play() {
        Launch();
        AwaitDeck();
        return *driver;
    }

    /// Launches a first game up to its consent panel and finds its links as a finger finds them.
    std::map<std::string, Vec2> LaunchToTheConsentLinks() {
        // Set before Launch, so that the game starts without consent and stops at the panel.
        hasConsented = false;
        Driver& game = Launch();
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the map.
        EXPECT_TRUE(game.WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        game.Wait(1);
        return FindConsentLinks();
    }

    /// For each link of the consent panel's text as it shows now, the middle of the first stretch of its
    /// words.
    static std::map<std::string, Vec2> FindConsentLinks() {
        std::map<std::string, Vec2> links;
        // The panel's text is recognised by these words. When they are not in sight the map stays
        // empty, so callers check its size or emptiness before they use a point from it.
        const std::optional<UiItem> notice = FindText("Privacy Policy");
        if (!notice) {
            return links;
        }
        const Text& text = *notice->node->GetComponent<Text>();
        const Rect box = notice->rect;
        // Probes the text box in steps of 4, row by row from the box's origin and along each row,
        // so the first hit on a link lies near the start of its first line.
        for (float y = box.position.y; y < box.position.y + box.size.y; y += 4) {
            for (float x = box.position.x; x < box.position.x + box.size.x; x += 4) {
                // The box and the text count height from opposite edges, so each probe is flipped
                // before the text is asked. The point stored below stays unflipped, as Tap takes
                // it.
                if (const std::string link = text.FindLinkAt(FlipY({x, y})); !link.empty()) {
                    // try_emplace keeps the first hit and ignores later ones of the same link. The
                    // point is moved inwards from the edge of the words: a first hit at (100, 40)
                    // is stored as (108, 44).
                    links.try_emplace(link, Vec2{x + 8, y + 4});
                }
            }
        }
        return links;
    }

    // Both conditions are needed: the GUI manager must exist and the splash screen must be gone.
    // While the consent panel waits for an answer, this wait cannot succeed.
    void AwaitDeck() {
        ASSERT_TRUE(driver->WaitUntil(
            [] { return GUIManager::GetInstance() && !Scenes::FindComponent<WinSplash>(); }));
    }

    // Looks for the text as a case-sensitive part of any listed item. The 0.4 seconds come first,
    // so that something just triggered can appear or vanish; tests that time banners or
    // advertisements must count them in.
    bool Shows(std::string_view text) {
        driver->Wait(0.4);
        // With the variable set, each check also saves a picture named after the first 8
        // characters, so "Quest complete" becomes "Quest co.png". Texts that begin alike share one
        // name.
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (std::string(text.substr(0, 8)) + ".png"));
        }
        return std::ranges::any_of(
            ListUi(), [text](const UiItem& item) { return item.text.find(text) != item.text.npos; });
    }
};

TEST_F(InterfaceTest, OnlyTheFirstStartAsksForConsent) {
    hasConsented = false;
    Driver& game = Launch();
    ASSERT_TRUE(game.WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
    game.Wait(1);
    // The hero already exists at this point, so it is the unanswered consent that keeps the splash
    // screen up.
    ASSERT_TRUE(Scenes::FindComponent<WinSplash>());
    game.TapText("Accept");
    AwaitDeck();

    // Nothing is tapped after the restart: if consent were asked again, the splash screen would
    // stay and AwaitDeck would fail.
    game.Restart();
    AwaitDeck();
}

/// Each link of the consent panel opens its own page at a tap on its words.
TEST_F(InterfaceTest, ATapOnEachLinkOfTheConsentOpensItsPage) {
    const std::map<std::string, Vec2> links = LaunchToTheConsentLinks();
    std::vector<std::string> opened;
    Links::OnOpen().Add({this, [&](const std::string& address) { opened.push_back(address); }});
    ASSERT_EQ(links.size(), 2u);
    for (const auto& [link, point] : links) {
        driver->Tap(point);
        driver->Wait(0.5);
    }
    // The map hands out the links sorted by key, not in their order on the panel, so the addresses
    // are compared in any order. The match is still exact in number: a page opened twice would
    // fail.
    EXPECT_THAT(opened, testing::UnorderedElementsAre(testing::EndsWith("/pages/terms.html"),
                                                      testing::EndsWith("/pages/privacy.html")));
    EXPECT_FALSE(FindText("no web browser")) << "a page that opened is no failure";
    EXPECT_TRUE(Scenes::FindComponent<WinSplash>()) << "a tap on a link is no consent";
}

/// Where no browser takes the page, the panel says so, in the player's language, rather than nothing.
TEST_F(InterfaceTest, ALinkWhosePageCannotBeShownSaysSoOnTheConsent) {
    const std::map<std::string, Vec2> links = LaunchToTheConsentLinks();
    // The handler answers the request to open a page by reporting failure at once, which brings up
    // the message without depending on the machine's browser.
    Links::OnOpen().Add({this, [](const std::string&) { Links::ReportUnopened(); }});
    ASSERT_FALSE(links.empty());
    EXPECT_FALSE(FindText("no web browser")) << "said before any tap";
    // Taken before the tap, so that the button's position can be compared once the message has
    // appeared.
    const std::optional<UiItem> accept = FindText("Accept");
    ASSERT_TRUE(accept);
    driver->Tap(links.begin()->second);
    driver->Wait(0.5);
    EXPECT_TRUE(FindText("no web browser")) << "a link that opened nothing, with nothing said";
    // What was under the finger stays there: the same link and the same button.
    EXPECT_EQ(FindConsentLinks(), links);
    EXPECT_EQ(FindText("Accept")->rect.position, accept->rect.position);
    // The language changes while the message is showing and without another tap, so the text
    // already on the panel has to be translated in place.
    BackendLocalization::ChangeLanguage("es");
    driver->Wait(0.1);
    EXPECT_TRUE(FindText("ningún navegador"));
    BackendLocalization::ChangeLanguage("en");
    EXPECT_TRUE(Scenes::FindComponent<WinSplash>()) << "a failed link is no consent";
}

TEST_F(InterfaceTest, AnUnreadableSaveIsNamedOnTheSplashScreen) {
    WriteSave("{ broken");
    // The backup is broken as well, so neither copy of the progress can be read.
    std::ofstream(GetSaveFile().string() + ".bak") << "{ broken";
    // Launch is used instead of Play, because the check is made on the splash screen and not on
    // the deck.
    Launch();
    EXPECT_TRUE(Shows("Profile.save"));
    ExpectError("Profile.save");
    ExpectError("Couldn't load progress");
}

TEST_F(InterfaceTest, ADamagedEssentialDictionaryIsNamedBeforeTheSaveIsTouched) {
    const TemporaryFolder assets;
    // The dictionary is broken in a copy, which leaves the project's own assets intact for the
    // other tests.
    std::filesystem::copy(GetProjectAssets(), assets.GetPath(), std::filesystem::copy_options::recursive);
    std::ofstream(assets.GetPath() / "dictionaries/HeroConfig.json") << "{ broken";
    Launch({.assetsFolder = assets.GetPath()});
    EXPECT_TRUE(Shows("HeroConfig.json"));
    ExpectError("HeroConfig.json");
    // The driver is destroyed before the check, so a save written while the game shuts down would
    // be caught too.
    driver.reset();
    EXPECT_FALSE(std::filesystem::exists(GetSaveFile()));
}

TEST_F(InterfaceTest, SettingsChangeAtOnceAndSurviveARestart) {
    Driver& game = Play();
    game.TapNode("SettingsButton");
    game.TapNode("Sound/Tabs/Off");
    game.TapText("High");
    game.TapText("English");
    game.TapText("Español");
    // The Spanish title proves that the language changed without a restart.
    EXPECT_TRUE(Shows("Ajustes"));
    EXPECT_EQ(Quality::GetLevel(), Quality::Level::High);

    game.Restart();
    AwaitDeck();
    EXPECT_EQ(Quality::GetLevel(), Quality::Level::High);
    // Only sound was turned off. Music still being on shows that the two switches are stored
    // separately.
    EXPECT_FALSE(SoundManager::IsEnabled());
    EXPECT_TRUE(MusicManager::IsEnabled());
    game.TapNode("SettingsButton");
    EXPECT_TRUE(Shows("Español"));
    game.TapNode("SettingsPopup/Frame/Close");
    EXPECT_THAT(ListOpenWindows(), ElementsAre());
}

TEST_F(InterfaceTest, OnlyAnAdvertisementWatchedToTheEndIsRewarded) {
    Driver& game = Play();
    // One counter serves all the advertisements shown here, so the second check expects 1 in
    // total: nothing from the closed one, one from the one watched.
    int rewards = 0;
    const Callback<> reward{this, [&] { ++rewards; }};
    RewardedAdsManager::ShowRewardedAd(reward);
    EXPECT_TRUE(Shows("Advertisement"));
    game.TapNode("AdCard/Close");
    // As long as the full viewing below takes, so a reward that arrived late for the closed
    // advertisement would be counted here.
    game.Wait(3.2);
    EXPECT_EQ(rewards, 0);

    RewardedAdsManager::ShowRewardedAd(reward);
    game.Wait(3.2);
    EXPECT_EQ(rewards, 1);

    AdClient::SetFailToLoad(true);
    RewardedAdsManager::ShowRewardedAd(reward);
    EXPECT_TRUE(Shows("No video"));
}

TEST_F(InterfaceTest, AConfirmationRunsOnceHoweverOftenItsPopupIsShown) {
    Driver& game = Play();
    int confirmations = 0;
    PopupsManager::ShowPopupWithAction(*Assets::Get<PopupConfig>(popup_config::DISCARD),
                                       {this, [&] { ++confirmations; }});
    // Opening settings over the confirmation and closing it again makes the popup show a second
    // time. If each showing added the action anew, the tap would count 2 instead of 1.
    GUIManager::OpenWindow(WindowType::SettingsPopup);
    GUIManager::CloseWindow();
    ASSERT_TRUE(Shows("Discard"));
    game.TapText("Discard");
    EXPECT_EQ(confirmations, 1);
    EXPECT_THAT(ListOpenWindows(), ElementsAre());
}

TEST_F(InterfaceTest, AnItemsPopupSaysWhichWorkstationTheRaftLacks) {
    Driver& game = Play();
    const auto* grilledFish = DataEditor::GetModelByBexelId<models::ItemModel>("1030");
    PopupsManager::ShowItemInfoPopup(std::make_shared<ItemInfo>(grilledFish, 1));
    EXPECT_TRUE(Shows("Grilled Fish"));
    // The popup's button leads to the workstation that makes the item. A new game's raft does not
    // have it, so the answer is that it must be built first.
    game.TapNode("PopupWnd/Frame/Row/ButtonView");
    EXPECT_TRUE(Shows("first build"));
}

TEST_F(InterfaceTest, ProgressIsAnnounced) {
    Driver& game = Play();
    const models::ResearchModel* research = DataEditor::GetResearchModels().front();
    // The events are invoked directly, so the popups are tested without playing through research.
    // Each popup is closed by its own button before the next event, and the final check finds no
    // window left open.
    GlobalEvents::Inventory().BlueprintAcquired.Invoke(research, true);
    EXPECT_TRUE(Shows("New blueprint"));
    game.TapText("Research unlocked");
    GlobalEvents::Production().NewRecipeReceived.Invoke(research->recipe.Get());
    EXPECT_TRUE(Shows("You can now"));
    game.TapText("Great!");
    EXPECT_THAT(ListOpenWindows(), ElementsAre());
}

TEST_F(InterfaceTest, BannersComeAndGoByThemselves) {
    Driver& game = Play();
    // Declared before the quest, which is given its address, so the model is destroyed after the
    // local quest pointer.
    models::QuestModel model;
    model.iconName = "plank_icon";
    const auto quest = records::QuestData::Instantiate();
    quest->SetQuestModel(&model);
    // The same event with false must show no banner. This comes first, while no earlier banner
    // could be mistaken for it.
    GlobalEvents::Quests().QuestWasClaimed.Invoke(quest, false);
    EXPECT_FALSE(Shows("Quest complete"));

    GlobalEvents::Quests().QuestWasClaimed.Invoke(quest, true);
    // Sent right after the claimed quest, so two banners are due at once and have to take turns.
    // Counting the waits inside Shows, the quest is seen at 0.4 seconds, the level at 3.8, and by
    // 5.2 both are gone.
    GlobalEvents::Player().PlayerLevelUp.Invoke(GameData::GetGameProgress()->GetPlayerInfo().Share());
    EXPECT_TRUE(Shows("Quest complete"));
    game.Wait(3);
    EXPECT_TRUE(Shows("Level up"));
    game.Wait(1);
    EXPECT_FALSE(Shows("up!"));
}

TEST_F(InterfaceTest, ASpeedUpShortensTheWaitForAnAdvertisementAndOffersTheShopWithoutGold) {
    Driver& game = Play();
    constexpr ServerSeconds DAY = 24 * 60 * 60;
    // Kept as a fixed moment a day ahead, both to compare with after the advertisement and to set
    // the slot back before each payment.
    const ServerSeconds due = Backend::GetServerTime() + DAY;
    const auto slot = records::WorkstationSlot::Instantiate();
    slot->SetRecipe(DataEditor::GetRecipeModels().front());
    slot->SetCompleteTime(due);
    const PopupConfigArgs offer{.config = Assets::Get<PopupConfig>(popup_config::SPEED_UP),
                                .data =
                                    SpeedUpButtonHandlerData{slot, InjectHelper::GetProductionController()}};

    GUIManager::OpenWindow(WindowType::DefaultPopup, offer);
    EXPECT_TRUE(Shows("In a hurry"));
    game.TapNode("PopupWnd/Frame/Row/ButtonView");
    game.Wait(3.2);
    // Compares with the old time only, so the test does not depend on how much an advertisement
    // takes off.
    EXPECT_LT(slot->GetCompleteTime(), due);
    EXPECT_THAT(ListOpenWindows(), ElementsAre());

    // Resets the slot first, because the price is asked for the wait that remains and the button
    // is found by that price as its text. Both calls therefore meet the same full day and the same
    // price.
    const auto payGold = [&] {
        slot->SetCompleteTime(due);
        GUIManager::OpenWindow(WindowType::DefaultPopup, offer);
        game.TapText(
            std::to_string(InjectHelper::GetProductionController()->GetSkipForGoldPrice(*slot).count));
    };
    payGold();
    EXPECT_LE(slot->GetCompleteTime(), Backend::GetServerTime());
    payGold(); // A new hero's purse pays for one skip only.
    EXPECT_TRUE(Shows("Not enough gold"));
}

TEST_F(InterfaceTest, TheTargetBarFollowsWhatTheHeroTouchesUntilItIsGone) {
    Play();
    auto& boulder = SceneNode::Create("Boulder").AddComponent<Boulder>();
    // The boulder is passed as both sides of the contact, so the bar gets it whichever side it
    // looks at.
    GlobalEvents::Collisions().InvokeIntersectionDetected(boulder.GetNode(), boulder.GetNode(), true);
    EXPECT_TRUE(Shows("777"));
    // No event follows this change, so the bar has to read the hit points again by itself.
    boulder.hitPoints = 333;
    EXPECT_TRUE(Shows("333"));
    boulder.GetNode().Destroy();
    // No end of contact is announced either: the bar must notice that its target was destroyed.
    EXPECT_FALSE(Shows("Boulder"));
}

TEST_F(InterfaceTest, ATooltipStaysOnTheScreenUntilTheWorldIsTouched) {
    Driver& game = Play();
    // Pinned to the right edge, where a bubble centred on the icon could run off the screen. The
    // tooltip is given a localization key, and the checks look for the words it is shown as.
    kit::Icon("ui_info", 96)
        .Named("Hint")
        .Touchable()
        .Pin(anchor::RIGHT)
        .With<CustomTooltip>([](CustomTooltip& tooltip) { tooltip.text = "POPUP_NO_GOLD_DESC"; })
        .BuildUnder(GUIManager::GetMainCanvas().GetNode());
    game.TapNode("Hint");
    ASSERT_TRUE(Shows("Your purse"));
    const Rect bubble = RectTransform::Of(*FindNodesAt("TooltipPopup/Background").at(0)).GetScreenRect();
    EXPECT_LT(bubble.GetMax().x, Screen::GetSize().x);

    // Two fifths across and down, well away from the icon at the right edge; on a 1024 by 768
    // screen that would be (409.6, 307.2).
    game.Tap(Screen::GetSize() * 0.4f);
    EXPECT_FALSE(Shows("is too light"));
}

// The level's badge lies in the corner where the bubble is pushed down by the top edge, and a hint at the
// right edge leaves no room beside it: neither bubble covers what it explains.
TEST_F(InterfaceTest, ATooltipLeavesWhatItExplainsInSight) {
    Driver& game = Play();
    kit::Icon("ui_info", 96)
        .Named("Hint")
        .Touchable()
        .Pin(anchor::TOP_RIGHT, {20, 300})
        .With<CustomTooltip>([](CustomTooltip& tooltip) { tooltip.text = "POPUP_NO_GOLD_DESC"; })
        .BuildUnder(GUIManager::GetMainCanvas().GetNode());
    for (const std::string_view explained : {"ExpHUD", "Hint"}) {
        game.TapNode(explained);
        // Gives the bubble frames in which to be laid out before its rectangle is read.
        game.RunFrames(2);
        const Rect bubble = RectTransform::Of(*FindNodesAt("TooltipPopup/Background").at(0)).GetScreenRect();
        const Rect thing = RectTransform::Of(*FindNodesAt(explained).at(0)).GetScreenRect();
        EXPECT_FALSE(bubble.Overlaps(thing)) << explained;
        // Without this, a bubble pushed off the screen would pass the overlap check.
        EXPECT_TRUE(Rect({}, Screen::GetSize()).Encloses(bubble)) << explained;
    }
}

// The hunger counter shows up under the vitals once hunger grows, with the level's badge and the bars above
// it and the quest card below: its bubble hides none of them, tells the hunger as it grows, and goes with it.
TEST_F(InterfaceTest, ATooltipTellsWhatItExplainsAsItChangesHidesNoReadoutAndGoesWithIt) {
    Driver& game = Play();
    StatusController& statuses = *InjectHelper::GetStatusController();
    statuses.SetStatusValue(HeroStatType::Food, 0);
    statuses.SetStatusValue(HeroStatType::Hunger, 44);
    game.Wait(0.5);
    const std::vector<StatusView*> views = Scenes::FindComponents<StatusView>();
    const auto hunger = std::ranges::find_if(
        views, [](const StatusView* view) { return view->statType == HeroStatType::Hunger; });
    // Stops the test before the end iterator could be dereferenced below.
    ASSERT_NE(hunger, views.end());
    game.Tap(FindMiddle((*hunger)->GetNode()).value());
    ASSERT_TRUE(Shows("Hunger 44"));
    const Rect bubble = RectTransform::Of(*FindNodesAt("TooltipPopup/Background").at(0)).GetScreenRect();
    for (const std::string_view readout : {"ExpHUD", "Vitals", "QuestCard", "DayCounterBeh"}) {
        const Rect thing = RectTransform::Of(*FindNodesAt(readout).at(0)).GetScreenRect();
        EXPECT_FALSE(bubble.Overlaps(thing)) << readout;
    }

    // The bubble stays open and nothing is tapped, so the new number can only come from the bubble
    // following the status. The old number must be gone as well.
    statuses.SetStatusValue(HeroStatType::Hunger, 51);
    EXPECT_TRUE(Shows("Hunger 51"));
    EXPECT_FALSE(Shows("Hunger 44"));
    statuses.SetStatusValue(HeroStatType::Food, 100);
    statuses.SetStatusValue(HeroStatType::Hunger, 0);
    // Searches for the bare word, so a bubble left behind with any number would fail.
    EXPECT_FALSE(Shows("Hunger"));
}

/// A game of each save at a squarer screen, in the language of longer words.
class CountersOfEachSave : public InterfaceTest, public testing::WithParamInterface<std::string> {};

/// The bubble of each counter of the HUD, shown before the hero speaks and after: it keeps off the hero's
/// speech bubble, which it would be drawn over.
TEST_P(CountersOfEachSave, ACountersBubbleKeepsOffTheHerosSpeech) {
    // An empty parameter writes no save, so that run plays a new game.
    if (!GetParam().empty()) {
        WriteSave(ReadFile(GetProjectAssets() / ("../tests/saves/" + GetParam() + "/Profile.save")));
    }
    Launch({.size = {1024, 768}});
    AwaitDeck();
    BackendLocalization::ChangeLanguage("es");
    driver->Wait(0.5);
    // Gives no rectangle when nothing is found, so a missing bubble fails the assertion below
    // together with the counter's path instead of an exception from at(0).
    const auto findDrawn = [](std::string_view path) -> std::optional<Rect> {
        const std::vector<SceneNode*> nodes = FindNodesAt(path);
        return nodes.empty() ? std::nullopt
                             : std::optional(RectTransform::Of(*nodes.front()).GetScreenRect());
    };
    const auto speak = [this] {
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/ISLAND_SIGHTED");
        driver->Wait(0.5);
    };
    for (const StatusView* counter : Scenes::FindComponents<StatusView>()) {
        // A counter without a middle to tap is skipped, since which counters can be tapped depends
        // on the save.
        const std::optional<Vec2> middle = FindMiddle(counter->GetNode());
        if (!middle) {
            continue;
        }
        // The two orders test different things: a bubble opened beside a speech already there, and
        // a bubble already open when the speech arrives. The long wait at the end of each round
        // keeps the speech of one round out of the next.
        for (const bool speaksFirst : {true, false}) {
            if (speaksFirst) {
                speak();
            }
            driver->Tap(*middle);
            driver->Wait(0.3);
            if (!speaksFirst) {
                speak();
            }
            const std::optional<Rect> bubble = findDrawn("TooltipPopup/Background");
            const auto* speech = Scenes::FindComponent<MessengerPopup>();
            // Both must be on the screen, or the overlap check would prove nothing. A failure ends
            // the run for this save.
            ASSERT_TRUE(bubble && speech) << counter->GetNode().GetPath();
            const Rect said = RectTransform::Of(speech->background->GetNode()).GetScreenRect();
            EXPECT_FALSE(bubble->Overlaps(said))
                << counter->GetNode().GetPath()
                << (speaksFirst ? ", after the speech" : ", before the speech");
            driver->Tap(Screen::GetSize() * 0.5f); // Closes the bubble, on the deck where the hero stands.
            driver->Wait(6);                       // Until the speech has gone.
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CountersOfEachSave, testing::Values("", "early", "middle", "late"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may not have an empty part, so the run without a save is
                             // called "new" and the others take the name of their save.
                             return info.param.empty() ? std::string("new") : info.param;
                         });

} // namespace
} // namespace tide
