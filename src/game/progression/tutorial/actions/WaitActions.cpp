#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/speech/DialogPhrasesManager.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/GUIManager.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tide {

namespace {

using namespace models;

/// Calls the hero back aboard, for as long as he swims, while a lesson waits for what he can only do there:
/// at once if he is in the sea as the wait begins, after a dip if he goes in while it waits. The word is said
/// again before its bubble is gone, and as soon as other words take its place, so that it stays in sight; a
/// window over the sea holds it back.
class SwimmerCall {
public:
    /// The key of the word; an empty one says nothing.
    explicit SwimmerCall(const std::string& key) : _key(key) {}

    /// Now and then while the wait lasts, from its start; true while the hero is being called back. The word
    /// is said only while `isTrue`, and taken back when it no longer is.
    bool Look(bool isSwimming, bool isTrue = true) {
        const double now = Time::GetRealTime();
        const bool isFirstLook = !_hasLooked;
        _hasLooked = true;
        if (!isSwimming) {
            _swimStartedAt.reset();
            TakeBack();
            return false;
        }
        _swimStartedAt = _swimStartedAt.value_or(isFirstLook ? now - DIP_SECONDS : now);
        if (now - *_swimStartedAt < DIP_SECONDS) {
            return false;
        }
        if (!isTrue) {
            TakeBack();
        } else if (!IsInSight(now)) {
            SayNow();
        }
        return true;
    }
    /// As to a swimmer whose deed was refused.
    void SayNow() {
        if (!_key.empty()) {
            _saidAt = Time::GetRealTime();
            DialogPhrasesManager::ShowMessage(BackendLocalization::Get(_key));
        }
    }

private:
    /// A hero back aboard is no longer told that he swims.
    void TakeBack() {
        const auto* bubble =
            std::exchange(_saidAt, std::nullopt) ? Scenes::FindComponent<MessengerPopup>() : nullptr;
        if (bubble && bubble->Says(BackendLocalization::Get(_key))) {
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::DialogueBubble);
        }
    }
    [[nodiscard]] bool IsInSight(double now) const {
        const GUIManager* gui = GUIManager::GetInstance();
        if (gui && !gui->GetOpenedWindowTypes().empty()) {
            return true;
        }
        // A bubble lives for the phrase's time: it is renewed a little before.
        constexpr double RENEW_SECONDS = DialogPhrasesManager::DIALOG_PHRASE_DURATION - 0.5;
        const auto* bubble = Scenes::FindComponent<MessengerPopup>();
        return _saidAt && now - *_saidAt < RENEW_SECONDS && bubble &&
               bubble->Says(BackendLocalization::Get(_key));
    }

    /// A step off the deck's edge and straight back is no swim.
    static constexpr double DIP_SECONDS = 0.5;
    std::string _key;
    bool _hasLooked = false;
    std::optional<double> _swimStartedAt;
    std::optional<double> _saidAt;
};

/// How long nothing has been said and no window has stood over the play: a newcomer left that long with
/// a want unmet is told it again.
class Silence {
public:
    [[nodiscard]] bool IsTooLong() {
        const GUIManager* gui = GUIManager::GetInstance();
        const bool isAnyWindowOpen = gui && !gui->GetOpenedWindowTypes().empty();
        if (isAnyWindowOpen || Scenes::FindComponent<MessengerPopup>()) {
            _since.reset();
            return false;
        }
        constexpr double REMIND_SECONDS = 4;
        const double now = Time::GetRealTime();
        _since = _since.value_or(now);
        return now - *_since >= REMIND_SECONDS;
    }
    void Reset() { _since.reset(); }

private:
    std::optional<double> _since;
};

bool IsSwimming(Container& container) {
    const auto* monitor = container.TryResolve<PlayerInteractionMonitor>();
    return monitor && monitor->IsPlayerInWater();
}

/// It goes for the hero by its own ways, as its aggro shows: not merely counted by the lesson among those
/// attacking him. The aggro sits on the creature's rig, beside its logic.
bool IsAggroOn(EnemyLogic& enemy) {
    const auto* aggro =
        enemy.controllerNode ? enemy.controllerNode->GetComponentInChildren<EnemyAggroWatcher>() : nullptr;
    return aggro && aggro->IsActiveAndEnabled();
}

