/*
 * Reads the fields of one JSON object into a model and records what is wrong on the way. The typed
 * Read methods go through Find, which matches the key, marks it as read and tests the type before
 * anything is converted. Nested objects get a reader of their own in Descend, which shares the
 * notes and extends the place, so findings from any depth land in one report. A value that does
 * not fit is noted and skipped, and reading goes on.
 */
#include "game/data/models/FieldReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace tide {

namespace {

using nlohmann::json;

// The range is tested as a double, before any narrowing. lowest() is needed because min() of a
// float is its smallest positive value.
template <class Number> bool FitsIn(const json& value) {
    return value.is_number() && value.get<double>() >= std::numeric_limits<Number>::lowest() &&
           value.get<double>() <= std::numeric_limits<Number>::max();
}

// Accepts 3 and 3.0, but neither 3.5 nor 2147483648, which is one above the largest int.
bool IsInt(const json& value) {
    return FitsIn<int>(value) && std::trunc(value.get<double>()) == value.get<double>();
}

bool IsBool(const json& value) {
    return value.is_boolean();
}

bool IsString(const json& value) {
    return value.is_string();
}

bool IsObject(const json& value) {
    return value.is_object();
}

bool IsArray(const json& value) {
    return value.is_array();
}

bool IsIntOrString(const json& value) {
    return IsInt(value) || IsString(value);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An exact match wins over one that differs in case, so "max" is preferred where "Max" is present
// too.
json::const_iterator FindKey(const json& object, const char* key) {
    if (const auto exact = object.find(key); exact != object.end()) {
        return exact;
    }
    auto entry = object.begin();
    while (entry != object.end() && !EqualIgnoringCase(entry.key(), key)) {
        ++entry;
    }
    return entry;
}

/// "Weapon", or "None, Weapon" for several flags.
std::optional<int> ParseEnumNames(std::string names, const std::vector<detail::Enumerator>& enumerators) {
    std::ranges::replace(names, ',', ' ');
    std::istringstream words(names);
    std::optional<int> value;
    for (std::string word; words >> word;) {
        const auto found = std::ranges::find(enumerators, word, &detail::Enumerator::name);
        // Names must match in case, and one unknown word rejects the whole text.
        if (found == enumerators.end()) {
            return std::nullopt;
        }
        // Flags are combined bit by bit: names with the values 1 and 4 give 5. Text without words
        // leaves the result empty, which ReadEnum reports as unknown.
        value = value.value_or(0) | found->value;
    }
    return value;
}

std::string ElementKey(const char* key, std::size_t index) {
    return fmt::format("{}[{}]", key, index);
}

} // namespace

FieldReader::FieldReader(const json& object, DataPlace place, ReadingNotes& notes)
    : _object(object), _place(std::move(place)), _notes(notes) {}

// A missing or unfit value leaves the field as it was, so the default set in the model stands.
void FieldReader::Read(const char* key, int& field) {
    if (const json* value = Find(key, IsInt, "a whole number of 32 bits")) {
        field = value->get<int>();
    }
}

void FieldReader::Read(const char* key, float& field) {
    if (const json* value = Find(key, FitsIn<float>, "a number")) {
        field = value->get<float>();
    }
}

void FieldReader::Read(const char* key, bool& field) {
    if (const json* value = Find(key, IsBool, "true or false")) {
        field = value->get<bool>();
    }
}

void FieldReader::Read(const char* key, std::string& field) {
    if (const json* value = Find(key, IsString, "a string")) {
        field = value->get<std::string>();
    }
}

void FieldReader::Read(const char* key, std::vector<std::string>& field) {
    // Elements are appended to what the field holds. Unfit ones are skipped, so later ones move
    // up.
    ForEachElement(key, IsString, "a string", [&field](const json& element, std::string_view) {
        field.push_back(element.get<std::string>());
    });
}

void FieldReader::Read(const char* key, LocalizedText& field) {
    std::string textKey;
    Read(key, textKey, NameKind::Text);
    // Assigned even when the key is missing, in which case the text gets an empty key.
    field = LocalizedText(std::move(textKey));
}

void FieldReader::Read(const char* key, Vec2& field) {
    ReadObject(key, [&field](FieldReader& vector) {
        vector.Read("x", field.x);
        vector.Read("y", field.y);
    });
}

void FieldReader::Read(const char* key, Vec3& field) {
    ReadObject(key, [&field](FieldReader& vector) {
        vector.Read("x", field.x);
        vector.Read("y", field.y);
        vector.Read("z", field.z);
    });
}

void FieldReader::Read(const char* key, BexelRange& field) {
    ReadObject(key, [&field](FieldReader& range) {
        range.Read("min", field.min);
        range.Read("max", field.max);
    });
}

void FieldReader::Read(const char* key, BexelRangef& field) {
    ReadObject(key, [&field](FieldReader& range) {
        range.Read("min", field.min);
        range.Read("max", field.max);
    });
}

void FieldReader::Read(const char* key, models::DesignModel& nested) {
    ReadObject(key, [&nested](FieldReader& fields) { nested.ReadFields(fields); });
}

void FieldReader::Read(const char* key, std::string& name, NameKind kind) {
    Read(key, name);
    // The name is noted whether or not the key was found, so a default left in the field is
    // reported as well.
    NoteName(key, name, kind);
}

void FieldReader::Read(const char* key, std::vector<std::string>& names, NameKind kind) {
    Read(key, names);
    for (const std::string& name : names) {
        NoteName(key, name, kind);
    }
}

void FieldReader::ReadObject(const char* key, const ObjectReader& read) {
    if (const json* object = Find(key, IsObject, "an object")) {
        Descend(*object, key, read);
    }
}

void FieldReader::ReadObjects(const char* key, const ObjectReader& read) {
    ForEachElement(key, IsObject, "an object", [&](const json& element, std::string_view elementKey) {
        Descend(element, elementKey, read);
    });
}

// Clearing the key makes the paths noted from here on start at the identified model.
void FieldReader::Identify(std::string id) {
    _place.id = std::move(id);
    _place.key.clear();
}

void FieldReader::Note(DataFault fault, std::string_view key, std::string message) {
    _notes.report.findings.push_back({fault, PlaceOf(key), std::move(message)});
}

void FieldReader::NoteUnreadKeys() {
    for (const auto& entry : _object.items()) {
        // Find stores the spelling used in the data, so a key matched in another case counts as
        // read, and so does one of the wrong type.
        if (!_readKeys.contains(entry.key())) {
            Note(DataFault::UnreadKey, entry.key(), "nothing reads this key");
        }
    }
}

const json* FieldReader::Find(const char* key, TypeTest fits, const char* expected) {
    const auto entry = FindKey(_object, key);
    if (entry == _object.end()) {
        return nullptr;
    }
    const bool isFirstRead = _readKeys.insert(entry.key()).second;
    if (fits(*entry)) {
        return &*entry;
    }
    // A key tried as several types is reported at most once, on its first read. A JSON null is
    // treated like a missing value, without a finding.
    if (isFirstRead && !entry->is_null()) {
        Note(DataFault::WrongType, key, fmt::format("expected {}", expected));
    }
    return nullptr;
}

void FieldReader::ForEachElement(const char* key, TypeTest fits, const char* expected,
                                 const ElementVisitor& visit) {
    const json* array = Find(key, IsArray, "an array");
    // Find gives null for a missing or unfit array, and then the loop does not run.
    for (std::size_t index = 0; array && index < array->size(); ++index) {
        if (const json& element = (*array)[index]; fits(element)) {
            visit(element, ElementKey(key, index));
        } else {
            Note(DataFault::WrongType, ElementKey(key, index), fmt::format("expected {}", expected));
        }
    }
}

int FieldReader::ReadEnum(const char* key, const std::vector<detail::Enumerator>& enumerators,
                          bool isFlagSet) {
    const json* written = Find(key, IsIntOrString, "a number or a name");
    if (!written) {
        return 0;
    }
    const std::optional<int> value =
        written->is_string() ? ParseEnumNames(written->get<std::string>(), enumerators) : written->get<int>();
    // Plain enumerators index tables, so a stray number must not get through.
    if (value && (isFlagSet || std::ranges::count(enumerators, *value, &detail::Enumerator::value) > 0)) {
        return *value;
    }
    Note(DataFault::WrongType, key, fmt::format("{} is not a known value", written->dump()));
    return 0;
}

void FieldReader::Descend(const json& object, std::string_view key, const ObjectReader& read) {
    FieldReader fields(object, PlaceOf(key), _notes);
    read(fields);
    // Must come after the read, since until then all keys of the object count as unread.
    fields.NoteUnreadKeys();
}

void FieldReader::NoteName(const char* key, const std::string& name, NameKind kind) {
    if (!name.empty()) {
        _notes.report.names.push_back({kind, name, PlaceOf(key)});
    }
}

// Joins the paths with a dot, "upgrade" and "price[1]" giving "upgrade.price[1]". An empty side
// adds no dot, so an empty key means the object itself.
DataPlace FieldReader::PlaceOf(std::string_view key) const {
    const char* separator = _place.key.empty() || key.empty() ? "" : ".";
    return {_place.file, _place.id, fmt::format("{}{}{}", _place.key, separator, key)};
}

} // namespace tide
