#pragma once

#include "engine/base/Event.h"
#include "engine/inject/PooledFactory.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

#include <stdexcept>

namespace tide {

/// Base of the pooled views that show one piece of data. `Data` is how the view holds it, and can be empty: a
/// model pointer, a `std::shared_ptr`, a `Ref` or a `std::optional`.
///
///     class QuestView : public GenericFactory1<std::shared_ptr<records::QuestData>> {
///         using Factory = FactoryOf<QuestView>;
template <class Data> class GenericFactory1 : public Component, public Poolable {
public:
    template <class View> using FactoryOf = PooledFactory<View, const Data&>;
    using SpawnedHandler = Callback<Component&, const Data&>;
    using DespawnedHandler = Callback<Component&>;

    /// Raised when the view has been drawn.
    Event<Component&, const Data&> Spawned;
    Event<Component&> Despawned;

    /// Empty while the view waits in its pool.
    [[nodiscard]] const Data& GetData() const { return _data; }

    virtual void OnSpawned(const Data& data) {
        if (!data) {
            throw std::invalid_argument(GetClassName() + " was taken from its pool without data");
        }
        _data = data;
        Refresh();
        Spawned.Invoke(*this, data);
    }

    /// Draws the data. An event can still reach a view that is back in its pool, so it may be empty.
    virtual void Refresh() {}

    void Subsribe(const SpawnedHandler& onSpawned, const DespawnedHandler& onDespawned) {
        Spawned.Add(onSpawned);
        Despawned.Add(onDespawned);
    }

    void Unsubsribe(const SpawnedHandler& onSpawned, const DespawnedHandler& onDespawned) {
        Spawned.Remove(onSpawned);
        Despawned.Remove(onDespawned);
    }

protected:
    void OnDespawned() override {
        _data = {};
        Despawned.Invoke(*this);
    }

    Data _data{};
};

/// A pooled view of any model, drawn by the other components of its template, which follow its events.
class DesignModelFactory1 : public GenericFactory1<const models::DesignModel*> {
public:
    using Factory = FactoryOf<DesignModelFactory1>;
};

} // namespace tide