/// It senses the hero in the water and hunts him.
bool IsAfterTheSwimmer(EnemyLogic& enemy) {
    auto* radar = enemy.GetComponentInParent<PlayerRadar>();
    return IsAggroOn(enemy) && radar && radar->IsAnyPlayerInWater();
}

/// The lesson's shark while it lives.
EnemyLogic* FindTheLessonsShark() {
    constexpr const char* SHARK_ID = "Shark";
    ObjectId* shark = ObjectsRegisterer::FindActiveObject(SHARK_ID);
    auto* logic = shark ? shark->GetNode().GetComponentInChildren<EnemyLogic>() : nullptr;
    return logic && logic->IsAlive() ? logic : nullptr;
}

/// Waits in frame time, which the tutorial's pause does not stop.
class ActionDelay final : public TutorialAction<TutActDelay> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"Delay", _model.delay}}; }
    void OnStart() override { TimedRoutines::Wait(_model.delay, Finisher()); }
};

/// Waits until the scene is the current one, and is not being left.
class ActionWaitForChangeScene final : public TutorialAction<TutActWaitForChangeScene> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"Scene", _model.scene}}; }
    void OnStart() override {
        const IslandsController* islands = InjectHelper::GetIslandController();
        const bool isLeaving = islands ? islands->IsChangingScene() : Scenes::IsSingleLoadRequested();
        if (Scenes::GetCurrent().GetName() == _model.scene && !isLeaving) {
            Finish();
        } else {
            _subscriptions.Add(Scenes::OnLoaded(), {this, &ActionWaitForChangeScene::OnLoaded});
        }
    }
    void OnLoaded(Scene& scene, LoadMode) {
        if (scene.GetName() == _model.scene) {
            Finish();
        }
    }
};

/// Waits until no window or popup is open, and the player has left the building store too: it is no window,
/// yet a card shown over it would hide its tabs. Dragging the view or a piece in the store is building too. A
/// fallen hero's screen belongs to the death window, which comes a moment after he falls: the wait goes on
/// until he has risen.
class ActionWaitForCloseAll final : public TutorialAction<TutActWaitForCloseAll> {
    using TutorialAction::TutorialAction;
    void OnStart() override {
        if (IsAllClosed()) {
            Finish();
            return;
        }
        _subscriptions.Add(GUIManager::AllClosed(), {this, &ActionWaitForCloseAll::FinishIfAllClosed});
        _subscriptions.Add(GlobalEvents::General().GameModeChanged,
                           {this, [this](GameMode) { FinishIfAllClosed(); }});
        _subscriptions.Add(GlobalEvents::General().CutsceneFinished,
                           {this, [this](Cutscene&) { FinishIfAllClosed(); }});
        _subscriptions.Add(GlobalEvents::Hero().PlayerResurrected,
                           {this, &ActionWaitForCloseAll::FinishIfAllClosed});
    }
    void FinishIfAllClosed() {
        if (IsAllClosed()) {
            Finish();
        }
    }
    [[nodiscard]] bool IsAllClosed() const {
        constexpr GameMode BUILDING =
            GameMode::ConstructionsStore | GameMode::ConstructionsDrag | GameMode::ConstructionsWorldMove;
        const GUIManager* gui = GUIManager::GetInstance();
        const auto* mode = _container->TryResolve<CurrentGameMode>();
        const bool isBuilding = mode && SharesBit(mode->GetGameMode(), BUILDING);
        // A cutscene closes every window and takes the screen: what waits for a free screen waits for its
        // end.
        const auto* cutscenes = Scenes::FindComponent<CutsceneManager>();
        const bool isWatching = cutscenes && cutscenes->IsSceneRunning();
        const StatusController* statuses = InjectHelper::GetStatusController();
        const bool isDead = statuses && statuses->IsDead();
        return (!gui || !gui->IsAnyOpened()) && !isBuilding && !isWatching && !isDead;
    }
};

