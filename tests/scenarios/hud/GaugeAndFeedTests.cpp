/*
 * Plays the HUD inside the running game and checks what a player would see of its gauges, health
 * flash, feeds, banners, warnings and menu buttons. The tests change the profile through the
 * fixture's helpers or raise a global event or message, let frames pass with the driver, and then
 * read the widgets back by path, by component or by the text on the screen. The waits carry
 * meaning: they place a check before, within or after an animation, and they add up with the 0.4
 * seconds that Inspect spends. Tests about overlap compare places in the draw order instead of
 * looking at pixels.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/inject/Context.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/MailEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/messages/PointerMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/messages/WorldMessages.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/services/mail/MailBoxController.h"
#include "game/ui/hud/MainHudBeh.h"
#include "game/ui/hud/feeds/HUDDamageNumbers.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/hud/feeds/OutfitNotices.h"
#include "game/ui/hud/statuses/EffectsStatsManager.h"
#include "game/ui/hud/statuses/ExpHUD.h"
#include "game/ui/hud/statuses/UIHeroStatChangeEffect.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/windows/death/WinDeath.h"
#include "game/ui/windows/inventory/WinInventory.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/hud/HudScenario.h"

#include <map>
#include <set>

namespace tide {

namespace {

constexpr const char* COAT = "1054";

using Hud = HudScenario;

/// Where the last graphic under `node` is drawn, back to front among everything drawn; none when none is.
std::optional<int> LastDrawnPlace(const SceneNode& node) {
    std::optional<int> last;
    // Counts the items of all canvases, including those that do not match, so that the places
    // found for two nodes can be compared with each other.
    int place = 0;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            // The item's alpha is multiplied by the graphic's own, so a graphic faded out by
            // either one does not count as drawn.
            if (item.graphic->GetNode().IsWithin(node) && item.alpha * item.graphic->GetDrawnColor().a > 0) {
                last = place;
            }
            ++place;
        }
    }
    return last;
}

TEST_F(Hud, TheGaugesFollowStatusesGoldAndEnergy) {
    Inspect("hud_at_rest");
    const auto& effects = Find<EffectsStatsManager>();
    EXPECT_FALSE(effects.bg->IsEnabled());

    // Water has a gauge of its own under Vitals, while Poison is listed among the effects, and an
    // effect is what switches their background on.
    SetStatus(HeroStatType::Water, 37);
    SetStatus(HeroStatType::Poison, 23);
    Give(GOLD, 1000);
    SpendAll(ENERGY);
    EXPECT_EQ(TextAt("Vitals/Water/Number"), "37");
    EXPECT_EQ(TextAt("Effects/Effect"), "23");
    EXPECT_TRUE(effects.bg->IsEnabled());
    // Compared with what the bag holds and not with 1000, so that the gold a hero starts with does
    // not matter.
    EXPECT_EQ(TextAt("TopBar/Gold"), std::to_string(Count(GOLD)));
    EXPECT_EQ(TextAt("Energy/Bar/Number"), "0");

    // An effect at zero is over, and as it was the only one, the background goes with it.
    SetStatus(HeroStatType::Poison, 0);
    EXPECT_FALSE(effects.bg->IsEnabled());
}

TEST_F(Hud, LowHealthKeepsTheScreenRedUntilItRises) {
    using enum UIHeroStatChangeEffect::ShowType;
    SetStatus(HeroStatType::Food, 30); // Too hungry to heal.
    SetStatus(HeroStatType::Health, 12);
    const auto& flash = Find<UIHeroStatChangeEffect>();
    // Read with no wait after the hit: the flash of damage comes first, and low health takes over
    // only once it has played.
    EXPECT_EQ(flash.GetShowType(), Damage);
    SetStatus(HeroStatType::Health, 9);
    Inspect("hud_low_health");
    // With the 0.4 seconds in Inspect, this looks at the flash 0.9 seconds after health fell to 9,
    // when the flash of that hit has given way to the lasting one.
    driver->Wait(0.5);
    EXPECT_EQ(flash.GetShowType(), LowHP);

    SetStatus(HeroStatType::Health, 50);
    EXPECT_EQ(flash.GetShowType(), Healing);
    // The flash of healing ends by itself and turns its own node off, where the one of low health
    // would have stayed.
    driver->Wait(0.6);
    EXPECT_FALSE(flash.GetNode().IsActiveSelf());
}

TEST_F(Hud, AHeroFailingWithTheBagOpenIsSeenToFailOverIt) {
    // Searched among inactive nodes too, because the flash is off until the first hit, and fetched
    // before the bag opens.
    const auto& flash = *GUIManager::GetInstance()->GetNode().GetComponentInChildren<UIHeroStatChangeEffect>(
        Search::IncludeInactive);
    SetStatus(HeroStatType::Food, 30);
    GUIManager::OpenWindow(WindowType::Inventory);
    driver->Wait(0.3);
    SetStatus(HeroStatType::Health, 60);
    const auto& bag = Find<WinInventory>();
    // An empty place compares as less than any number, so a bag that is not drawn would let the
    // comparisons below pass. A flash that is not drawn fails them by the same rule.
    ASSERT_TRUE(LastDrawnPlace(bag.GetNode()));
    EXPECT_GT(LastDrawnPlace(flash.GetNode()), LastDrawnPlace(bag.GetNode())) << "a hit";

    SetStatus(HeroStatType::Health, 9);
    // Gives the flash of the hit time to end, so that the second comparison is made on the lasting
    // flash.
    driver->Wait(1);
    EXPECT_EQ(flash.GetShowType(), UIHeroStatChangeEffect::ShowType::LowHP);
    EXPECT_GT(LastDrawnPlace(flash.GetNode()), LastDrawnPlace(bag.GetNode())) << "low health";
}

// A hero who lies dead when the game starts again keeps the flash of low health on.
TEST_F(Hud, TheDeathWindowIsDrawnOverTheFlashOfHisHealthAlsoAfterARelaunch) {
    // Looked up anew at each call: the relaunch builds another GUI, and a reference taken before
    // it would point into the old one.
    const auto findFlash = [] {
        return GUIManager::GetInstance()->GetNode().GetComponentInChildren<UIHeroStatChangeEffect>(
            Search::IncludeInactive);
    };
    // The window may not exist yet while the game starts, so a missing one counts as not open and
    // the wait goes on.
    const auto isDeathWindowOpen = [] {
        const auto* window = Scenes::FindComponent<WinDeath>();
        return window && !window->IsClosed();
    };
    SetStatus(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil(isDeathWindowOpen));
    driver->Quit();
    Launch(launchOptions);
    ASSERT_TRUE(driver->WaitUntil(isDeathWindowOpen));
    driver->Wait(3); // Until the splash has faded.
    Inspect("death_after_relaunch");
    // A flash that is not drawn has an empty place, which is less than any other and would satisfy
    // the last check, so the flash must first be known to be on.
    ASSERT_EQ(findFlash()->GetShowType(), UIHeroStatChangeEffect::ShowType::LowHP);
    const auto& window = Find<WinDeath>();
    ASSERT_TRUE(LastDrawnPlace(window.GetNode()));
    EXPECT_LT(LastDrawnPlace(findFlash()->GetNode()), LastDrawnPlace(window.GetNode()));
}

TEST_F(Hud, ExperienceComesOnceAHaulAndItsOverflowShowsOnTheNextLevel) {
    const models::PlayerConfig& config = *DataEditor::GetPlayerConfig();
    records::PlayerInfo& info = Profile().GetPlayerInfo();
    info.SetLevel(0);
    // Of these three events only the last may pay: the first haul is empty and the fishing ends
    // with false. The haul of two pays hookingExp once, not once for each thing in it.
    GlobalEvents::General().LootWasGrabbedByHook.Invoke({});
    GlobalEvents::Inventory().FishingComplete.Invoke(false);
    GlobalEvents::General().LootWasGrabbedByHook.Invoke({Hero(), Hero()});
    EXPECT_EQ(info.GetExperience(), config.hookingExp);

    models::EnemyConfig enemy;
    // Makes the kill worth one level and a half, less what the haul has paid. With 100 per level,
    // 10 for a haul and 20 for a kill, the scale is (150 - 10) / 20 = 7, so the kill adds 140 and
    // the total is 150.
    enemy.expScale =
        static_cast<float>(config.expPerLevel * 3 / 2 - config.hookingExp) / config.baseExpEnemyKill;
    GlobalEvents::Battle().EnemyWasKilled.Invoke(&enemy, nullptr);
    const auto& medal = Find<ExpHUD>();
    EXPECT_EQ(medal.currentLevel->GetText(), "1 Level");
    EXPECT_EQ(medal.currentExp->GetFillAmount(), 0);
    // Half of expPerLevel is left over, yet it fills only a quarter, because the next level takes
    // twice as much: 50 of 200 in the example above.
    EXPECT_NEAR(medal.nextExp->GetFillAmount(), 0.25f, 0.01f);
    Inspect("hud_level_up");
    EXPECT_TRUE(Shows(BackendLocalization::Get("BANNER_LEVEL_UP")));

    // The medal shows the gain ahead of time in nextExp. By now currentExp has caught up with it
    // and the label of the earned amount has faded.
    driver->Wait(1.8);
    EXPECT_EQ(medal.currentExp->GetFillAmount(), medal.nextExp->GetFillAmount());
    EXPECT_EQ(medal.earnedExp->GetColor().a, 0);
}

TEST_F(Hud, AMilestoneIsAnnouncedOnceAndSurvivesARestart) {
    int announcements = 0;
    GlobalEvents::Player().NewMilestone.Add({this, [&] { ++announcements; }});
    // The same name comes twice and a plank follows, and among the three only the first may be
    // announced.
    MessageHub::Publish<MilestoneCompleted>(this, {.name = "door"});
    MessageHub::Publish<MilestoneCompleted>(this, {.name = "door"});
    Give(PLANK, 1);
    EXPECT_EQ(announcements, 1);

    driver->Restart();
    // The restart builds the injected objects again, so the manager has to be waited for and
    // fetched anew before it is asked.
    ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerStatisticManager() != nullptr; }));
    EXPECT_TRUE(InjectHelper::GetPlayerStatisticManager()->HasMilestone("door"));
}

TEST_F(Hud, TheFeedShowsTwoPickUpsAtATimeAndDropsThoseUnderAWindow) {
    GUIManager::OpenWindow(WindowType::Inventory);
    driver->Wait(0.6);
    // Picked up while the bag covers the HUD, so this must leave no line behind for when the bag
    // closes.
    Give(PLANK, 9);
    GUIManager::CloseWindow();
    driver->Wait(0.1);
    // A count of zero and a missing item are both passed over without a line.
    GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(PLANK), 0);
    GlobalEvents::Inventory().ItemPickedUp.Invoke(nullptr, 1);
    Give(PLANK, 5);
    Give(GOLD, 3);
    GlobalEvents::Inventory().ItemNotPickedUp.Invoke(Item(PLANK), 7);
    driver->Wait(0.5);
    // The feed has room for two lines. Seeing + 5 and + 3 there also shows that the nine planks,
    // the zero and the missing item took no place, and that the refused planks still wait.
    EXPECT_EQ(Scenes::FindComponents<LootViewBeh>().size(), 2u);
    EXPECT_TRUE(Shows("+ 5") && Shows("+ 3"));
    // A name and its tally, "Plank + 5": names have no plural, so a count before one would read wrong.
    for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
        const auto place = [entry](std::string_view part) {
            return RectTransform::Of(*entry->GetNode().FindDescendant(part)).GetScreenRect();
        };
        EXPECT_LE(place("Name").GetMax().x, place("Count").GetMin().x);
    }

    // The first two lines have run out by now, and the third has moved into the room they left.
    driver->Wait(2);
    EXPECT_TRUE(Shows("No room!"));
    EXPECT_FALSE(Shows("+ 5"));
    driver->Wait(2);
    EXPECT_TRUE(Scenes::FindComponents<LootViewBeh>().empty());
}

/// Lines still waiting when a window hides the HUD keep their place and are told once it comes back, each
/// once, before what comes after; only what is picked up while it is hidden goes untold.
TEST_F(Hud, PickUpsStillWaitingWhenAWindowOpensAreToldOnceAfterIt) {
    // Maps a count to the number of times a line with it has appeared. A count that never appeared
    // reads as 0, since operator[] adds it with that value.
    std::map<int, int> told;
    std::set<const LootViewBeh*> seen;
    // Steps one frame at a time, 60 to the second, so that no line can come and go between two
    // looks: watch(0.5) looks 30 times.
    const auto watch = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            driver->RunFrames(1);
            for (const LootViewBeh* line : Scenes::FindComponents<LootViewBeh>()) {
                const std::string count =
                    line->GetNode().FindDescendant("Count")->GetComponent<Text>()->GetText();
                // A line stays up for many frames but is counted only in the first of them.
                if (seen.insert(line).second) {
                    // Takes the number after the space: "+ 12" gives "12", which is counted under
                    // 12.
                    ++told[std::stoi(count.substr(count.find(' ') + 1))];
                }
            }
            // A view may serve again for another pick-up, so it is forgotten once it is off. A
            // line that was hidden and then shown again therefore counts as told twice.
            std::erase_if(seen, [](const LootViewBeh* line) { return !line->IsActiveAndEnabled(); });
        }
    };
    // Counts of two digits, so that no line reads as a part of another.
    constexpr int FIRST = 11;
    constexpr int LAST = 16;
    for (int count = FIRST; count <= LAST; ++count) {
        GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(PLANK), count);
    }
    // Six lines were raised and two fit at a time, so some are still waiting when the window
    // opens.
    watch(1);
    GUIManager::OpenWindow(WindowType::Inventory);
    watch(0.5);
    GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(GOLD), 77);
    watch(2.5);
    GUIManager::CloseWindow();
    watch(1);
    GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(GOLD), 55);
    // Long enough for the lines left over, and for the 55 behind them, to take their turns two at
    // a time.
    watch(10);
    for (int count = FIRST; count <= LAST; ++count) {
        EXPECT_EQ(told[count], 1) << "the pick-up of " << count;
    }
    EXPECT_EQ(told[55], 1);
    EXPECT_EQ(told[77], 0) << "picked up while the HUD was hidden";
}

TEST_F(Hud, AWarningReplacesTheLastOneAndShowsOverAWindow) {
    MessageHub::Publish<GameWarningMessage>(this, "First");
    GUIManager::OpenWindow(WindowType::Craft);
    // The first warning is near its end when the second comes. Had the second only taken over its
    // remaining time, it would be gone at the next check.
    driver->Wait(2.5);
    MessageHub::Publish<GameWarningMessage>(this, "Second");
    driver->Wait(2.5);
    EXPECT_TRUE(Shows("Second"));
    // That makes 3.2 seconds since the second warning, which is past its whole run.
    driver->Wait(0.7);
    EXPECT_FALSE(Shows("Second"));
}

/// A banner that a finger taps takes the tap: the world that it hides hears nothing. Beside it, the world
/// hears a tap.
TEST_F(Hud, ABannerTakesATapThatLandsOnIt) {
    int worldTaps = 0;
    const MessageToken token = MessageHub::Subscribe<PointerDown>({this, [&worldTaps] { ++worldTaps; }});
    // The argument is a null pointer that only carries the popup's type and is never followed. One
    // function can so serve both popups, which are looked up among inactive nodes because they are
    // off until shown.
    const auto banner = [](auto* kind) -> SceneNode& {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        auto& popup =
            *GUIManager::GetInstance()->GetNode().GetComponentInChildren<Kind>(Search::IncludeInactive);
        popup.Show();
        return popup.GetNode();
    };
    // A lambda with no stated return type would return a copy of the node. std::ref keeps it a
    // reference, which then converts to the SceneNode& of the function type.
    const std::vector<std::pair<std::string, std::function<SceneNode&()>>> shown{
        {"the level's banner", [&] { return std::ref(banner(static_cast<LevelUpPopup*>(nullptr))); }},
        {"the quest's banner", [&] { return std::ref(banner(static_cast<QuestCompletedPopup*>(nullptr))); }},
    };
    for (const auto& [name, show] : shown) {
        // Lets the banner of the round before leave the screen, so that it can neither take this
        // round's taps nor cover its banner.
        driver->Wait(5);
        SceneNode& node = show();
        driver->Wait(0.5);
        const std::optional<Vec2> middle = FindMiddle(node);
        ASSERT_TRUE(middle) << name;
        worldTaps = 0;
        driver->Tap(*middle);
        EXPECT_EQ(worldTaps, 0) << name;
        // The counter is not set back between the two taps, so 1 means that the banner's tap added
        // nothing and this one arrived. It also proves that taps are heard at all, without which
        // the check above would mean little.
        driver->Tap(*middle + Vec2(0, 150));
        EXPECT_EQ(worldTaps, 1) << name << ": the world beside it heard no tap";
    }
    MessageHub::Unsubscribe(token);
}

/// A tap on the warning line while it stands at full strength is the line's: the hero does not walk off to
/// what it hides, as to the engine under "Land ho!". A press at the very moment it comes was aimed at what
/// lies under it, and one as it fades reaches what shows through, as a bag a warning lay over; beside the
/// line, the world always hears the tap.
TEST_F(Hud, AWarningTakesTheTapsOnItOnceSeenUntilItFades) {
    int worldTaps = 0;
    const MessageToken token = MessageHub::Subscribe<PointerDown>({this, [&worldTaps] { ++worldTaps; }});
    const struct {
        const char* moment;
        // Seconds between the warning and the tap. The line takes taps at 0.5 and 1.8 but not at
        // 0.1 or 2.5, so a change to its fade times may call for new values here.
        double after;
        bool reachesTheWorld;
    } taps[]{
        {"as it comes", 0.1, true},
        {"once seen", 0.5, false},
        {"before it fades", 1.8, false},
        {"as it fades", 2.5, true},
    };
    for (const auto& [moment, after, reachesTheWorld] : taps) {
        // Outlasts the warning of the round before, so that each round starts with no line on the
        // screen.
        driver->Wait(4);
        MessageHub::Publish<GameWarningMessage>(this, BackendLocalization::Get("MSG_NEW_RANDOM_ISLE"));
        driver->Wait(after);
        const std::optional<Vec2> middle = FindMiddle(*FindNodesAt("Banners/Warning").at(0));
        ASSERT_TRUE(middle) << moment;
        worldTaps = 0;
        driver->Tap(*middle);
        EXPECT_EQ(worldTaps, reachesTheWorld ? 1 : 0) << moment;
        worldTaps = 0;
        driver->Tap(*middle + Vec2(0, 150));
        EXPECT_EQ(worldTaps, 1) << moment << ": the world beside it heard no tap";
    }
    MessageHub::Unsubscribe(token);
}

TEST_F(Hud, DamageNumbersAndWearNoticesAreUsedAgain) {
    auto& hero = *Hero().GetComponent<PlayerDamageHandler>();
    const auto coat = ItemInSlotExtension::Create(Item(COAT), 20);
    // Raises the events by hand instead of hurting the hero, so his health stays as it is and both
    // feeds are fed in the same frame.
    const auto strike = [&](int damage) {
        GlobalEvents::Battle().OnDamaged.Invoke(hero, damage);
        GlobalEvents::Inventory().ItemInSlotUpdated.Invoke(coat);
        driver->Wait(0.1);
    };
    // A blow of 0 gets no number. The child count at the end would show a second node if it had
    // taken one beside the 17.
    strike(0);
    strike(17);
    EXPECT_TRUE(Shows("17"));
    // Both the number and the notice have to finish before they can be used again for the next
    // strike.
    driver->Wait(2.2);
    EXPECT_TRUE(Scenes::FindComponents<OutfitDamageNotificator>().empty());

    strike(19);
    // The 19 is shown by the node that showed the 17, so there is still a single child.
    EXPECT_EQ(Find<HUDDamageNumbers>().GetNode().GetChildCount(), 1);
    EXPECT_EQ(Scenes::FindComponents<OutfitDamageNotificator>().size(), 1u);
}

/// The menu's buttons stay where a thumb learned them as the mail comes and goes: the Mail button with them,
/// its badge shown only while mail waits.
TEST_F(Hud, TheMenuButtonsStayPutAsTheLastMailIsTaken) {
    auto& mail = Context::GetProjectContainer().Resolve<MailBoxController>();
    // Gathers the places in the order of the hierarchy. A button that moved, came or went makes
    // the list differ from the one taken before.
    const auto placesOfTheButtons = [] {
        std::vector<Rect> places;
        for (const Selectable* control :
             FindNodesAt("SideMenu").at(0)->GetComponentsInChildren<Selectable>()) {
            places.push_back(RectTransform::Of(control->GetNode()).GetScreenRect());
        }
        return places;
    };
    ASSERT_FALSE(FindNodesAt("SideMenu/Mail").empty()) << "no Mail button while no mail waits";
    // The badge is off while no mail waits, so the search has to include inactive nodes.
    const SceneNode& badge = FindNodesAt("SideMenu/Mail")
                                 .at(0)
                                 ->GetComponentInChildren<MailBoxIndicator>(Search::IncludeInactive)
                                 ->GetNode();
    const std::vector<Rect> without = placesOfTheButtons();
    mail.AddItem(Item(PLANK), 3);
    driver->RunFrames(2);
    EXPECT_TRUE(badge.IsActiveInHierarchy()) << "no badge on the mail";
    EXPECT_EQ(placesOfTheButtons(), without) << "the mail came";
    // Walks over a copy, because taking an item removes its entry from the list that GetAllMail
    // returns.
    for (const auto& entry : std::vector(mail.GetAllMail().begin(), mail.GetAllMail().end())) {
        EXPECT_EQ(mail.TakeItem(*entry), InventoryError::None);
    }
    driver->RunFrames(2);
    EXPECT_FALSE(badge.IsActiveInHierarchy()) << "a badge on no mail";
    EXPECT_EQ(placesOfTheButtons(), without) << "the last mail was taken";
}

TEST_F(Hud, ABusyHudFitsEveryShapeOfScreenInBothLanguages) {
    // The height is 900 throughout, so the shapes run from 4:3 through 16:9 to 7:3.
    for (const auto& [width, language] : {std::pair{1200, "es"}, {1600, "en"}, {2100, "es"}}) {
        Launch({.size = {width, 900}});
        // Each launch starts the game over, and the statuses and items below need a hero to go to.
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        driver->Wait(1.5);
        BackendLocalization::ChangeLanguage(language);
        for (HeroStatType type : {HeroStatType::Poison, HeroStatType::Bleeding, HeroStatType::Thirst}) {
            SetStatus(type, 20);
        }
        Give(COAT, 30);
        GlobalEvents::Inventory().ItemNotPickedUp.Invoke(Item(PLANK), 7);
        GlobalEvents::Mail().ItemsCountChanged.Invoke(1);
        GlobalEvents::Battle().SharkStartedAttackingTheRaft.Invoke(nullptr, nullptr);
        PlayerInfoExtension::AddExperience(Profile().GetPlayerInfo(), 15);
        // Comes last, so that the flash and the number of the hit are still fresh when Inspect
        // looks 0.4 seconds later.
        Hero().GetComponent<PlayerDamageHandler>()->TakeDamage(12);
        Inspect("hud_busy_" + std::to_string(width));
    }
}

} // namespace

} // namespace tide
