#pragma once

#include "drive/driver/monkey/CardWatch.h"
#include "drive/driver/monkey/Census.h"
#include "drive/driver/monkey/FeedWatch.h"
#include "drive/driver/monkey/FeltWeatherWatch.h"
#include "drive/driver/monkey/HazardWearWatch.h"
#include "drive/driver/monkey/LeftBehindWatch.h"
#include "drive/driver/monkey/LeftoversWatch.h"
#include "drive/driver/monkey/LessonHandWatch.h"
#include "drive/driver/monkey/LessonLootWatch.h"
#include "drive/driver/monkey/OpenedContainers.h"
#include "drive/driver/monkey/PieceTapWatch.h"
#include "drive/driver/monkey/QuickTapWatch.h"
#include "drive/driver/monkey/StillButtonWatch.h"
#include "drive/driver/monkey/StillRowsWatch.h"
#include "drive/driver/monkey/StillWorldWatch.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/data/Vector2i.h"
#include "game/data/models/WindowType.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tide {

class Driver;
class ObjectId;
class AttackEnemyBeh;
class EnemyLogic;
class GameConstruction;
class GameProfile;
class Process;
class IItem;
class ISearchableSceneObject;
class TutorialObjectButton;
class WeaponButtonBeh;
class Value;
namespace models {
struct EnemyConfig;
struct QuestModel;
} // namespace models
namespace records {
class ItemInSlot;
class ItemSlot;
} // namespace records
struct ItemSelectedArgs;
struct FloatingLootGrabbed;
struct ItemWasTaken;
struct Touch;

/// What befell the raft while a lesson's step ran.
struct LessonStepRaft {
    std::vector<std::uint32_t> floorsAtStart; ///< By their ids, which a floor built since has not.
    int piecesEaten = 0;                      ///< By sharks.
};

/// Watches, after every frame, for the breaking of rules that hold whatever the player does. It only
/// reads the game, but for a short wait that it schedules now and then. The rules:
/// - fights: a dead enemy is let go, an enemy aimed at is one the player sees, an enemy does not heal
///   while it fights, a finger held on the weapon button strikes as each cooldown ends;
/// - input: the hook button does not blink, a hold on touch holds the hero too, a card or window is
///   closed by no press held since before it opened, a list's row stands still for a moment after a
///   tap, a button over a thing of the world does not move under the finger while
///   nothing moves;
/// - walking: a hero walking on out of a passage is not carried back, a hero set on the raft stands on
///   its deck and finds the islands offered up to date, the hero's body never stands inside a solid
///   thing, a hero standing in an island's landing circle is offered the way back and no landing on
///   that island, a hero standing on the ring of a scene's way out goes out;
/// - death: dying takes only what the death rules take, a bag left in the scene he rises in lies there
///   once he stands, the bag gives the worn gear back, loses nothing and merges what it gives back, the day
///   stands while he lies dead, nothing opens on a dying hero nor stays open as he falls, no speech hangs
///   over him nor a target mark beside him nor anything of a lesson or the cinema's bars;
/// - lessons: a lesson counts only a tap on what the player sees and may use, its hand lies on the
///   screen over no control or text of the HUD but its target and stays with a thing in the world that
///   it waits for, a step is counted done only once the player has done what it asks, no piece that it
///   asks to mend is eaten meanwhile, a lesson never keeps the game held or paused with nothing
///   asked, and what it holds is drawn held;
/// - items: an item panel and the frame of its slot follow the slot, a story item is not lost, what a
///   use leaves behind is lost only after a warning, loot that finds no room stays with the island
///   object that would give it, a lock is broken only with the item that it asks for, a recipe is
///   announced only when it is new, an advertisement for energy gives energy, a relaunch neither gives
///   nor takes a free skip nor changes what an opened container holds;
/// - the world and the HUD: the pick-up feed shows only what came while the HUD was in sight, the
///   game's timed work goes on, the raft falls apart only where a shark breaks it, a warning fades soon
///   after it was last posted, a quest ready to claim is taken back unclaimed only by what the player
///   does or with a warning that says why, a tooltip tells what its thing says now, the gold mark of a
///   thing by the hero shows on the screen clear of the HUD and is drawn there, the way back warns of
///   something under a gold mark only while one shows on the island, the hero feels no more heat or cold
///   than his clothes let through, a hazard wears his gear only as often as it hits, and the hand button
///   marks a tool as missing exactly when the hero holds none.
class RuleWatch final : public Object {
public:
    explicit RuleWatch(Driver& driver);
    ~RuleWatch() override;
    RuleWatch(const RuleWatch&) = delete;
    RuleWatch& operator=(const RuleWatch&) = delete;

