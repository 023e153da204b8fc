/*
 * Plays the hero's spoken remarks and the notes he finds against a running game. Several tests
 * fire a global event, such as rain or a broken tool, let frames pass, and then look for the words
 * among the visible UI items or for the names of the open windows. An ordinary remark needs a gap
 * after the last one, so the waits between events matter as much as their order. One test opens no
 * window and instead holds the texts of the phrase data against a list of words. The tests of
 * notes land on the island first and open a note there.
 */
#include "drive/driver/Survey.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/EnvironmentEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/DialogPhrase.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/world/triggers/MessengerSceneObject.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

#include <array>
#include <cctype>
#include <sstream>

namespace tide {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* TOOL_BROKE = "Handmade, and it shows.";
constexpr const char* RAIN = "Drinks are on the sky.";

class Speech : public IslandScenario {
protected:
    // Runs two frames before it looks, so that a window opened by an event just fired has time to
    // appear. A call therefore moves the game on, and checks written in a row see slightly later
    // moments. Part of an item's text is enough for a match.
    bool Shows(std::string_view text) {
        driver->RunFrames(2);
        return std::ranges::any_of(
            ListUi(), [text](const UiItem& item) { return item.text.find(text) != std::string::npos; });
    }
    // Fires the event alone, so the test picks the moment without wearing out a tool first.
    static void BreakTool() { GlobalEvents::Inventory().ItemBroke.Invoke(Item("1037")); }
    // Hands him a line by its text key. Such a line is expected to show even where a remark would
    // have to wait.
    static void Say() { GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN"); }
    void TurnPage() { driver->TapNode("MessengerPopup/PageTurner"); }
};

// Both events come before a frame passes, so two remarks compete and the broken tool wins. Three
// seconds later the same two events end the other way: the tool's remark is still cooling down,
// while the rain's, which has not shown yet, has no cooldown to wait for. The loss of the raft
// then cuts in without a gap.
TEST_F(Speech, TheMostUrgentRemarkWinsAndKeepsItsGapAndItsCooldown) {
    driver->Wait(2);
    BreakTool();
    GlobalEvents::Environment().RainStarted.Invoke(true);
    EXPECT_TRUE(Shows(TOOL_BROKE));
    GlobalEvents::Environment().RainStarted.Invoke(true);
    EXPECT_FALSE(Shows(RAIN)) << "too soon after the last";
    driver->Wait(3);
    // The empty list also shows that the rain fired within the gap was not kept for later.
    EXPECT_THAT(ListOpenWindows(), IsEmpty());

    BreakTool();
    GlobalEvents::Environment().RainStarted.Invoke(true);
    EXPECT_TRUE(Shows(RAIN)) << "the other is cooling down, and a dropped remark is not";
    GlobalEvents::Battle().RaftWasDestroyed.Invoke(nullptr);
    EXPECT_TRUE(Shows("That was my favourite bit.")) << "forced";
}

/// He says that he stood on a piece only when the piece under his feet is lost, and that remark wins over the
/// loss of any piece; a bite, or the loss of a piece that he does not stand on, says something else.
TEST_F(Speech, HeSaysHeStoodOnAPieceOnlyWhenTheFloorUnderHisFeetIsLost) {
    constexpr const char* STOOD_ON = "I was standing on that";
    constexpr const char* LOST = "That was my favourite bit.";
    driver->Wait(2);
    const auto& pieces = InjectHelper::GetGameRaft()->GetConstructions();
    const auto under =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece->IsUnderTheHero(); });
    const auto other = std::ranges::find_if(
        pieces, [](const auto& piece) { return piece->IsBase() && !piece->IsUnderTheHero(); });
    ASSERT_NE(under, pieces.end());
    ASSERT_NE(other, pieces.end());
    // The copies share ownership, so both pieces stay usable whatever their loss does to the list
    // that the iterators point into.
    const std::shared_ptr<GameConstruction> underfoot = *under;
    const std::shared_ptr<GameConstruction> beside = *other;

    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Invoke(nullptr, beside);
    EXPECT_FALSE(Shows(STOOD_ON)) << "at a bite";
    GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Invoke(nullptr);
    // The gap after anything the bite made him say has to pass, or the next remark could be
    // dropped as too soon.
    driver->Wait(3.5);
    // This loss fits both remarks, the one about the floor under him and the one about any piece,
    // so the two checks together show which of them wins.
    underfoot->SetDurability(0);
    EXPECT_TRUE(Shows(STOOD_ON));
    EXPECT_FALSE(Shows(LOST));
    driver->Wait(3.5);
    beside->SetDurability(0);
    EXPECT_TRUE(Shows(LOST));
    EXPECT_FALSE(Shows(STOOD_ON));
}

