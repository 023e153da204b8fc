#include "support/TutorialPupil.h"

#include "engine/canvas/controls/Button.h"
#include "engine/inject/Context.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/scene/ObjectId.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/cutscenes/Deliveries.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/raft/GameRaft.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/world/containers/DeathBagBeh.h"

namespace tide {

namespace {

constexpr double GLANCE_SECONDS = 0.25;

template <class T> std::optional<Vec2> FindMiddleOf() {
    const T* component = Scenes::FindComponent<T>();
    return component ? FindMiddle(component->GetNode()) : std::nullopt;
}

std::optional<Vec2> FindLesson() {
    const auto* tutor = Scenes::FindComponent<TutorPopup>();
    return tutor && !tutor->IsClosed() ? FindMiddle(tutor->GetNode()) : FindMiddleOf<TutorialPopup>();
}

std::optional<Vec2> FindStrikeButton() {
    return Scenes::FindComponent<AttackRaftCondition>() ? FindMiddleOf<WeaponButtonBeh>() : std::nullopt;
}

/// A control of that name that a tap would reach.
std::optional<Vec2> FindTappable(std::string_view name) {
    for (const UiItem& item : ListUi()) {
        if (item.isButton && item.node && item.node->GetName() == name) {
            return item.rect.GetCenter();
        }
    }
    return std::nullopt;
}

/// Whether a piece is bitten and the bag holds too little to mend any bitten piece, as after the planks or
/// the plastic were spent on something else.
bool IsRepairUnpaid() {
    const GameRaft* raft = InjectHelper::GetGameRaft();
    const ProductionController* production = InjectHelper::GetProductionController();
    if (!raft || !production || !raft->AnyConstructionRequiresRepair()) {
        return false;
    }
    return std::ranges::none_of(raft->GetConstructions(), [production](const GameRaft::Construction& piece) {
        return piece && piece->IsDamaged() && production->CanRepair(*piece);
    });
}

/// While the lesson shows the way into building to mend a piece that the bag cannot pay for: a
/// thing afloat in sight, which the hero goes and hooks, as a player short of plastic does.
std::optional<Vec2> FindRepairMaterials() {
    const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
    const ObjectId* target = pointer ? pointer->GetTarget() : nullptr;
    if (!target || target->GetId() != "BuildButton" || !IsRepairUnpaid()) {
        return std::nullopt;
    }
    for (const FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        if (loot->IsActive() && !loot->IsOnHook()) {
            if (const std::optional<Vec2> middle = FindMiddle(loot->GetNode())) {
                return middle;
            }
        }
    }
    return std::nullopt;
}

/// Whether the lesson that is resumed at that step is under way.
bool IsAtStep(std::string_view name) {
    const GameProfile* profile = GameData::GetGameProgress();
    if (!profile) {
        return false;
    }
    for (const auto& tutorial : profile->GetTutorial().GetTutorials()) {
        const models::TutorialStep* step = tutorial->GetTutorialStep();
        if (!tutorial->IsCompleted() && step) {
            return step->name == name;
        }
    }
    return false;
}

/// While building and asked for nothing: the chosen piece's Repair, else the hammer over a bitten piece, else
/// done with the chosen piece, else the way out of building. A repair that the bag cannot pay for is left
/// for the sea to bring its price.
std::optional<Vec2> FindRepairWork() {
    const auto* mode = Scenes::FindComponent<CurrentGameMode>();
    if (!mode || mode->GetGameMode() == GameMode::MainGamePlay ||
        Scenes::FindComponent<TutorialInputBlocker>()) {
        return std::nullopt;
    }
    if (IsRepairUnpaid()) {
        const std::optional<Vec2> done = FindTappable("Accept");
        return done ? done : FindTappable("Close");
    }
    if (const std::optional<Vec2> repair = FindTappable("Repair")) {
        return repair;
    }
    for (const RepairNotificator* marker : Scenes::FindComponents<RepairNotificator>()) {
        if (marker->notificator->IsActiveInHierarchy()) {
            if (const std::optional<Vec2> hammer = FindMiddle(marker->button->GetNode())) {
                return hammer;
            }
        }
    }
    const std::optional<Vec2> done = FindTappable("Accept");
    return done ? done : FindTappable("Close");
}

/// While at large and asked for nothing: the things lost at a death, which a lesson may need, such as the
/// planks that mend the bitten piece.
std::optional<Vec2> FindLostThings() {
    const auto* mode = Scenes::FindComponent<CurrentGameMode>();
    const DeathBagBeh* bag = Scenes::FindComponent<DeathBagBeh>();
    if (!bag || !mode || mode->GetGameMode() != GameMode::MainGamePlay ||
        Scenes::FindComponent<TutorialInputBlocker>() || FindLesson()) {
        return std::nullopt;
    }
    return FindMiddle(bag->GetNode());
}

/// Whether the lesson waits for a walk, with nothing on the screen to read or tap but the hand that shows
/// the drag on the stick.
bool IsWalkAsked() {
    const auto* button = Scenes::FindComponent<TutorialObjectButton>();
    const bool isPointingAtAThing =
        TutorialPupil::FindPointer() && button && button->GetTarget() && !button->IsTargetDragged();
    return IsAtStep("Walk") && !FindLesson() && !isPointingAtAThing &&
           !Scenes::FindComponent<TutorialInputBlocker>();
}

} // namespace

bool TutorialPupil::FinishFirstAct() {
    return PlayUntil(IsFirstActOver);
}

bool TutorialPupil::PlayUntil(const std::function<bool()>& goal, double patienceSeconds) {
    for (double waited = 0; waited < patienceSeconds; waited += GLANCE_SECONDS) {
        _game.Wait(GLANCE_SECONDS);
        if (goal()) {
            return true;
        }
        Obey();
    }
    return goal();
}

void TutorialPupil::Walk() {
    // There and back, to where the lesson that follows wants him.
    constexpr double STRIDE_SECONDS = 0.5;
    for (const Key key : {Key::W, Key::S}) {
        _game.SetKey(key, true);
        _game.Wait(STRIDE_SECONDS);
        _game.SetKey(key, false);
    }
}

void TutorialPupil::DismissHints() {
    constexpr double PATIENCE_SECONDS = 20;
    std::ignore = PlayUntil([] { return !IsTextShown(); }, PATIENCE_SECONDS);
}

void TutorialPupil::TidyUp() {
    if (Scenes::FindComponent<TutorialInputBlocker>() || IsTextShown()) {
        return;
    }
    for (const UiItem& item : ListUi()) {
        if (item.isButton && item.node &&
            (item.node->GetName() == "Close" || item.node->GetName() == "Cancel")) {
            _game.Tap(item.rect.GetCenter());
        }
    }
}

bool TutorialPupil::Obey() {
    if (IsWalkAsked()) {
        Walk();
        return true;
    }
    for (const auto find :
         {FindLostThings, FindRepairMaterials, FindPointer, FindLesson, FindStrikeButton, FindRepairWork}) {
        if (const std::optional<Vec2> point = find()) {
            _game.Tap(*point);
            return true;
        }
    }
    return false;
}

std::optional<Vec2> TutorialPupil::FindPointer() {
    return FindMiddleOf<TutorialObjectButton>();
}

bool TutorialPupil::IsTextShown() {
    return FindLesson().has_value();
}

bool TutorialPupil::IsTutorialRunning() {
    Container* container = Context::FindContainerFor(nullptr);
    const TutorialsManager* tutorials = container ? container->TryResolve<TutorialsManager>() : nullptr;
    return tutorials && tutorials->IsRunning();
}

bool TutorialPupil::IsFirstActOver() {
    const PlayerStatisticManager* statistics = InjectHelper::GetPlayerStatisticManager();
    return statistics && statistics->HasMilestone(HarpoonCutscene::HARPOON_MODEL) && !IsTutorialRunning() &&
           !IsTextShown();
}

} // namespace tide
