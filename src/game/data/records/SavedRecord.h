#pragma once

#include "engine/base/Event.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace tide::records {

class FieldVisitor;

/// A node of the saved game. A real change climbs from record to parent up to the root, whose listener has
/// the profile written; nobody calls a save operation. Records are always owned by a `std::shared_ptr`.
class SavedRecord : public Object, public std::enable_shared_from_this<SavedRecord> {
public:
    void SubscribeForChanges(const Callback<>& callback) { _changed.Add(callback); }
    void UnsubscribeFromChanges(const Callback<>& callback) { _changed.Remove(callback); }

    /// Calls the subscribers. The record keeps no flag of its own.
    void SetDirty() { _changed.Invoke(); }

    /// Creates the children and lists that are missing, and listens to every child.
    void AfterRead();

    /// Shows `field` every saved field. This one table drives reading, writing and `AfterRead`.
    virtual void ListFields(FieldVisitor& field) = 0;

    /// A list's fields are its elements, and it is written as an array.
    [[nodiscard]] virtual bool IsList() const { return false; }

protected:
    /// Makes the changes of `child` count as changes of this record.
    void Follow(SavedRecord& child) { child.SubscribeForChanges({this, &SavedRecord::SetDirty}); }

    /// The rule of every setter: store and mark dirty only when the value differs.
    template <class T> void Change(T& field, std::type_identity_t<T> value) {
        if (field != value) {
            field = std::move(value);
            SetDirty();
        }
    }

    void ChangeChild(AnyChild& field, std::shared_ptr<SavedRecord> child);

    template <class Model> void ChangeModel(ModelReference<Model>& field, const Model* model) {
        if (field.Get() != model) {
            field.Set(model);
            SetDirty();
        }
    }

private:
    void Unfollow(SavedRecord& child) { child.UnsubscribeFromChanges({this, &SavedRecord::SetDirty}); }

    Event<> _changed;
};

/// Gives the record class `Self` its typed ways of being made and shared.
template <class Self, class Base = SavedRecord> class Record : public Base {
public:
    /// A new record, ready for use: every child and list exists and reports its changes.
    static std::shared_ptr<Self> Instantiate() {
        auto record = std::make_shared<Self>();
        record->AfterRead();
        return record;
    }

    /// For whoever keeps the record: it may outlive its place in the profile.
    [[nodiscard]] std::shared_ptr<Self> Share() {
        return std::static_pointer_cast<Self>(this->shared_from_this());
    }
};

} // namespace tide::records