namespace {

/// Whether something that happens only at sea sets the remark off.
bool IsSaidOnlyAtSea(const models::DialogPhrase& phrase) {
    using enum DialogConditionType;
    constexpr std::array AT_SEA{SharkIsAttacking, SharkWasScaredAway, RaftWasDestroyed,
                                HookGotLoot,      FishingSuccess,     FishingFailed};
    return std::ranges::any_of(phrase.conditions, [&](const models::DialogPhraseCondition& condition) {
        // A negated condition asks that the thing is not happening, which can hold on land, so it
        // does not count. One plain condition from the list is enough, whatever else the phrase
        // asks for.
        return !condition.negative && std::ranges::count(AT_SEA, condition.type) > 0;
    });
}

/// The words of a text in lower case. Bytes past ASCII are kept as letters, so that accented words stay
/// whole, but the Spanish opening marks are not.
std::vector<std::string> WordsOf(std::string text) {
    // In UTF-8 each mark is two bytes past ASCII, which the loop below would keep as letters:
    // "¡Mar" would stay one word and never equal "mar". Hence they are blanked first.
    for (const std::string_view mark : {"¡", "¿"}) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), " ");
        }
    }
    for (char& letter : text) {
        // The character functions accept no negative values, and a plain char past ASCII may be
        // negative.
        const auto byte = static_cast<unsigned char>(letter);
        // "Raft's 2 planks" becomes the words raft, s and planks, since the apostrophe and the
        // digit turn into spaces. The bytes of an accented capital are not lowered.
        letter = std::isalpha(byte) ? static_cast<char>(std::tolower(byte)) : byte >= 0x80 ? letter : ' ';
    }
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