/// Waits until no piece is chosen to be placed or moved, as a card that the building store brings while a
/// piece is chosen would lie over the piece and its widget; the store itself may stay open. The store turns
/// to the piece's tab as the piece is asked for, before its widget shows: the first look waits a moment.
class ActionWaitForPlacing final : public TutorialAction<TutActWaitForPlacing> {
    using TutorialAction::TutorialAction;
    void OnStart() override {
        constexpr float SETTLE_SECONDS = 0.05f;
        TimedRoutines::Wait(SETTLE_SECONDS, {this, &ActionWaitForPlacing::Look});
    }
    void Look() {
        if (!IsPlacing()) {
            Finish();
            return;
        }
        _subscriptions.Add(GlobalEvents::Ui().WindowWasClosed, {this, [this](WindowType) {
                                                                    if (!IsPlacing()) {
                                                                        Finish();
                                                                    }
                                                                }});
    }
    /// The building widget stands over a piece for as long as it is chosen.
    [[nodiscard]] static bool IsPlacing() {
        GUIManager* gui = GUIManager::GetInstance();
        const auto* widget =
            gui ? dynamic_cast<const WinConstruction*>(gui->GetConstructionWidget()) : nullptr;
        return widget && !widget->IsClosed() && widget->HasTarget();
    }
};

/// Waits until a thing of the scene shows, as the tick of the piece that the lesson asks to be built. While
/// it does not, as while the player has chosen another piece in its place or let it go, the hero says what
/// the lesson wants, kept in sight as a swimmer's call is; the word goes as the thing shows.
class ActionWaitForChosen final : public TutorialAction<TutActWaitForChosen> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"ObjectId", _model.objectId}, {"WantText", _model.wantText}};
    }
    void OnStart() override {
        if (IsShown()) {
            Finish();
            return;
        }
        constexpr float LOOK_SECONDS = 0.25f;
        constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
        _subscriptions.Add(
            TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS, {this, &ActionWaitForChosen::Look}));
    }
    void Look() {
        const bool isShown = IsShown();
        _want.Look(!isShown);
        if (isShown) {
            Finish();
        }
    }
    [[nodiscard]] bool IsShown() const {
        return ObjectsRegisterer::FindActiveObject(_model.objectId) != nullptr;
    }

    SwimmerCall _want{_model.wantText};
};

/// Waits for a window, or for the next opening of a popup.
class ActionWaitForOpenWindow final : public TutorialAction<TutActWaitForOpenWindow> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override { return {{"WindowType", _model.windowType}}; }
    void OnStart() override {
        const GUIManager* gui = GUIManager::GetInstance();
        if (gui && std::ranges::count(gui->GetOpenedWindowTypes(), _model.windowType) > 0) {
            Finish();
        } else {
            _subscriptions.Add(GlobalEvents::Ui().WindowWasOpened,
                               {this, &ActionWaitForOpenWindow::OnOpened});
        }
    }
    void OnOpened(WindowType type) {
        if (type == _model.windowType && type != WindowType::None) {
            Finish();
        }
    }
};

