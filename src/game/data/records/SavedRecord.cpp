/*
 * Keeps a record subscribed to its children, so that a change below it climbs on upwards.
 * `AfterRead` does this for the whole field table, `ChangeChild` for one field that is replaced
 * later.
 */
#include "game/data/records/SavedRecord.h"

#include "game/data/records/Fields.h"

#include <vector>

namespace tide::records {

namespace {

/// Finds a record's children, creating the required ones that are missing.
class ChildCompleter final : public FieldVisitor {
public:
    std::vector<SavedRecord*> children;

private:
    void Visit(std::string_view, FieldPointer field) override {
        if (AnyChild** child = std::get_if<AnyChild*>(&field)) {
            (*child)->Complete();
            if (SavedRecord* record = (*child)->Peek()) {
                children.push_back(record);
            }
        }
    }
};

} // namespace

void SavedRecord::AfterRead() {
    ChildCompleter completer;
    ListFields(completer);
    for (SavedRecord* child : completer.children) {
        // Unfollowing first keeps a single subscription per child when `AfterRead` runs again on
        // the same record.
        Unfollow(*child);
        Follow(*child);
    }
}

void SavedRecord::ChangeChild(AnyChild& field, std::shared_ptr<SavedRecord> child) {
    if (field.Peek() == child.get()) {
        return;
    }
    // The old child may live on in other hands, and its changes must no longer count as changes
    // here.
    if (SavedRecord* previous = field.Peek()) {
        Unfollow(*previous);
    }
    field.Reset(std::move(child));
    // Comes before the second `Peek`, so that a required child created in place of a null one is
    // followed too.
    field.Complete();
    if (SavedRecord* current = field.Peek()) {
        Follow(*current);
    }
    SetDirty();
}

} // namespace tide::records