/// Words that place the hero on his raft or at sea, in either language.
bool SpeaksAsIfAtSea(const std::string& text) {
    // Whole words are compared, so "seaside" does not count as "sea", nor "margen" as "mar". A new
    // form of a word, such as a plural, needs an entry of its own.
    for (const std::string& word : WordsOf(text)) {
        constexpr std::array AT_SEA{"raft",   "sea",   "deck",   "creak", "overboard", "ballast",
                                    "afloat", "plank", "planks", "balsa", "mar",       "cubierta",
                                    "cruje",  "borda", "lastre", "flote", "tablón",    "tablones"};
        if (std::ranges::count(AT_SEA, word) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

/// What he may say on an island, in a cave or in a fight speaks not as if he stood on the raft.
TEST_F(Speech, RemarksMadeAnywhereFitAnywhere) {
    // Gathered rather than checked one by one, so that a single run prints the misplaced texts of
    // both languages.
    std::vector<std::string> misplaced;
    for (const std::string language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        for (const models::DialogPhrase* phrase : DataEditor::GetDialogPhrases()) {
            if (IsSaidOnlyAtSea(*phrase)) {
                continue;
            }
            // A phrase may hold several texts to choose from, and each has to fit. The key stays
            // the same while the language set above decides which words it yields.
            for (const std::string& key : phrase->text) {
                if (SpeaksAsIfAtSea(BackendLocalization::Get(key))) {
                    misplaced.push_back(BackendLocalization::Get(key));
                }
            }
        }
    }
    EXPECT_THAT(misplaced, IsEmpty());
}

/// With the view away from the hero, a remark waits until he is seen again rather than float alone; a line
/// given him to say still shows.
TEST_F(Speech, ARemarkWaitsWhileTheHeroIsOutOfTheView) {
    driver->Wait(2);
    auto& follow = *Camera::GetMain()->GetNode().GetComponent<CameraFollowBeh>();
    SceneNode& eye = Camera::GetMain()->GetNode();
    const Vec3 near = eye.GetPosition();
    // The follower is switched off before the move, or it could bring the camera back to the hero.
    follow.SetEnabled(false);
    eye.SetPosition(near + Vec3(200, 0, 0));
    // The rain's remark and the line given by Say() have the same words, so the absence of the
    // first must be checked before the second is sent.
    GlobalEvents::Environment().RainStarted.Invoke(true);
    EXPECT_FALSE(Shows(RAIN));
    Say();
    EXPECT_TRUE(Shows(RAIN)) << "a line given him";
    driver->Wait(3.5);
    // The given line has to be gone before the next remark is tried, so that neither its bubble
    // nor its gap can be what holds that remark back.
    ASSERT_FALSE(Shows(RAIN));

    BreakTool();
    EXPECT_FALSE(Shows(TOOL_BROKE));
    // No second event is fired: the remark that was held back has to appear by itself once the old
    // view returns.
    eye.SetPosition(near);
    follow.SetEnabled(true);
    EXPECT_TRUE(Shows(TOOL_BROKE)) << "once he is seen again";
}

// Each remark is tried from both sides of its condition. Food at 21 and a hit by enemy 7003 leave
// the screen empty, while a hit by 7001 and food at 20 each bring a remark.
TEST_F(Speech, RemarksFollowStatusesAndAttackers) {
    driver->Wait(2);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Food, 21);
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(
        5, DataEditor::GetModelByBexelId<models::EnemyConfig>("7003"), nullptr);
    driver->RunFrames(2);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(
        5, DataEditor::GetModelByBexelId<models::EnemyConfig>("7001"), nullptr);
    EXPECT_TRUE(Shows("I am not on the menu"));
    // The value changes while the last remark may still be showing. The wait outlasts the gap, and
    // the remark has to come although nothing changes after it.
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Food, 20);
    driver->Wait(3.1);
    EXPECT_TRUE(Shows("look tasty"));
}

// The bubble is tried against the bag and then against the settings. A tap made while he speaks
// must reach the button, and closing another window must leave the bubble open.
TEST_F(Speech, ABubbleTakesNoTapNorAnotherWindowsCloseAndLeavesAPopupModal) {
    Say();
    driver->TapText("Bag");
    driver->Wait(0.3);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Inventory"));
    Say();
    driver->TapNode("Frame/Close");
    EXPECT_THAT(ListOpenWindows(), ElementsAre("DialogueBubble"));
    driver->Wait(0.3);

    driver->TapNode("SettingsButton");
    driver->Wait(0.3);
    Say();
    EXPECT_TRUE(GUIManager::GetInstance()->popupBg->IsEnabled());
    // The background belongs to the popup and not to the bubble, so it goes off with the settings
    // although a window is still open. No frame runs between the close and the checks, so this has
    // to happen at once.
    GUIManager::CloseWindow(WindowType::SettingsPopup);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("DialogueBubble"));
    EXPECT_FALSE(GUIManager::GetInstance()->popupBg->IsEnabled());
}