/// Waits until one stack of the item changes and is large enough. Only currencies count from the start. A
/// hand at the loot that brings the item may go before it comes: a tap sends the hand away as the hook is
/// thrown, and a throw may miss. The loot is pointed at again once the hero stands aboard with his hook free,
/// for as long as the wait lasts. A hero who begins short with no such loot afloat is told where the item
/// comes from. A swimmer, who cannot throw, is told to go back aboard for as long as he swims, with no hand
/// at loot that he cannot hook from the water.
class ActionWaitForItem final : public TutorialAction<TutActWaitForItem> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Item", _model.item.GetId()}, {"Count", _model.count},
                {"ObjectId", _model.objectId}, {"RotationType", _model.rotationType},
                {"WantText", _model.wantText}, {"AwayText", _model.awayText}};
    }
    void OnStart() override {
        if (IsCarried()) {
            Finish();
            return;
        }
        _subscriptions.Add(GlobalEvents::Inventory().ItemInSlotUpdated,
                           {this, &ActionWaitForItem::OnUpdated});
        const bool isLootAfloat =
            !_model.objectId.empty() && ObjectsRegisterer::FindActiveObject(_model.objectId) != nullptr;
        if (!isLootAfloat && !_model.wantText.empty()) {
            Say(_model.wantText);
            // Wanted from wherever the player finds it, it is said again whenever nothing has been said for
            // a while, so that the lesson never waits with nothing to tell what it waits for.
            constexpr float LOOK_SECONDS = 0.25f;
            constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
            _subscriptions.Add(
                TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS, {this, [this] {
                                                                                if (_silence.IsTooLong()) {
                                                                                    _silence.Reset();
                                                                                    Say(_model.wantText);
                                                                                }
                                                                            }}));
        }
        if (!_model.objectId.empty()) {
            _subscriptions.Add(GlobalEvents::Tutorial().HideObjectPointer, {this, [this] {
                                                                                _isHandGone = true;
                                                                                _goneAt = Time::GetRealTime();
                                                                                CallBackATappingSwimmer();
                                                                            }});
            _subscriptions.Add(GlobalEvents::Tutorial().ShowObjectPointer,
                               {this, [this](ObjectId&, Vec2, RotationType) { _isHandGone = false; }});
            constexpr float LOOK_SECONDS = 0.25f;
            constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
            _subscriptions.Add(TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS,
                                                       {this, &ActionWaitForItem::PointAgainIfGone}));
        }
        if (!_model.awayText.empty()) {
            constexpr float LOOK_SECONDS = 0.25f;
            constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
            _subscriptions.Add(TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS,
                                                       {this, &ActionWaitForItem::CallBackASwimmer}));
            CallBackASwimmer();
        }
    }
    void OnUpdated(const std::shared_ptr<records::ItemInSlot>& stack) {
        if (stack && stack->GetItem() && stack->GetItem() == _model.item.Get() &&
            (stack->GetCount() >= _model.count || IsCarried())) {
            Finish();
        }
    }
    /// Counted where a build is paid from: what was hooked lies in the pockets, and a lesson that waits for
    /// what the hero already holds would wait for ever.
    [[nodiscard]] bool IsCarried() const {
        return InjectHelper::GetInventoryController()->GetCarriedCount(_model.item) >= _model.count;
    }
    static void Say(const std::string& key) {
        if (!key.empty()) {
            DialogPhrasesManager::ShowMessage(BackendLocalization::Get(key));
        }
    }
    /// The hand goes from loot that a swimmer cannot hook; it comes back once he stands aboard.
    void CallBackASwimmer() {
        if (_swimmerCall.Look(IsSwimming(*_container)) && !_model.objectId.empty() && !_isHandGone) {
            GlobalEvents::Tutorial().HideObjectPointer.Invoke();
        }
    }
    /// A swimmer's tap at the loot throws nothing: he is told why at once.
    void CallBackATappingSwimmer() {
        if (IsSwimming(*_container)) {
            _swimmerCall.SayNow();
        }
    }
    void PointAgainIfGone() {
        const auto* monitor = _container->TryResolve<PlayerInteractionMonitor>();
        ObjectId* loot = _isHandGone ? ObjectsRegisterer::FindActiveObject(_model.objectId) : nullptr;
        // Loot on the hook is on its way in; loot gone from the sea is pointed at only if it floats again.
        const auto* floating = loot ? loot->GetComponent<FloatingLootBeh>() : nullptr;
        // The hero goes to the raft's edge before he throws.
        constexpr double THROW_SECONDS = 1;
        const bool isStandingFree = monitor && monitor->CanNavigateToHookPos() && !monitor->IsPlayerMoving();
        if (!floating || floating->IsOnHook() || !isStandingFree ||
            Time::GetRealTime() - _goneAt < THROW_SECONDS) {
            return;
        }
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*loot, {}, _model.rotationType);
    }

    SwimmerCall _swimmerCall{_model.awayText};
    Silence _silence;
    bool _isHandGone = false;
    double _goneAt = 0;
};

