#pragma once

#include "engine/base/Math.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/story/StoryEnums.h"

#include <string>

namespace tide::models {

/// Base of what a scripted tutorial can do.
struct TutActBase : DesignModel {};

/// Lets the player skip the step.
struct TutActCanSkipCurrentStep : TutActBase {};

/// Switches the game mode.
struct TutActChangeGameMode : TutActBase {
    int mode = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Waits.
struct TutActDelay : TutActBase {
    float delay = 0; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// Takes the popup away.
struct TutActHidePopup : TutActBase {};

/// Pans to a named object.
struct TutActMoveCamera : TutActBase {
    float speed = 0;
    std::string targetId;

    void ReadFields(FieldReader& fields) override;
};

/// Opens a window.
struct TutActOpenWindow : TutActBase {
    WindowType windowType{};

    void ReadFields(FieldReader& fields) override;
};

/// Names a timeline. Nothing plays it.
struct TutActPlayTimeline : TutActBase {
    std::string timeline;

    void ReadFields(FieldReader& fields) override;
};

/// Waives or restores the price of skipping a craft.
struct TutActSetCraftFreeSkip : TutActBase {
    bool free = false;

    void ReadFields(FieldReader& fields) override;
};

/// Holds or releases the craft timers.
struct TutActSetCraftTimer : TutActBase {
    bool isFrozen = false;
    int frozenTimer = 0; ///< Seconds left.

    void ReadFields(FieldReader& fields) override;
};

/// Wakes enemies or puts them away.
struct TutActSetEnemiesActive : TutActBase {
    bool active = false;

    void ReadFields(FieldReader& fields) override;
};

/// Shows or hides the fader.
struct TutActSetFader : TutActBase {
    bool active = false;

    void ReadFields(FieldReader& fields) override;
};

/// Shows or hides the story's fader.
struct TutActSetFaderForStory : TutActBase {
    bool active = false;

    void ReadFields(FieldReader& fields) override;
};

/// Eases the game to a stop, or back to speed.
struct TutActSetGamePause : TutActBase {
    bool pause = false;
    float time = 0; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// Shows or hides the HUD.
struct TutActSetHudVisible : TutActBase {
    bool visible = false;

    void ReadFields(FieldReader& fields) override;
};

/// Blocks or allows touches on the interface.
struct TutActSetInteractable : TutActBase {
    bool interactable = false;

    void ReadFields(FieldReader& fields) override;
};

/// Lights up a named object or a point of the screen.
struct TutActSetObjectHighlight : TutActBase {
    Vec2 offset{};
    std::string objectId;
    Vec2 screenPoint{};
    bool visible = false;

    void ReadFields(FieldReader& fields) override;
};

/// Points at a named object or a point of the screen.
struct TutActSetObjectPointer : TutActBase {
    Vec2 offset{};
    bool visible = false;
    std::string objectId;
    RotationType rotationType{};
    bool waitClick = false;
    Vec2 screenPoint{};

    void ReadFields(FieldReader& fields) override;
};

/// Places the hero.
struct TutActSetPlayerPosition : TutActBase {
    Vec3 position{};
    int rotation = 0; ///< Yaw in degrees.

    void ReadFields(FieldReader& fields) override;
};

/// Starts or stops the rain.
struct TutActSetRain : TutActBase {
    bool isRain = false;
    int rainDuration = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Waives or restores the price of skipping research.
struct TutActSetResearchFreeSkip : TutActBase {
    bool free = false;

    void ReadFields(FieldReader& fields) override;
};

/// Holds or releases the research timer.
struct TutActSetResearchTimer : TutActBase {
    bool isFrozen = false;
    int frozenTimer = 0; ///< Seconds left.

    void ReadFields(FieldReader& fields) override;
};

/// Brings the shark back if it has strayed.
struct TutActSetSharkPosition : TutActBase {
    Vec3 position{};
    int rotation = 0;         ///< Yaw in degrees.
    float applyThreshold = 0; ///< Metres from the origin.

    void ReadFields(FieldReader& fields) override;
};

/// Sets the shark on the raft.
struct TutActSharkAttackRaft : TutActBase {};

/// Plays a cutscene.
struct TutActShowCutscene : TutActBase {
    CutsceneName name{};

    void ReadFields(FieldReader& fields) override;
};

/// Shows a tutor popup.
struct TutActShowPopup : TutActBase {
    ModelRef<TutorialStepModel> step;
    std::string closeText;
    bool fadeBg = false;
    bool selfClose = false;

    void ReadFields(FieldReader& fields) override;
};

/// Sets a named piece of loot afloat.
struct TutActSpawnLoot : TutActBase {
    Ingredient ingredient;
    Vec3 position{};
    std::string objectId;

