/*
 * Turns a tutorial step's model into an object that waits for one moment of play.
 * `CreateTutorStep` picks the class by the model's type, and the step hears nothing until its
 * `Subscribe` is run. Where an event has to fit the model, a handler checks it first, and one that
 * does not fit leaves the step listening; the rest go straight on, or through a delay. All end in
 * `Execute`, which drops the subscriptions and then invokes `Executing`. The model is held by
 * reference, so it must outlive the step.
 */
#include "game/progression/tutorial/tutor/TutorSteps.h"

#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameLog.h"
#include "game/core/events/CollisionEventArgs.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/raft/GameConstruction.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/ui/GUIManager.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>
#include <cctype>

namespace tide {

namespace {

using Model = models::TutorialStepModel;

// Folds case byte by byte in its own copy. The lambda takes `unsigned char` because `std::tolower`
// is undefined for negative values other than EOF, which a plain `char` may hold beyond ASCII.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// A step that fires after a wait in the time of main gameplay.
class DelayedStep : public TutorStep {
public:
    DelayedStep(const Model& model, Delay::Factory& delays) : TutorStep(model), _delays(delays) {}

protected:
    void ExecuteAfter(float seconds) {
        _delays->Create(seconds, {this, &TutorStep::Execute}, ProcessFlag::MainGameplay);
    }
    // Works in two stages: the spawn starts the delay, and the delay calls `Execute`. The seconds
    // therefore count from the spawn and not from `Subscribe`: `RandomIslandAppeared` passes 2 and
    // fires two seconds of main gameplay after it.
    void ExecuteAfterSpawn(float seconds) {
        _subscriptions.Add(GlobalEvents::Hero().PlayerWasSpawned,
                           {this, [this, seconds] { ExecuteAfter(seconds); }});
    }

private:
    Ref<Delay::Factory> _delays;
};

/// Fires after the first second of play.
class DefaultTutStep final : public DelayedStep {
public:
    using DelayedStep::DelayedStep;
    // The second counts from this call; no event has to come first.
    void Subscribe() override { ExecuteAfter(1); }
};

/// Fires once the hero stands in the world.
class FirstGameStart final : public DelayedStep {
public:
    using DelayedStep::DelayedStep;
    void Subscribe() override { ExecuteAfterSpawn(0); }
};

/// Fires soon after a spawn, in a run that began with an island already visited.
class RandomIslandAppeared final : public DelayedStep {
public:
    // The islands are asked now, as the step is made, so one visited later in the run does not
    // count.
    RandomIslandAppeared(const Model& model, Delay::Factory& delays, const IslandsController& islands)
        : DelayedStep(model, delays), _hasVisitedIsland(islands.IsAnyIslandWasVisited()) {}

    void Subscribe() override {
        // Without a visited island the step subscribes to nothing and stays silent.
        if (_hasVisitedIsland) {
            ExecuteAfterSpawn(2);
        }
    }

private:
    bool _hasVisitedIsland;
};

/// A step that looks at every message of one kind.
template <class Message> class MessageStep : public TutorStep {
public:
    using TutorStep::TutorStep;
    // `OnEvent` is virtual, so this one subscription reaches the subclass's own check. Kept in
    // `_subscriptions`, it ends when `Execute` or `UnSubscribe` clears them.
    void Subscribe() override {
        _subscriptions.Add(MessageHub::Subscribe<Message>({this, &MessageStep::OnEvent}));
    }

private:
    virtual void OnEvent(const Message& message) = 0;
};

/// Fires on a click of a button whose name holds the model's text.
class ButtonClickedTutorStep final : public MessageStep<OnButtonClicked> {
public:
    using MessageStep::MessageStep;

private:
    // Matches a part of the name, whatever the case: the text "Shop" fits a button called
    // "BtnShop2", since "btnshop2" holds "shop". An empty text would fit every button, for `find`
    // then returns 0.
    void OnEvent(const OnButtonClicked& click) override {
        const Ref<SceneNode> button = click.content ? click.content->pressed : nullptr;
        if (button && Lowered(button->GetName()).find(Lowered(_model.paramString)) != std::string::npos) {
            // Set before `Execute`, which invokes `Executing` at once: whoever hears it may
            // already ask `GetTarget`.
            _target = button;
            Execute();
        }
    }
};

/// Fires at a shark's first bite of the raft.
class SharkAttackTutorState final : public MessageStep<BattleModeChanged> {
public:
    using MessageStep::MessageStep;

private:
    void OnEvent(const BattleModeChanged& battle) override {
        // The battle message only arms the step, and only if an `AttackRaftCondition` sent it with
        // a true content. That sender's `RaftAttacked` then fires the step, and `Execute` clears
        // both subscriptions together.
        if (auto* attack = battle.sender.As<AttackRaftCondition>(); attack && battle.content) {
            _subscriptions.Add(*attack, attack->RaftAttacked, {this, &TutorStep::Execute});
        }
    }
};

/// Fires when the construction store shows what the hero carries.
class ConstructionTabClickedTutorStep final : public MessageStep<ConstructionTabSelected> {
public:
    using MessageStep::MessageStep;

private:
    void OnEvent(const ConstructionTabSelected& tab) override {
        if (tab.content == TabType::Inventory) {
            Execute();
        }
    }
};

/// Fires when floating loot comes into the hero's view while no window is open.
class DebrisInFOVTutorStep final : public MessageStep<DebrisStatusChanged> {
public:
    using MessageStep::MessageStep;

private:
    // Wants the moment of entering, with the view as the detector and the debris as the other
    // party; a contact reported the other way round does not count.
    static bool IsSighting(const CollisionEventArgs& contact) {
        return contact.onEnter && contact.detector && contact.other &&
               contact.detector->GetLayer() == LayerMaskStruct::Player_FOV &&
               contact.other->GetLayer() == LayerMaskStruct::Debris;
    }