    /// Named in the faults found from now on, with the seed.
    void SetStep(std::string step) { _step = std::move(step); }
    /// Each rule once, in the order broken.
    [[nodiscard]] const std::vector<std::string>& GetFaults() const { return _faults; }
    /// Adds a fault that a trial found.
    void Report(const std::string& rule, const std::string& detail);

    /// Quits and launches again after so long, and checks that it added no item.
    void Relaunch(double secondsClosed = 0);
    /// The same for a relaunch of the caller's: before it, and once the hero stands again.
    void NoteBeforeQuit();
    void CheckAfterLaunch();

private:
    /// How many frames of the game as the driver plays it last so long, one at the least.
    [[nodiscard]] int FramesOf(double seconds) const;
    /// What dying may take, as the hero stood one frame before.
    struct Living {
        Census carried; ///< With the mail.
        Census mayLose; ///< The share of the worn stacks, and on an unsafe island all that can be dropped.
        bool holdsAny = false; ///< Anything that the death bag would take.
        Census bag; ///< The sack left by an earlier death, which a death with nothing to lose keeps.
        bool isBagLeft = false;
        Census wornAfterCut; ///< What should be worn again once the bag is back.
        int wornArmour = 0;
        /// The item and count in each slot of the pockets and then the bag, null and 0 where empty.
        std::vector<std::pair<const models::ItemModel*, int>> layout;
    };
    /// What the bag, once taken back, should put on again.
    struct BagToTake {
        Census worn;
        int armour = 0;
        bool wasWhole = false;
        bool wasNothingWorn = false;
        std::size_t kinds = 0; ///< Of items in the bag at the last look.
        int framesSinceTaken = -1;
    };

    void OnFrame();
    void FollowRun();
    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void OnLootSpawned(std::shared_ptr<records::ItemInSlot> stack, Vec3 position,
                       const std::string& objectId);
    void OnItemPickedUp(const models::ItemModel* item, int count);
    void OnLootGrabbed(const FloatingLootGrabbed& grabbed);
    void OnItemTaken(const ItemWasTaken& taken);
    void OnAdvertStarted(const Value& customData);
    void OnAdvertRewarded();
    void OnWindowOpened(WindowType type);
    void OnBreakInStarted(const Ref<ISearchableSceneObject>& target);
    void OnRecipeReceived(const models::RecipeModel* recipe);
    void OnIslandVisited(const models::IslandModel* island);
    void OnPointerDown(const Touch& touch);
    /// A press that reaches the world: none comes down on a banner that shows, nor on a warning that has been
    /// seen and does not yet fade.
    void OnWorldPress(Vec2 point);
    void OnPointerUp(const Touch& touch);
    void BeginStrikeHold(int pointer);
    void TakeUpFingersHeldReady(const WeaponButtonBeh* button);