    void ReadFields(FieldReader& fields) override;
};

/// Waits for a scene.
struct TutActWaitForChangeScene : TutActBase {
    std::string scene;

    void ReadFields(FieldReader& fields) override;
};

/// Waits until no window is open.
struct TutActWaitForCloseAll : TutActBase {};

/// Waits until no piece is chosen to be placed or moved on the raft, the building store left open.
struct TutActWaitForPlacing : TutActBase {};

/// Waits until a thing of the scene shows, as the tick of the piece that the lesson asks to be built, which
/// shows only while that piece is chosen to be placed.
struct TutActWaitForChosen : TutActBase {
    std::string objectId;
    /// Said by the hero, and kept in sight, for as long as the thing does not show, as while the player has
    /// chosen another piece or let the asked one go; none if empty.
    std::string wantText;

    void ReadFields(FieldReader& fields) override;
};

/// Waits until the hero has walked so far on the raft.
struct TutActWaitForWalk : TutActBase {
    float distance = 0; ///< Metres, across the sea's plane.
    /// Said by the hero for as long as he swims meanwhile, as a swim is no walk on the raft; none if empty.
    std::string awayText;
    /// The stick that the lesson's hand shows him, by its object id: shown again whenever the hand has gone,
    /// as a tap on it or a drag of the stick hides it, while he stands aboard. Only if `pointsAgain`.
    bool pointsAgain = false;
    std::string objectId;
    RotationType rotationType{};

    void ReadFields(FieldReader& fields) override;
};

/// Waits until the hero holds enough of an item.
struct TutActWaitForItem : TutActBase {
    ModelRef<ItemModel> item;
    int count = 0;
    /// The loot that brings the item, pointed at again whenever its hand has gone while the hero cannot throw
    /// (a tap whose throw missed, a swim) and he stands aboard with his hook free once more; none if empty.
    std::string objectId;
    RotationType rotationType{};
    /// Said by the hero as the wait begins short with none of the lesson's loot afloat; none if empty.
    std::string wantText;
    /// Said by the hero for as long as he swims while the lesson's loot waits to be hooked; none if empty.
    std::string awayText;

    void ReadFields(FieldReader& fields) override;
};

/// Lets the lesson go on only while the hero's status still calls for it, as a hint on hunger only while he
/// is hungry. Otherwise the lesson is withdrawn: it ends as though it had never begun, and the hint that
/// brought it waits again for its moment.
struct TutActWithdrawIfMoot : TutActBase {
    HeroStatType status{};
    int least = 0; ///< The lowest value at which the lesson still holds.
    int most = 0;  ///< The highest.

    void ReadFields(FieldReader& fields) override;
};

/// Lets a lesson on the building store's furnishing tab go on only while the hero carries a piece to place
/// from it. Otherwise the lesson is withdrawn, as `TutActWithdrawIfMoot` withdraws one, until its next
/// moment.
struct TutActWithdrawIfNothingToPlace : TutActBase {};

/// Waits until no piece of the raft is bitten: each mended, or gone.
struct TutActWaitForRepair : TutActBase {
    /// The control that leads to the mending, pointed at again whenever the player is back in play with a
    /// piece still bitten; none if empty.
    std::string objectId;
    RotationType rotationType{};
    std::string wantText;   ///< Said by the hero while he cannot pay for any mending; none if empty.
    std::string mendedText; ///< Said by the hero once every bitten piece is mended; none if empty.
    /// Said by the hero instead where a bitten piece went before it was mended, as one taken apart; none if
    /// empty.
    std::string lostText;
    /// Said by the hero for as long as he swims meanwhile, as building is done from the raft; none if empty.
    std::string awayText;

    void ReadFields(FieldReader& fields) override;
};

/// Waits for a window.
struct TutActWaitForOpenWindow : TutActBase {
    WindowType windowType{};

    void ReadFields(FieldReader& fields) override;
};

/// Waits for the shark to bite.
struct TutActWaitSharkAttack : TutActBase {};

/// Waits for the shark to let go. A lesson's shark may be sent off before it has eaten what it bites.
struct TutActWaitSharkStopAttack : TutActBase {
    float sendOffAfter = 0;  ///< Seconds; 0 waits for as long as the shark bites.
    std::string sendOffText; ///< Said by the hero when the shark is sent off; none if empty.
    /// Said instead when he struck it before it was sent off; if empty, `sendOffText` is said.
    std::string struckSendOffText;
    /// Said by the hero when the shark leaves the raft for him as he swims, as any shark goes for a swimmer;
    /// the lesson then waits until he strikes it or is back aboard. If empty, a swimmer is left alone.
    std::string huntText;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