    void OnEvent(const DebrisStatusChanged& debris) override {
        const GUIManager* gui = GUIManager::GetInstance();
        // The content is tested before `IsSighting` gets it dereferenced. A sighting while a
        // window is open is not remembered: the step waits for another contact. Without a GUI
        // manager nothing fires.
        if (gui && !gui->IsAnyWindowOpen() && debris.content && IsSighting(*debris.content)) {
            Execute();
        }
    }
};

/// Fires when one status changes, and ends at the threshold or below.
class StatusReceivedTutorStep : public TutorStep {
public:
    // Left out, the threshold is the largest `int`, which no new value exceeds, so the first
    // change of the status fires.
    StatusReceivedTutorStep(const Model& model, HeroStatType status,
                            int threshold = std::numeric_limits<int>::max())
        : TutorStep(model), _status(status), _threshold(threshold) {}

    void Subscribe() override {
        _subscriptions.Add(GlobalEvents::Hero().StatusWasChanged,
                           {this, &StatusReceivedTutorStep::OnChanged});
    }

private:
    // Weighs the new value alone, and the threshold itself counts: at 30, a change to 30 fires and
    // one to 31 does not.
    void OnChanged(HeroStatType status, int /*oldValue*/, int newValue) {
        if (status == _status && newValue <= _threshold) {
            Execute();
        }
    }