// The note has three pages. The first reading stops on the last of them, and the second goes
// through to the tap that closes the note.
TEST_F(Speech, ANoteIsReadPageByPageAndFromTheStartWhenShownAgain) {
    Land();
    auto& note = ObjectNamed<MessengerSceneObject>("note_shell_beach");
    Approach(note.GetNode());
    driver->TapNode("InteractionButtonBeh");
    // Shows() runs frames itself, so each try of the wait moves the game on as well.
    ASSERT_TRUE(driver->WaitUntil([&] { return Shows("Unsinkable has sunk"); }));
    EXPECT_TRUE(Shows("Tap to continue"));
    TurnPage();
    TurnPage();
    EXPECT_TRUE(Shows("Tap to close"));

    // Opened again while its last page is still up, the popup has to go back to the first page
    // rather than keep its place.
    GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
    EXPECT_TRUE(Shows("Unsinkable has sunk"));
    TurnPage();
    EXPECT_TRUE(Shows("took the engine apart"));
    TurnPage();
    // The note counts as activated for as long as it is read: still so on the third page, and
    // normal again once the next tap has closed it.
    EXPECT_EQ(note.GetState(), SceneObjectState::Activated);
    TurnPage();
    driver->RunFrames(2);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    EXPECT_EQ(note.GetState(), SceneObjectState::Normal);
}

// Only the bag is left in the list at the end, which proves both halves: the tap got past the
// note, and the note closed without a tap of its own.
TEST_F(Speech, TheHudAnswersATapWhileANoteIsReadAndTheNoteGivesWayToTheWindowItOpens) {
    Land();
    auto& note = ObjectNamed<MessengerSceneObject>("note_shell_beach");
    Approach(note.GetNode());
    GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
    ASSERT_TRUE(Shows("Unsinkable has sunk"));
    driver->TapNode("BagButton");
    driver->RunFrames(3);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Inventory"));
}

// Read from behind its board, the note's third page is shorter, and was placed anew beside the hero.
TEST_F(Speech, ANoteStaysWhereItIsReadAndGoesOnceTheHeroWalksAway) {
    Land();
    auto& note = ObjectNamed<MessengerSceneObject>("note_shell_beach");
    // The hero is put in place directly, so that the side and the distance he reads from are the
    // same in each run.
    Hero().SetPosition(note.GetNode().GetPosition() + Vec3(0, 0.3f, 1.2f));
    driver->Wait(1);
    GUIManager::OpenWindow(WindowType::MessengerPopup, &note);
    driver->RunFrames(3);
    // Picks the popup by its window type, in case other windows use the same component, and
    // measures its background as it lies on the screen.
    const auto bubble = [] {
        const auto popups = Scenes::FindComponents<MessengerPopup>();
        const auto note = std::ranges::find(popups, WindowType::MessengerPopup, &MessengerPopup::windowType);
        return RectTransform::Of((*note)->background->GetNode()).GetScreenRect();
    };
    const Rect first = bubble();
    // The first page was measured above, so the turns lead to the second page and on to the last.
    // One more turn would close the note.
    for (int page = 1; page < note.GetMessagesCount(); ++page) {
        TurnPage();
        driver->RunFrames(3);
        const Rect shown = bubble();
        // Only the edge away from its tail follows the page's length.
        EXPECT_NEAR(shown.GetCenter().x, first.GetCenter().x, 2) << "page " << page + 1;
        EXPECT_TRUE(std::abs(shown.GetMin().y - first.GetMin().y) < 2 ||
                    std::abs(shown.GetMax().y - first.GetMax().y) < 2)
            << "page " << page + 1 << " at y " << shown.GetMin().y << " to " << shown.GetMax().y
            << ", the first at " << first.GetMin().y << " to " << first.GetMax().y;
    }
    driver->Wait(2);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("MessengerPopup")) << "a reader who stands still reads on";
    // A second of walking takes him out of reach of the note, which must then close by itself.
    driver->HoldKey(Key::W, 1);
    driver->RunFrames(2);
    EXPECT_THAT(ListOpenWindows(), IsEmpty()) << "walked off, to " << Hero().GetPosition().z;
}

} // namespace

} // namespace tide
