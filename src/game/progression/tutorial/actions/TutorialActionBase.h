#pragma once

#include "engine/base/Ref.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/progression/tutorial/Subscriptions.h"

#include <memory>
#include <string>
#include <vector>

namespace tide {

class Container;

class TutorialLootLedger;

/// What a step's loot is for: the step's next wait for the item it brings. The loot is held back once the
/// ledger has it as received in a run of the step that a quit or a trip cut short before the step was marked
/// as passed, or while the hero carries enough of that item; the wait and the pointers at the loot then pass
/// at once. So do they once the hero carries enough, as after loot that came in on another's throw.
struct TutorialLootGoal {
    const models::TutActWaitForItem* wait = nullptr;
    std::shared_ptr<TutorialLootLedger> ledger;
    bool isHeld = false;

    [[nodiscard]] bool IsMet() const;
};

/// One thing that a scripted tutorial does or waits for. It is built for one run of its step, and finishing
/// it runs the rest of the tutorial, so `Finish` is the last thing that a handler does.
class TutorialActionBase : public Object, public std::enable_shared_from_this<TutorialActionBase> {
public:
    /// The callback may come inside this call.
    void Start(Container& container, Callback<> finishCallback);
    /// Ends every subscription. Only the first call reaches the callback.
    void Finish();
    /// Ends every subscription without reaching the callback, for a step that is taken back.
    void Abandon();
    /// Passes at once, without doing its work, once the goal's loot was held back.
    void PassWhenHeld(std::shared_ptr<const TutorialLootGoal> goal) { _goal = std::move(goal); }

    /// For the log: "TutActDelay | Delay: 2".
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] virtual const models::TutActBase& GetModel() const = 0;

protected:
    /// A field of the model, as text.
    struct Field {
        Field(const char* name, const std::string& value);
        Field(const char* name, bool value);
        Field(const char* name, int value);
        Field(const char* name, float value);
        Field(const char* name, Vec2 value);
        Field(const char* name, Vec3 value);
        template <class Enum>
        requires std::is_enum_v<Enum> Field(const char* name, Enum value)
            : Field(name, static_cast<int>(value)) {}

        std::string text;
    };
    using Fields = std::vector<Field>;

    [[nodiscard]] Callback<> Finisher() { return {this, &TutorialActionBase::Finish}; }
    /// Whether the goal's loot was held back, or what it was set afloat for is carried now.
    [[nodiscard]] bool IsPassed() const;

    Ref<Container> _container;
    Subscriptions _subscriptions;

private:
    [[nodiscard]] virtual Fields ListFields() const { return {}; }
    virtual void OnStart() = 0;

    Callback<> _finishCallback;
    std::shared_ptr<const TutorialLootGoal> _goal;
};

/// An action and its kind of model.
template <class T> class TutorialAction : public TutorialActionBase {
public:
    using Model = T;
    explicit TutorialAction(const T& model) : _model(model) {}

protected:
    const T& _model;

public:
    [[nodiscard]] const models::TutActBase& GetModel() const final { return _model; }
};

/// An action that is over as soon as it has done its work.
template <class T> class InstantAction : public TutorialAction<T> {
public:
    using TutorialAction<T>::TutorialAction;

private:
    virtual void Apply() = 0;
    void OnStart() final {
        Apply();
        this->Finish();
    }
};

/// The first of the actions whose kind of model this is, or null.
template <class Action, class... Others>
std::shared_ptr<TutorialActionBase> CreateMatchingAction(const models::TutActBase& model) {
    if (const auto* typed = dynamic_cast<const typename Action::Model*>(&model)) {
        return std::make_shared<Action>(*typed);
    }
    if constexpr (sizeof...(Others) > 0) {
        return CreateMatchingAction<Others...>(model);
    }
    return nullptr;
}

} // namespace tide
