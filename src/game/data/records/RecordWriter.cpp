#include "game/data/records/Fields.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tide::records {

namespace {

bool NeedsNoEscape(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

/// Appends JSON straight to one string. The profile is written during play, so no document is built first.
class RecordWriter final : public FieldVisitor {
public:
    explicit RecordWriter(std::string& text) : _text(text) {}

    void WriteRecord(SavedRecord& record) {
        const bool isList = record.IsList();
        _text += isList ? '[' : '{';
        record.ListFields(*this);
        Close(isList ? ']' : '}');
    }

private:
    void Visit(std::string_view key, FieldPointer field) override {
        if (!key.empty()) {
            _text += '"';
            _text += key;
            _text += "\":";
        }
        std::visit([this](auto pointer) { Write(pointer); }, field);
        _text += ',';
    }

    /// Every value is followed by a comma, which the last one gives up for the bracket.
    void Close(char bracket) {
        if (_text.back() == ',') {
            _text.pop_back();
        }
        _text += bracket;
    }

    template <class Number> void WriteNumber(Number number) {
        std::array<char, 32> digits;
        _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    }

    /// Bytes that are not UTF-8 are replaced: they would make the whole save unreadable.
    void WriteText(const std::string& text) {
        if (std::ranges::all_of(text, NeedsNoEscape)) {
            _text += '"';
            _text += text;
            _text += '"';
        } else {
            _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    template <std::integral Integer> void Write(Integer* number) { WriteNumber(*number); }
    void Write(bool* flag) { _text += *flag ? "true" : "false"; }
    void Write(EnumField field) { WriteNumber(*field.value); }
    void Write(std::string* text) { WriteText(*text); }

    /// JSON has no spelling for infinity or for what is not a number.
    void Write(float* number) { WriteNumber(std::isfinite(*number) ? *number : 0.0f); }

    void Write(NullableText* text) {
        if (*text) {
            WriteText(**text);
        } else {
            _text += "null";
        }
    }

    void Write(Vector2i* cell) {
        _text += '{';
        Visit("x", &cell->x);
        Visit("y", &cell->y);
        Close('}');
    }

    void Write(CountsByName* counts) {
        _text += '{';
        for (const auto& [name, count] : *counts) {
            WriteText(name);
            _text += ':';
            WriteNumber(count);
            _text += ',';
        }
        Close('}');
    }

    void Write(AnyChild* child) {
        if (SavedRecord* record = child->Peek()) {
            WriteRecord(*record);
        } else {
            _text += "null";
        }
    }

    std::string& _text;
};

} // namespace

std::string ToJson(SavedRecord& record) {
    std::string text;
    RecordWriter(text).WriteRecord(record);
    return text;
}

} // namespace tide::records
