/*
 * Collects one release callback for each thing listened to, and Clear runs them all in the order
 * they were added. A wait for an object ends itself on its first answer or through its release.
 */
#include "game/progression/tutorial/Subscriptions.h"

#include "game/core/scene/ObjectsRegisterer.h"

#include <memory>
#include <utility>

namespace tide {

namespace {

/// A wait for a named object, which ends with the first answer.
class ObjectWait final : public Object {
public:
    ObjectWait(std::string id, Callback<ObjectId&> handler)
        : _id(std::move(id)), _handler(std::move(handler)) {}

    void Begin() { ObjectsRegisterer::SubscribeForActivateObject(_id, {this, &ObjectWait::Answer}); }
    void End() { ObjectsRegisterer::UnSubscribeForActivateObject(_id, {this, &ObjectWait::Answer}); }

private:
    void Answer(ObjectId& object) {
        // Unsubscribes first, so the handler cannot be called again if it activates the object
        // itself.
        End();
        _handler(object);
    }

    std::string _id;
    Callback<ObjectId&> _handler;
};

} // namespace

void Subscriptions::Add(MessageToken token) {
    _releases.push_back(Callback<>::ForRun([token] { token.Dispose(); }));
}

void Subscriptions::Add(RoutineHandle routine) {
    _releases.push_back(Callback<>::ForRun([routine] { routine.Stop(); }));
}

void Subscriptions::AwaitObject(const std::string& id, const Callback<ObjectId&>& handler) {
    const auto wait = std::make_shared<ObjectWait>(id, handler);
    // Stored before Begin, which may answer at once: a handler that calls Clear then finds the
    // release. It also keeps the wait alive.
    _releases.push_back(Callback<>::ForRun([wait] { wait->End(); }));
    wait->Begin();
}

void Subscriptions::Clear() {
    // The list is emptied before the loop, so a release may add to it or clear it again without
    // disturbing the iteration.
    for (const Callback<>& release : std::exchange(_releases, {})) {
        release();
    }
}

} // namespace tide
