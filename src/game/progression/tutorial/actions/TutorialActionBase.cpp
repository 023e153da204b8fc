/*
 * Carries one tutorial action from its start to a single finish. Start stores the callback, then
 * either finishes at once because the goal already passes or hands over to OnStart. Finish drops
 * the subscriptions before it calls the callback, and Abandon takes the same path with the
 * callback emptied first.
 */
#include "game/progression/tutorial/actions/TutorialActionBase.h"

#include "engine/inject/Container.h"
#include "game/core/InjectHelper.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/raft/inventory/InventoryController.h"

#include <fmt/core.h>

namespace tide {

using Base = TutorialActionBase;

Base::Field::Field(const char* name, const std::string& value) : text(fmt::format("{}: {}", name, value)) {}
// The explicit std::string is needed: a bare literal converts to bool in preference to
// std::string, and would select this same constructor again.
Base::Field::Field(const char* name, bool value) : Field(name, std::string(value ? "True" : "False")) {}
Base::Field::Field(const char* name, int value) : Field(name, std::to_string(value)) {}
Base::Field::Field(const char* name, float value) : Field(name, fmt::format("{}", value)) {}
Base::Field::Field(const char* name, Vec2 value) : Field(name, fmt::format("({}, {})", value.x, value.y)) {}
Base::Field::Field(const char* name, Vec3 value)
    : Field(name, fmt::format("({}, {}, {})", value.x, value.y, value.z)) {}

bool TutorialLootGoal::IsMet() const {
    const InventoryController* inventory = InjectHelper::GetInventoryController();
    return wait && inventory && inventory->GetCarriedCount(wait->item) >= wait->count;
}

void TutorialActionBase::Start(Container& container, Callback<> finishCallback) {
    // The callback may release the last other owner, so self keeps the action alive until this
    // call returns.
    const auto self = shared_from_this();
    _container = container;
    _finishCallback = std::move(finishCallback);
    IsPassed() ? Finish() : OnStart();
}

bool TutorialActionBase::IsPassed() const {
    return _goal && (_goal->isHeld || _goal->IsMet());
}

void TutorialActionBase::Finish() {
    const auto self = shared_from_this();
    _subscriptions.Clear();
    // The member is emptied before the call, so a Finish that comes from inside the callback does
    // not run it again.
    std::exchange(_finishCallback, nullptr)();
}

void TutorialActionBase::Abandon() {
    _finishCallback = nullptr;
    Finish();
}

std::string TutorialActionBase::ToString() const {
    const models::TutActBase& model = GetModel();
    std::string text = ShortNameOf(typeid(model));
    for (const Field& field : ListFields()) {
        text += " | " + field.text;
    }
    return text;
}

} // namespace tide