/// Waits until the raft has no bitten piece left. A piece eaten whole or taken apart is gone, and one mended
/// before the wait began leaves nothing to wait for. Meanwhile the hand shows the way to the mending: while
/// building, at a bitten piece's hammer until one is chosen, and then at its Repair; back in play with a
/// piece still bitten, at the control that leads into building. A hero who cannot pay for any mending is
/// shown no way that ends at a grey Repair: the hand goes, and he says what the mending wants, and says it
/// again whenever nothing has been said for a while, until what he carries pays for it. At the end he says
/// whether it all was mended, or some of it lost unmended.
class ActionWaitForRepair final : public TutorialAction<TutActWaitForRepair> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"ObjectId", _model.objectId}, {"RotationType", _model.rotationType},
                {"WantText", _model.wantText}, {"MendedText", _model.mendedText},
                {"LostText", _model.lostText}, {"AwayText", _model.awayText}};
    }
    void OnStart() override {
        GameRaft& raft = *InjectHelper::GetGameRaft();
        if (!raft.AnyConstructionRequiresRepair()) {
            Finish();
            return;
        }
        for (const GameRaft::Construction& piece : raft.GetConstructions()) {
            Watch(piece);
        }
        // A piece built meanwhile may be bitten too.
        _subscriptions.Add(raft, raft.OnConstructionAdded, {this, &ActionWaitForRepair::Watch});
        _subscriptions.Add(raft, raft.OnConstructionRemoved,
                           {this, [this](const GameRaft::Construction& piece) {
                                _isAnyLost |= piece && piece->IsDamaged();
                                FinishIfMended();
                            }});
        _subscriptions.Add(GlobalEvents::Tutorial().HideObjectPointer,
                           {this, [this] { _pointedAt.clear(); }});
        constexpr float LOOK_SECONDS = 0.25f;
        constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
        _subscriptions.Add(TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS,
                                                   {this, &ActionWaitForRepair::ShowTheWay}));
    }
    void ShowTheWay() {
        // The lesson stands aside over a fallen hero, who says nothing; he is shown the way once he rises.
        if (const StatusController* statuses = InjectHelper::GetStatusController();
            _isEnding || (statuses && statuses->IsDead())) {
            return;
        }
        // A swimmer, whom the hand may not reach, is called back to the raft that he mends.
        const bool isCalledBack = _swimmerCall.Look(IsSwimming(*_container));
        if (!CanPayForAMending()) {
            PutTheHandAway();
            if (!isCalledBack) {
                SayWhatTheMendingWants();
            }
            return;
        }
        _isWantSaid = false;
        _silence.Reset();
        const std::string next = FindNextControl();
        ObjectId* control = next.empty() ? nullptr : ObjectsRegisterer::FindActiveObject(next);
        if (!control) {
            // Where the way is not in sight while building, as while a piece of furniture is placed, no hand
            // is better than one at what no longer leads there. In play the hand stands aside by itself while
            // Build is under a window.
            if (!_pointedAt.empty() && next != _model.objectId) {
                GlobalEvents::Tutorial().HideObjectPointer.Invoke();
            }
            return;
        }
        if (next == _pointedAt) {
            return;
        }
        _pointedAt = next;
        // The building tab stands between the hint above it and the strip below: the hand comes from beside
        // it.
        const RotationType side = next == BUILD_TAB_ID ? RotationType::Left : _model.rotationType;
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*control, {}, side);
    }
    [[nodiscard]] bool CanPayForAMending() const {
        const auto* production = _container->TryResolve<ProductionController>();
        return !production ||
               std::ranges::any_of(InjectHelper::GetGameRaft()->GetConstructions(),
                                   [production](const GameRaft::Construction& piece) {
                                       return piece && piece->IsDamaged() && production->CanRepair(*piece);
                                   });
    }
    /// The hand, and the spotlight that came with the card, as the want begins.
    void PutTheHandAway() {
        if (!_pointedAt.empty()) {
            GlobalEvents::Tutorial().HideObjectPointer.Invoke();
        }
        if (!_isWantSaid) {
            GlobalEvents::Tutorial().HideFader.Invoke();
        }
    }
    /// Once as the want begins, and again each time the player chooses a bitten piece he cannot pay for, so
    /// that a grey Repair never stands without a word of why; and to a player who was told and waits, once
    /// nothing has been said for a while, as the hand that would show him more is gone.
    void SayWhatTheMendingWants() {
        const bool isRepairShown = ObjectsRegisterer::FindActiveObject(REPAIR_BUTTON_ID) != nullptr;
        const bool isRepairNewlyShown = isRepairShown && !_wasRepairShown;
        _wasRepairShown = isRepairShown;
        if ((_isWantSaid && !isRepairNewlyShown && !IsSilentTooLong()) || _model.wantText.empty()) {
            return;
        }
        _isWantSaid = true;
        _silence.Reset();
        DialogPhrasesManager::ShowMessage(BackendLocalization::Get(_model.wantText));
    }
    /// No words in sight, and no window over the play, for longer than a newcomer waits to be told again.
    [[nodiscard]] bool IsSilentTooLong() { return _silence.IsTooLong(); }
    /// The id of what the player taps next on the way to the mending. The furnishing tab greys the bitten
    /// pieces, which then take no tap: the way goes back by the building tab.
    [[nodiscard]] std::string FindNextControl() const {
        const auto* mode = _container->TryResolve<CurrentGameMode>();
        if (!mode || mode->GetGameMode() == GameMode::MainGamePlay) {
            return _model.objectId;
        }
        if (ObjectsRegisterer::FindActiveObject(REPAIR_BUTTON_ID)) {
            return REPAIR_BUTTON_ID;
        }
        // A new piece chosen from the store is placed where the player sees it: a hand at a hammer would lie
        // over it. The way goes on once it is set down or let go.
        const auto* widget = Scenes::FindComponent<WinConstruction>();
        if (widget && widget->IsPlacingNew()) {
            return "";
        }
        // The hammer over a bitten piece is what building shows the player to tap; the hero often stands on
        // the piece just bitten and hides it, and the mark steps aside from him. Where no mark shows, as on
        // the furnishing tab, the hand shows the piece itself.
        if (ObjectsRegisterer::FindActiveObject(RepairNotificator::MARK_ID)) {
            return RepairNotificator::MARK_ID;
        }
        // A piece still chosen once it is mended, while another is bitten, hides the hammers, and its panel
        // may lie over the other piece: Accept lets it go.
        if (widget && widget->IsHoldingUnchanged() && ObjectsRegisterer::FindActiveObject(ACCEPT_BUTTON_ID)) {
            return ACCEPT_BUTTON_ID;
        }
        const std::string piece = FindBittenPiece();
        return piece.empty() ? BUILD_TAB_ID : piece;
    }
    /// A bitten piece by the name of its cell: a tap on it chooses it as well.
    [[nodiscard]] static std::string FindBittenPiece() {
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            const auto* name = piece->GetComponent<ObjectId>();
            if (piece->IsActive() && piece->GetCurrentHP() < piece->GetMaxHP() && name && name->IsEnabled()) {
                return name->GetId();
            }
        }
        return "";
    }
    void Watch(const GameRaft::Construction& piece) {
        if (piece) {
            _subscriptions.Add(*piece, piece->OnConstructionRepaired,
                               {this, [this](const GameRaft::Construction&) { FinishIfMended(); }});
        }
    }
    void FinishIfMended() {
        if (_isEnding || InjectHelper::GetGameRaft()->AnyConstructionRequiresRepair()) {
            return;
        }
        _isEnding = true;
        if (!_pointedAt.empty()) {
            GlobalEvents::Tutorial().HideObjectPointer.Invoke();
        }
        // The mending's button is still at work on the piece it mended, whose building ends a frame later.
        constexpr float SETTLE_SECONDS = 0.05f;
        TimedRoutines::Wait(SETTLE_SECONDS, {this, &ActionWaitForRepair::TellHowItWent});
    }
    /// Building ends first, as leaving it closes every window: the hero's words would close with it.
    void TellHowItWent() {
        if (auto* mode = _container->TryResolve<CurrentGameMode>()) {
            mode->SetGameMode(GameMode::MainGamePlay);
        }
        const std::string& outcome = _isAnyLost ? _model.lostText : _model.mendedText;
        if (!outcome.empty()) {
            DialogPhrasesManager::ShowMessage(BackendLocalization::Get(outcome));
        }
        Finish();
    }

    static constexpr const char* REPAIR_BUTTON_ID = "RepairButton";
    static constexpr const char* ACCEPT_BUTTON_ID = "AcceptConstructionButton";
    static constexpr const char* BUILD_TAB_ID = "BuildTab";
    /// What the hand shows now; empty while it shows nothing of the mending's way.
    std::string _pointedAt;
    bool _isWantSaid = false;
    bool _wasRepairShown = false;
    Silence _silence;        ///< Since when the want, once said, has had no words in sight.
    bool _isAnyLost = false; ///< A piece went while still bitten.
    bool _isEnding = false;  ///< Nothing is left bitten: the hero is about to say how it went.
    SwimmerCall _swimmerCall{_model.awayText};
};

