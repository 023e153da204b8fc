/*
 * Checks shared by all list types, which throw before an element is replaced, erased or admitted.
 */
#include "game/data/records/RecordList.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tide::records {

void AnyRecordList::CheckRange(int index, int count, int size) {
    // Subtracting avoids the overflow that `index + count` could cause. With size 5, index 3 and
    // count 2 pass, as 2 is not above 5 - 3; index 6 fails even with count 0.
    if (index < 0 || count < 0 || count > size - index) {
        throw std::out_of_range(
            fmt::format("A saved list of {} has no {} elements at {}", size, count, index));
    }
}

SavedRecord& AnyRecordList::RequireRecord(SavedRecord* record) {
    if (!record) {
        throw std::invalid_argument("A saved list cannot hold a null record");
    }
    return *record;
}

} // namespace tide::records
