#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace tide {

/// The payload of an event that has none.
struct Void {};

/// What a `BaseGameEvent` calls. Whatever implements it is an `Object`.
template <class T> class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(T item) = 0;
};

/// An event that is an asset, so that components of different templates can meet without knowing each other.
template <class T> class BaseGameEvent : public Asset {
public:
    using Listener = IGameEventListener<T>;

    /// Calls the listeners, last registered first.
    void Raise(T item = {}) {
        const std::vector<Ref<Listener>> listeners(_eventListeners.rbegin(), _eventListeners.rend());
        for (const Ref<Listener>& listener : listeners) {
            if (listener && IsRegistered(*listener)) {
                listener->OnEventRaised(item);
            }
        }
    }

    void RegisterListener(Listener& listener) {
        if (!IsRegistered(listener)) {
            _eventListeners.emplace_back(listener);
        }
    }

    void UnregisterListener(Listener& listener) { std::erase(_eventListeners, Ref<Listener>(listener)); }

private:
    [[nodiscard]] bool IsRegistered(Listener& listener) const {
        return std::ranges::count(_eventListeners, &listener, &Ref<Listener>::Get) > 0;
    }

    std::vector<Ref<Listener>> _eventListeners;
};

/// Turns an event asset into an authored event for as long as it is enabled.
template <class T> class BaseGameEventListener : public Component, public IGameEventListener<T> {
public:
    Ref<BaseGameEvent<T>> gameEvent;
    Event<T> editorEventResponse;

    void OnEventRaised(T item) override { editorEventResponse.Invoke(item); }

private:
    void OnEnable() override {
        if (gameEvent) {
            gameEvent->RegisterListener(*this);
        }
    }

    void OnDisable() override {
        if (gameEvent) {
            gameEvent->UnregisterListener(*this);
        }
    }
};

using VoidEvent = BaseGameEvent<Void>;
using VoidListener = BaseGameEventListener<Void>;
using IntEvent = BaseGameEvent<int>;
using IntListener = BaseGameEventListener<int>;

} // namespace tide