/// Waits until the hero has walked so far on the raft, adding up his steps aboard: a swim is no walk on the
/// raft, and a swimmer is called back aboard for as long as he swims. A hero not yet in the scene is waited
/// for.
class ActionWaitForWalk final : public TutorialAction<TutActWaitForWalk> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"Distance", _model.distance}, {"AwayText", _model.awayText}};
    }
    void OnStart() override {
        constexpr float LOOK_SECONDS = 0.1f;
        constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
        _subscriptions.Add(
            TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS, {this, &ActionWaitForWalk::Measure}));
        _subscriptions.Add(GlobalEvents::Tutorial().HideObjectPointer,
                           {this, [this] { _isHandShown = false; }});
    }
    void Measure() {
        const SceneNode* hero = InjectHelper::GetPlayerTrm();
        if (!hero) {
            return;
        }
        const bool isSwimming = IsSwimming(*_container);
        _swimmerCall.Look(isSwimming);
        const Vec3 at = hero->GetPosition() * Vec3(1, 0, 1);
        // A walk covers some tenths of a metre between two looks; less is the deck's sway.
        constexpr float LEAST_STEP = 0.02f;
        const float step = _aboardAt ? glm::length(at - *_aboardAt) : 0;
        if (isSwimming) {
            _aboardAt.reset();
        } else if (!_aboardAt || step >= LEAST_STEP) {
            _walked += step;
            _aboardAt = at;
        }
        _stillLooks = !isSwimming && step < LEAST_STEP ? _stillLooks + 1 : 0;
        if (_walked >= _model.distance) {
            Finish();
            return;
        }
        PointAgain();
    }
    /// The hand that a tap sent away comes back to a newcomer who stands and waits, as one who only taps
    /// does.
    void PointAgain() {
        constexpr int STILL_LOOKS = 20; // Two seconds.
        if (!_model.pointsAgain || _isHandShown || _stillLooks < STILL_LOOKS) {
            return;
        }
        if (ObjectId* stick = ObjectsRegisterer::FindActiveObject(_model.objectId)) {
            _isHandShown = true;
            GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*stick, {}, _model.rotationType);
        }
    }

    SwimmerCall _swimmerCall{_model.awayText};
    /// Where he stood aboard at the last look; none while he swims.
    std::optional<Vec3> _aboardAt;
    float _walked = 0;        ///< Metres, aboard.
    int _stillLooks = 0;      ///< Looks in a row that found him standing aboard.
    bool _isHandShown = true; ///< The step showed its hand before this wait began.
};

