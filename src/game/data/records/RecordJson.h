#pragma once

#include "game/data/records/SavedRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tide::records {

/// The text is not valid JSON, or one of its values does not fit its field. The message says which.
class UnreadableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The record and everything below it as one line of JSON.
[[nodiscard]] std::string ToJson(SavedRecord& record);

/// Fills a newly made record and runs the after-read steps, from the leaves up. Throws `UnreadableRecord`.
void ReadJson(std::string_view text, SavedRecord& blank);

/// Throws `UnreadableRecord`.
template <class T> [[nodiscard]] std::shared_ptr<T> FromJson(std::string_view text) {
    auto record = std::make_shared<T>();
    ReadJson(text, *record);
    return record;
}

} // namespace tide::records