    HeroStatType _status;
    int _threshold;
};

/// Fires when thirst sets in.
class ThirstTutorStep final : public StatusReceivedTutorStep {
public:
    explicit ThirstTutorStep(const Model& model) : StatusReceivedTutorStep(model, HeroStatType::Thirst) {}
};

/// Fires when hunger sets in.
class HungerTutorStep final : public StatusReceivedTutorStep {
public:
    explicit HungerTutorStep(const Model& model) : StatusReceivedTutorStep(model, HeroStatType::Hunger) {}
};

/// Fires when health falls to the model's number.
class LowHpStep final : public StatusReceivedTutorStep {
public:
    // Here `paramInt` is the threshold, whereas for `Type::StatusReceived` the factory reads the
    // same field as the status to watch.
    explicit LowHpStep(const Model& model)
        : StatusReceivedTutorStep(model, HeroStatType::Health, model.paramInt) {}
};

/// Fires when a workstation has something to claim.
class ItemCraftedStep final : public TutorStep {
public:
    using TutorStep::TutorStep;
    void Subscribe() override {
        // Bound straight to `Execute` with no filter between, so the first such event fires the
        // step, whatever was made.
        _subscriptions.Add(GlobalEvents::Production().ReadyToClaim, {this, &TutorStep::Execute});
    }
};

/// Fires when a new sea can be sailed to.
class LocationUnlockedTutorStep final : public TutorStep {
public:
    using TutorStep::TutorStep;
    void Subscribe() override {
        _subscriptions.Add(GlobalEvents::Islands().NewLocationAdded, {this, &TutorStep::Execute});
    }
};

/// Fires when the model's window opens.
class WindowOpenedTutorStep final : public TutorStep {
public:
    using TutorStep::TutorStep;
    void Subscribe() override {
        _subscriptions.Add(GlobalEvents::Ui().WindowWasOpened, {this, &WindowOpenedTutorStep::OnOpened});
    }

private:
    void OnOpened(WindowType window) {
        // The model holds the window as the number of its `WindowType`, so renumbering that enum
        // would make existing models wait for other windows.
        if (static_cast<int>(window) == _model.paramInt) {
            Execute();
        }
    }
};

/// Fires when the model's construction is built.
class NewConstructionTutorStep final : public TutorStep {
public:
    using TutorStep::TutorStep;
    void Subscribe() override {
        _subscriptions.Add(GlobalEvents::Raft().ConstructionBuilt,
                           {this, &NewConstructionTutorStep::OnBuilt});
    }

private:
    // Tests both pointers before it reads the id; a null one is logged and leaves the step
    // listening. The id is text and the model's is a number, so 105 is compared as "105" and would
    // not match "0105".
    void OnBuilt(const std::shared_ptr<GameConstruction>& construction) {
        if (!construction || !construction->GetModel()) {
            GameLog::Warning("NewConstructionTutorStep", "GameConstruction is null");
        } else if (construction->GetModel()->bexelId == std::to_string(_model.paramInt)) {
            Execute();
        }
    }
};

/// Fires when the model's scene has loaded.
class SceneLoadedTutorStep final : public TutorStep {
public:
    using TutorStep::TutorStep;
    void Subscribe() override {
        _subscriptions.Add(Scenes::OnLoaded(), {this, &SceneLoadedTutorStep::OnLoaded});
    }

private:
    void OnLoaded(Scene& scene, LoadMode) {
        // The whole name must match, unlike a button's: "Sea" fits "sea" but not "Sea2".
        if (Lowered(scene.GetName()) == Lowered(_model.paramString)) {
            Execute();
        }
    }
};

} // namespace

// Makes the step without subscribing it. A step must be owned by a `std::shared_ptr`, as here,
// because `Execute` calls `shared_from_this` to keep it alive while its listeners may let go of
// it.
std::shared_ptr<TutorStep> CreateTutorStep(const Model& model, Delay::Factory& delays,
                                           const IslandsController& islands) {
    using Type = TutorialStepType;
    // There is no default case, so a compiler can warn when a new type is given no step here.
    switch (model.type) {
    case Type::None:
        return std::make_shared<DefaultTutStep>(model, delays);
    case Type::ButtonClicked:
        return std::make_shared<ButtonClickedTutorStep>(model);
    case Type::SharkAttack:
        return std::make_shared<SharkAttackTutorState>(model);
    case Type::ConstructionTabClicked:
        return std::make_shared<ConstructionTabClickedTutorStep>(model);
    case Type::Thirst:
        return std::make_shared<ThirstTutorStep>(model);
    case Type::Hunger:
        return std::make_shared<HungerTutorStep>(model);
    case Type::LowHP:
        return std::make_shared<LowHpStep>(model);
    case Type::FloatingLoot:
        return std::make_shared<DebrisInFOVTutorStep>(model);
    case Type::ItemCrafted:
        return std::make_shared<ItemCraftedStep>(model);
    case Type::GameStarted:
        return std::make_shared<FirstGameStart>(model, delays);
    case Type::RandomIslandAppeared:
        return std::make_shared<RandomIslandAppeared>(model, delays, islands);
    case Type::WindowOpened:
        return std::make_shared<WindowOpenedTutorStep>(model);
    case Type::NewConstruction:
        return std::make_shared<NewConstructionTutorStep>(model);
    case Type::SceneLoaded:
        return std::make_shared<SceneLoadedTutorStep>(model);
    case Type::LocationUnlocked:
        return std::make_shared<LocationUnlockedTutorStep>(model);
    case Type::StatusReceived:
        return std::make_shared<StatusReceivedTutorStep>(model, static_cast<HeroStatType>(model.paramInt));
    }
    // Reached by a type that has no case above; the caller must test for null before it
    // subscribes.
    return nullptr;
}

} // namespace tide