/// Waits for a shark to seize the raft; one at its bite already has. A step resumed after a relaunch sends
/// a shark that has to swim in from afar, and what the step asks about it waits until it is there.
class ActionWaitSharkAttack final : public TutorialAction<TutActWaitSharkAttack> {
    using TutorialAction::TutorialAction;
    void OnStart() override {
        const auto bites = Scenes::FindComponents<AttackRaftCondition>();
        if (std::ranges::any_of(bites, &AttackRaftCondition::IsBiting)) {
            Finish();
            return;
        }
        _subscriptions.Add(GlobalEvents::Battle().SharkStartedAttackingTheRaft,
                           {this, &ActionWaitSharkAttack::Finish});
    }
};

/// Waits for it to let go: driven off by the hero, or sent off by the lesson once its time is up. A hero who
/// swims meanwhile is its prey, where the lesson names words for it: it leaves the raft for him, and the wait
/// lasts until he strikes it or is back aboard, or the time is up. All the while it counts as attacking him,
/// as the lesson asks him to strike it: loot drifting by does not take the strike button and the shark's bar
/// from him, as it would while the shark roams out of its bite.
class ActionWaitSharkStopAttack final : public TutorialAction<TutActWaitSharkStopAttack> {
    using TutorialAction::TutorialAction;
    Fields ListFields() const override {
        return {{"SendOffAfter", _model.sendOffAfter},
                {"SendOffText", _model.sendOffText},
                {"StruckSendOffText", _model.struckSendOffText},
                {"HuntText", _model.huntText}};
    }
    void OnStart() override {
        // A frame later, since leaving the scene or quitting the game ends every bite too.
        _subscriptions.Add(
            GlobalEvents::Battle().SharkStoppedAttackingTheRaft,
            {this, [this] {
                 TimedRoutines::Wait(SETTLE_SECONDS, {this, &ActionWaitSharkStopAttack::OnLetGo});
             }});
        _subscriptions.Add(GlobalEvents::Battle().PlayerMadeDamage, {this, [this] { _hasStruck = true; }});
        _subscriptions.Add(GlobalEvents::Battle().EnemyStoppedAttackingPlayer,
                           {this, &ActionWaitSharkStopAttack::KeepTheFoe});
        KeepTheFoe(FindTheLessonsShark());
        if (_model.sendOffAfter > 0) {
            TimedRoutines::Wait(_model.sendOffAfter, {this, &ActionWaitSharkStopAttack::SendOff});
        }
        if (!_model.huntText.empty()) {
            constexpr float LOOK_SECONDS = 0.1f;
            constexpr float AS_LONG_AS_IT_WAITS = 1e7f;
            _subscriptions.Add(TimedRoutines::Periodic(LOOK_SECONDS, AS_LONG_AS_IT_WAITS,
                                                       {this, &ActionWaitSharkStopAttack::LookAtTheSwimmer}));
        }
    }
    /// Lets the shark loose on a hero who swims, past a dip off the edge, and ends the hunt once he has
    /// struck it or is aboard. His words that it comes for him stay in sight while it does.
    void LookAtTheSwimmer() {
        EnemyLogic* shark = FindTheLessonsShark();
        const bool isCalled =
            _huntCall.Look(IsSwimming(*_container) && !_hasLetGo, shark && IsAfterTheSwimmer(*shark));
        if (!_isHunting && isCalled) {
            _isHunting = true;
            ChoosePreyAnew(*shark);
        } else if (_isHunting && (_hasStruck || !isCalled)) {
            OnLetGo();
        }
    }
    /// Counts the lesson's shark among those attacking the hero again as soon as it is let go of, as when it
    /// leaves its bite to roam or to hunt.
    void KeepTheFoe(Ref<EnemyLogic> enemy) {
        EnemyLogic* shark = FindTheLessonsShark();
        if (_hasLetGo || !shark || enemy.Get() != shark ||
            std::ranges::count(FocusTargetManager::ListAttackers(), Ref(shark)) > 0) {
            return;
        }
        _isFoeKept = true;
        GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(Ref(shark));
    }
    /// Leaves it to its own ways again: one that no longer goes for the hero is let go of.
    void LetTheFoeGo() {
        EnemyLogic* shark = std::exchange(_isFoeKept, false) ? FindTheLessonsShark() : nullptr;
        if (shark && !IsAggroOn(*shark)) {
            GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Invoke(Ref(shark));
        }
    }
    void End() {
        _hasLetGo = true;
        LetTheFoeGo();
        Finish();
    }
    void OnLetGo() {
        if (_isHunting && !_hasStruck && IsSwimming(*_container)) {
            return; // It left the raft for him.
        }
        End();
    }
    void SendOff() {
        // Sending the sharks off may end this wait before the call returns.
        const auto self = shared_from_this();
        if (_isHunting && !_hasHuntedLong) {
            // The hunt has its own time, to reach him and bite.
            _hasHuntedLong = true;
            TimedRoutines::Wait(_model.sendOffAfter, {this, &ActionWaitSharkStopAttack::SendOff});
            return;
        }
        if (!_hasLetGo) {
            // A hero who struck it is not told that it left on its own.
            const std::string& words = _hasStruck && !_model.struckSendOffText.empty()
                                           ? _model.struckSendOffText
                                           : _model.sendOffText;
            if (!words.empty()) {
                DialogPhrasesManager::ShowMessage(BackendLocalization::Get(words));
            }
            _isHunting = false;
            _hasLetGo = true;
            ResetTheSharks();
            End();
        }
    }
    /// Set back to its first state, it chooses its prey as every shark does: the swimmer before the raft. Put
    /// away and back instead, a shark at its bite would take the floor let go for the end of its attack and
    /// flee from the raft, out of sight, rather than come for him.
    static void ChoosePreyAnew(EnemyLogic& shark) {
        if (auto* states = shark.controllerNode->GetComponentInChildren<StateMachineBeh>()) {
            states->ResetState();
        }
    }
    static void ResetTheSharks() {
        GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
        GlobalEvents::Battle().SetEnemiesActive.Invoke(true);
    }

    static constexpr float SETTLE_SECONDS = 0.05f;
    bool _hasLetGo = false;
    bool _isHunting = false;
    bool _hasStruck = false;
    bool _hasHuntedLong = false;
    bool _isFoeKept = false; ///< Counted as attacking the hero by the lesson rather than by its own ways.
    SwimmerCall _huntCall{_model.huntText};
};

} // namespace

TutorialStepActionsUtils::Action TutorialStepActionsUtils::CreateWaitAction(const TutActBase& model) {
    return CreateMatchingAction<ActionDelay, ActionWaitForChangeScene, ActionWaitForCloseAll,
                                ActionWaitForPlacing, ActionWaitForChosen, ActionWaitForOpenWindow,
                                ActionWaitForItem, ActionWaitForRepair, ActionWaitForWalk,
                                ActionWaitSharkAttack, ActionWaitSharkStopAttack>(model);
}

} // namespace tide
