/*
 * Turns JSON text into a tree of records. `ReadJson` parses the text, then a `ValueReader` is
 * paired with the root record; the record's `ListFields` calls back into `Visit`, which makes a
 * further reader for each member or element, down to the plain values. The path grows along the
 * way, so an error names the exact place. Missing members and unknown keys are tolerated, but a
 * value of the wrong kind or range throws and ends the read.
 */
#include "game/data/records/RecordJson.h"
#include "game/data/records/RecordList.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <utility>

namespace tide::records {

namespace {

using Json = nlohmann::json;

// The parameters are `unsigned char` because `std::tolower` is undefined for negative values,
// which a plain `char` may hold.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The value under exactly this key, else under one that differs only in case.
const Json* FindMember(const Json& object, std::string_view key) {
    // The exact match goes first, so if an object has both "id" and "Id", each is found under its
    // own spelling.
    if (const auto exact = object.find(key); exact != object.end()) {
        return &*exact;
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualIgnoringCase(member.key(), key)) {
            return &*member;
        }
    }
    return nullptr;
}

/// Reads one JSON value into a field. As a visitor it hands the value's members, or elements, to the fields
/// it is shown. It descends only where records do, so a deeply nested text cannot exhaust the stack.
class ValueReader final : public FieldVisitor {
public:
    // Keeps a reference to the value, not a copy, so the parsed document must outlive the reader.
    ValueReader(const Json& value, std::string path) : _value(value), _path(std::move(path)) {}

    void ReadRecord(SavedRecord& record) {
        if (record.IsList()) {
            Require(_value.is_array(), "a list");
            // The list must have its full size before `ListFields` runs, since it shows one field
            // per element. This also keeps `_nextElement` within the array. The cast relies on
            // `IsList` being true only for an `AnyRecordList`.
            static_cast<AnyRecordList&>(record).PrepareForReading(_value.size());
        } else {
            Require(_value.is_object(), "an object");
        }
        record.ListFields(*this);
        // Runs after the listing has returned, so the records below are already filled and have
        // had their own step.
        record.AfterRead();
    }

private:
    void Visit(std::string_view key, FieldPointer field) override {
        if (_value.is_array()) {
            // List elements come with an empty key; their place is given by the counter instead.
            // Each nested list gets its own reader and so its own count.
            ValueReader element(_value[_nextElement], fmt::format("{}[{}]", _path, _nextElement));
            ++_nextElement;
            // Without this check a null would be skipped like a null child, and the list would
            // keep the null pointer it was prepared with.
            element.Require(!element._value.is_null(), "an element");
            element.ReadField(field);
        } else if (const Json* member = FindMember(_value, key)) {
            // A missing member is no error: the field keeps its default, which lets older saves
            // load after a field is added.
            ValueReader(*member, fmt::format("{}.{}", _path, key)).ReadField(field);
        }
    }

    void ReadField(FieldPointer field) {
        // Picks the `Read` overload by the pointer type that the field holds.
        std::visit([this](auto pointer) { Read(pointer); }, field);
    }

    void Require(bool fits, std::string_view expected) const {
        if (!fits) {
            throw UnreadableRecord(fmt::format("{} is not {}", _path, expected));
        }
    }

    template <std::integral Integer> void Read(Integer* number) {
        // A number written with a fraction or exponent is refused, even 1.0.
        Require(_value.is_number_integer(), "a whole number");
        // Signed and unsigned values are fetched by their own type, so neither is distorted before
        // the check. 3000000000 fits a 32-bit unsigned field but not a signed one, and -1 the
        // reverse.
        Require(_value.is_number_unsigned() ? std::in_range<Integer>(_value.get<std::uint64_t>())
                                            : std::in_range<Integer>(_value.get<std::int64_t>()),
                "within its range");
        *number = _value.get<Integer>();
    }

    void Read(EnumField field) {
        // The number is stored first and checked afterwards, so a refused value is already in the
        // field when the exception leaves.
        Read(field.value);
        Require(*field.value >= 0 && *field.value <= field.largest, "one of its known values");
    }

    void Read(bool* flag) {
        Require(_value.is_boolean(), "true or false");
        *flag = _value.get<bool>();
    }

    void Read(float* number) {
        // The shortest spelling of the largest float lies a little above it.
        constexpr double LARGEST_SPELLING = 3.4028235e38;
        Require(_value.is_number(), "a number");
        Require(std::abs(_value.get<double>()) <= LARGEST_SPELLING, "within its range");
        *number = _value.get<float>();
    }

    void Read(std::string* text) {
        Require(_value.is_string(), "a text");
        *text = _value.get<std::string>();
    }

    void Read(NullableText* text) {
        // Null leaves the text as it was, so in a new record it stays unset; an empty string is
        // stored as a text.
        if (!_value.is_null()) {
            Read(&text->emplace());
        }
    }

    void Read(Vector2i* cell) {
        Require(_value.is_object(), "a cell");
        // Reuses the member lookup, so a coordinate that is missing keeps its value.
        Visit("x", &cell->x);
        Visit("y", &cell->y);
    }

    void Read(CountsByName* counts) {
        Require(_value.is_object() || _value.is_null(), "an object");
        // Null has no entries, so the loop does nothing. The keys are data here and are kept in
        // their exact spelling.
        for (auto entry = _value.begin(); entry != _value.end(); ++entry) {
            ValueReader(*entry, fmt::format("{}.{}", _path, entry.key())).Read(&(*counts)[entry.key()]);
        }
    }

    void Read(AnyChild* child) {
        // For a null the blank is not made, and the child stays as it is.
        if (!_value.is_null()) {
            ReadRecord(child->MakeBlank());
        }
    }

    const Json& _value;
    std::string _path; ///< For messages: "Profile.hero.bag.itemSlots[2]".
    std::size_t _nextElement = 0;
};

Json Parse(std::string_view text, const std::string& name) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& failure) {
        // Turns the library's exception into the one type that callers have to catch.
        throw UnreadableRecord(fmt::format("{} is not valid JSON: {}", name, failure.what()));
    }
}

} // namespace

void ReadJson(std::string_view text, SavedRecord& blank) {
    const std::string name = blank.GetClassName();
    // The parsed document is a temporary that lives until the end of this statement, long enough
    // for the reader's references. If reading throws, `blank` may be partly filled and should be
    // dropped, as `FromJson` does.
    ValueReader(Parse(text, name), name).ReadRecord(blank);
}

} // namespace tide::records