    void CheckDeadEnemies();
    void CheckWearOnTheDead();
    void CheckAimedInSight();
    void OnHeroStruck(int damage, const models::EnemyConfig* enemy, Ref<SceneNode> enemyRoot);
    void CheckStrikersInSight();
    void CheckAimSteady();
    void CheckHookSteady();
    /// The buttons of the HUD's menus and its quest cards stand where a thumb learned them: each, shown on
    /// the same screen, in the same place and language, settles where it settled before, whatever else of the
    /// HUD comes or goes; the second quest card is where the second was, whichever quest it shows.
    void CheckMenuButtonsStayPut();
    void CheckHealsInAFight();
    void CheckBlowsBrokenOff();
    void CheckHeldHero();
    void CheckWalkByAHeldPress();
    void CheckCarriedBack();
    void OnHeroSpawned();
    void CheckSettledOnTheRaft();
    void CheckStandingOnTheDeck();
    void CheckOffersCaughtUp();
    void CheckStandingInsideSolids();
    void CheckLandingCircle();
    void CheckWayOutRing();
    void CheckLeftOnABuiltFloor();
    void FollowDeath();
    void CheckDeathLosses();
    void CheckBagLiesWhereHeRose();
    void CheckTakenFromTheBag(const Living& lastFrame);
    void CheckTakenBackMerged(const Living& lastFrame);
    void CheckSpeechOverTheDead();
    void CheckSpeechTakesNoTap();
    void CheckWindowsOverTheDead();
    void CheckDayWhileDead();
    void CheckTargetMarkOverTheDead();
    void CheckLessonOverTheDead();
    /// A lesson's card hides none of the words or controls of a popup: one that opens over the card is waited
    /// for.
    void CheckCardOverPopups();
    void CheckHudUnderTheBars();
    void CheckBareHold();
    void CheckHeldLooks();
    void OnLessonStepAdvanced(const models::TutorialStep* step);
    void CheckLessonAsks();
    void FollowLessonPointer();
    void CheckLessonHandOnItsThing();
    void CheckLessonHandAtThingInTheOpen(const ObjectId& thing);
    void CheckLessonSpotOnItsControl();
    void OnLessonPointerTapped();
    void CheckBagTakenBack();
    void CheckItemPanels();
    void CheckPanelsFollowChoice();
    void CheckSelectionFrame();
    void CheckStationCraftButtons();
    void CheckPiecesFollowTheirRecords();
    void CheckPiecesHeldByTheRaft();
    void CheckStoryItems();
    void CheckOpenedContainers();
    void FollowTutorialLoot();
    void CheckEnergyAdvert();
    void FollowKnownRecipes();
    void CheckProcessClock();
    void CheckHeldStrikes();
    void CheckStrikeKeepsSwimmerAfloat();
    void OnRaftPieceEaten(const std::shared_ptr<GameConstruction>& piece);
    void CheckRaftKeptWhole();
    void CheckWarningFades();
    void CheckSplashOverTheScene();
    void CheckClaimsKept();
    void CheckTooltipTold();
    void CheckMissingToolMarked();
    void CheckGoldMarksInSight();
    void CheckLeavingWarningMarked();

    [[nodiscard]] static Living LookAtTheLiving();

    Driver& _driver;
    std::string _step;
    std::set<std::string> _brokenRules;
    std::vector<std::string> _faults;
    long _frame = 0;
    const GameProfile* _profile = nullptr; ///< Of the run being watched.
    /// The island that the hero stood on at the last frame that found him; null on the raft.
    const models::IslandModel* _islandUnderfoot = nullptr;

    int _deadAimedFrames = 0;
    bool _wasAimedAtTheDead = false;
    int _weaponWear = 0;
    const void* _weapon = nullptr;
    int _unseenAimedFrames = 0;
    std::vector<Ref<EnemyLogic>> _strikers; ///< Those that struck the hero since the last frame was watched.
    bool _wasBuildingAtLastLook = false;
    int _framesInLandingCircle = 0;
    int _framesOnWayOutRing = 0;
    Ref<EnemyLogic> _aimed;        ///< At the last frame.
    Ref<EnemyLogic> _aimLetGo;     ///< Alive when it was let go for nothing, and not aimed at since.
    std::vector<long> _aimReturns; ///< The frames in which it was aimed at again.
    bool _wasAimingInWater = false;
    bool _couldHook = false;
    bool _wasLootInView = false;
    bool _wasInWater = false;
    std::vector<long> _hookReturns; ///< The frames in which the hook was made ready again, about one spot.
    Vec3 _hookReturnSpot;
    Vec2 _hookReturnSteering; ///< At the first of the returns.
    Ref<EnemyLogic> _sharkAtTheRaft;
    Ref<EnemyLogic> _aimedForAttacking; ///< The focus that an attack gave, held since.
    bool _hasAttackerBeenInBox = false; ///< Whether that one has been inside the focus's box since.
    Ref<EnemyLogic> _fought;            ///< The enemy in focus at the last frame, while it attacked.
    int _foughtHitPoints = 0;
    /// A creature's attack that came to nothing, and the frames since.
    struct MissedBlow {
        Ref<AttackEnemyBeh> attack;
        int frames = 0;
    };
    std::vector<MissedBlow> _missedBlows;

