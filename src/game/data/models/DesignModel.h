#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {
class FieldReader;
}

namespace tide::models {

/// Base of everything that the design dictionaries describe. The registry owns models for the whole run and
/// shows them only as const, so their fields are public.
class DesignModel : public Castable {
public:
    /// Unique across all classes. Nested and code-made models usually have none.
    std::string bexelId;

    /// The class's one table of fields, which drives both reading and the content check.
    virtual void ReadFields(FieldReader& fields);

    /// By id alone, so all models without one are equal. Compare pointers where identity is meant.
    bool operator==(const DesignModel& other) const { return bexelId == other.bexelId; }
};

/// Hashes and compares model pointers by id, for maps that are keyed by model.
struct ById {
    std::size_t operator()(const DesignModel* model) const;
    bool operator()(const DesignModel* a, const DesignModel* b) const;
};

} // namespace tide::models
