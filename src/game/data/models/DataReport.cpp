/*
 * Writes findings as text and separates the faults that lose data from the rest.
 */
#include "game/data/models/DataReport.h"

namespace tide {

// Empty parts are skipped; a full place reads "ItemModel.json, id x, key y".
std::string DataPlace::ToString() const {
    std::string text = file;
    if (!id.empty()) {
        text += ", id " + id;
    }
    if (!key.empty()) {
        text += ", key " + key;
    }
    return text;
}

bool DataFinding::LosesData() const {
    return fault == DataFault::InvalidJson || fault == DataFault::WrongType ||
           fault == DataFault::DuplicateId;
}

std::string DataFinding::ToString() const {
    return place.ToString() + ": " + message;
}

} // namespace tide