    /// A finger that came down on the weapon button while it answered a press, held since.
    struct StrikeHold {
        int pointer = 0;
        /// Another finger came down on the button too: the lifting of either ends the hold.
        bool isShared = false;
        int idleFrames = 0; ///< In which a strike was due and none began, without a break.
    };
    std::optional<StrikeHold> _strikeHold;
    /// A held strike led the swimmer at sea toward a shark that did not bite the raft, in the frame before or
    /// as he last floated, should a floor have begun to draw him up out of the water since.
    bool _wasStrikeLeadingSwimmer = false;
    /// Fingers that came down on nothing while no weapon button was there to take them.
    std::set<int> _fingersHeldReady;
    bool _wasWeaponButtonLive = false;
    MessageToken _attackedToken;

    MessageToken _warningToken;
    MessageToken _worldPressToken;
    int _warningPostedAtFrame = 0;   ///< The frame of the last warning posted.
    bool _isWarningReported = false; ///< Since that post.
    int _goldMarkHiddenLooks = 0;    ///< Slow looks in a row that found a gold mark by the hero out of sight.

    /// How far apart the raft lies: its pieces of floor, and the trailers with no floor to hang from.
    struct RaftPieces {
        int floors = 0;
        int trailersAdrift = 0;
    };
    std::optional<RaftPieces> _raftPieces; ///< As the last look found them.
    /// The quests ready to claim at the last look, and whether the player was building or moving pieces then.
    std::set<const models::QuestModel*> _claimableQuests;
    bool _wasBuilding = false;
    int _staleTooltipLooks = 0;  ///< Slow looks in a row at a tooltip that tells what nothing shown says.
    bool _wasRaftBroken = false; ///< By a shark, since the last look.

    Vec3 _heroPosition;
    float _heldWalk = 0; ///< How far the hero has walked by the movement axes since touch came to be held.
    /// The movement keys and the fingers held down since touch was last held, while they stay down and no
    /// other comes down.
    std::set<int> _heldThroughAHold;

    /// The scene the hero last came into, and whether he has walked on the same way ever since.
    struct Arrival {
        std::string scene;
        std::string cameFrom;
        std::optional<Vec2> way; ///< Of the movement axes, once they steer.
        int frames = 0;
        bool isWalkingOn = false;
        int framesInPassage = 0;
        bool isInPassageSinceArriving = false; ///< Stepped into before it could carry him.
        int framesSincePassage = std::numeric_limits<int>::max() / 2; ///< Since he was last in one.
    };
    Arrival _arrival;
    bool _isBackFromIsland = false; ///< On the way from an island, until the hero has settled on the raft.
    int _framesSinceSpawned = -1;   ///< Since the hero was last set in the scene; -1 before.
    bool _wasFloorFreeAtSpawn = false;
    std::uint64_t _spawnedAt = 0; ///< The server's time as the hero was last set in the scene.
    int _framesInsideSolid = 0;   ///< Without a break, up to the last frame.
    /// The floor under the hero on the raft, and whether a piece other than a floor stood on it.
    std::optional<std::pair<Vector2i, bool>> _heroFloor;
    int _framesOnBuiltFloor = -1; ///< Since a piece was built on the floor where he stands; -1 when none was.
    /// Each piece of the raft by its id, cell and turn, as the piece on the hero's floor was lifted from it
    /// while he stood there; none while nothing is lifted from under him.
    std::optional<std::vector<std::tuple<std::uint32_t, Vector2i, int>>> _placementsAtLift;

