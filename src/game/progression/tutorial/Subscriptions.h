#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "game/core/messages/MessageToken.h"

#include <string>
#include <type_traits>
#include <vector>

namespace tide {

class ObjectId;

/// Everything that a tutor step or a tutorial action listens to, so that it can stop all at once.
class Subscriptions {
public:
    /// To an event that lasts for the run.
    template <class... Args>
    void Add(Event<Args...>& event, std::type_identity_t<Callback<Args...>> handler) {
        event.AddUnique(handler);
        _releases.push_back(Callback<>::ForRun([&event, handler] { event.Remove(handler); }));
    }

    /// To an event that goes with `source`.
    template <class... Args>
    void Add(Object& source, Event<Args...>& event, std::type_identity_t<Callback<Args...>> handler) {
        event.AddUnique(handler);
        _releases.emplace_back(&source, [&event, handler] { event.Remove(handler); });
    }

    void Add(MessageToken token);
    /// A routine that runs until the rest is released.
    void Add(RoutineHandle routine);
    /// What undoes a change made for the run.
    void Add(Callback<> release) { _releases.push_back(std::move(release)); }
    /// Calls the handler once, when the object is active; inside this call if it is already.
    void AwaitObject(const std::string& id, const Callback<ObjectId&>& handler);

    void Clear();

private:
    std::vector<Callback<>> _releases;
};

} // namespace tide