    std::optional<Living> _living;
    int _framesSinceRise = -1;                          ///< -1 once the bag has been looked for.
    int _deadFrames = -1;                               ///< Since the hero died; -1 while he lives.
    std::optional<std::pair<int, float>> _dayWhileDead; ///< The day and its time, while the hero lies dead.
    /// What was paid for something since the hero was last seen standing: spent, not lost.
    Census _paidSinceAlive;
    MessageToken _takenToken;
    MessageToken _grabbedToken;
    std::optional<BagToTake> _bagToTake;

    Ref<Component> _selectedItem; ///< The slot view whose item the panels were last told to show.
    std::weak_ptr<records::ItemSlot> _selectedSlot; ///< What it showed then.

    struct TutorialLoot {
        std::shared_ptr<records::ItemInSlot> stack;
        bool wasHooked = false;
        bool isLanded = false; ///< Its item came aboard while it was on the hook, not lost with a scene.
    };
    /// The tutorial's loot set afloat in this run, by its object's id, or by its item and place for loot that
    /// has no id.
    std::map<std::string, TutorialLoot> _tutorialLoot;
    /// Where a button of the HUD's menus was last seen and where it last settled, by button, screen, place
    /// and language.
    struct MenuButtonPlace {
        Rect settled;
        Rect seen;
        int framesSeen = 0;
    };
    std::map<std::string, MenuButtonPlace> _menuButtonPlaces;
    std::set<std::string> _receivedTutorialLoot; ///< In this run or an earlier one.
    std::optional<Census> _beforeQuit;
    std::optional<OpenedContainers> _openedBeforeQuit;
    std::optional<bool> _wasResearchSkipFree;

    std::optional<int> _energyAsAdvertStarted; ///< While an advertisement for energy plays.
    /// The lower of the energy as the advertisement for energy began and as its reward was granted.
    std::optional<int> _energyBeforeAdvert;

    std::set<const models::RecipeModel*> _knownRecipes; ///< As the last frame ended.

    std::shared_ptr<Process> _clockProbe; ///< A short wait in frame time, which no pause holds.
    int _clockProbeFrames = 0;

    FeedWatch _feed;
    CardWatch _cards;
    QuickTapWatch _quickTaps;
    LeftBehindWatch _leftBehind;
    LeftoversWatch _leftovers;
    StillRowsWatch _stillRows;
    FeltWeatherWatch _feltWeather;
    HazardWearWatch _hazardWear;
    StillWorldWatch _stillWorld;
    StillButtonWatch _stillButtons;
    PieceTapWatch _pieceTaps;
    LessonHandWatch _lessonHand;
    LessonLootWatch _lessonLoot;

    Ref<TutorialObjectButton> _lessonPointer; ///< Whose counted taps are judged.
    int _straySpotFrames = 0;                 ///< At rest away from the control that the spotlight shows.
    int _handAtCoveredThingFrames = 0;  ///< Shown at a thing in the world that lies partly under a control.
    int _curtainsOverTheDeadFrames = 0; ///< Without a break, up to the last frame.
    int _cardOverPopupFrames = 0;       ///< The same.
    int _heldLitFrames = 0;             ///< The same.
    float _lastBarsDepth = 0;           ///< How far the cinema's lower bar stood in, the frame before.
    int _bareHoldFrames = 0;            ///< Touch held with nothing asked, without a break.
    int _barePauseFrames = 0;           ///< The game paused by a lesson with nothing asked, so too.

    /// The lesson's step under way, and what befell the raft since it began.
    const models::TutorialStep* _lessonStep = nullptr;
    LessonStepRaft _lessonStepRaft;
    /// A step counted done, as it stood then. It is judged a frame later, when the next step may well have
    /// begun: the tap on the lesson's hand that passes the step reaches the control beneath only after the
    /// lesson has heard it.
    struct PassedLessonStep {
        const models::TutorialStep* step = nullptr;
        LessonStepRaft raft;
        long atFrame = 0;
    };
    std::optional<PassedLessonStep> _passedLessonStep;
};

} // namespace tide
