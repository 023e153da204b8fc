#pragma once

#include "game/data/Vector2i.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/SavedRecord.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The kinds of field that a record can have, and the visitor to which it lists them.

namespace tide::records {

/// A text that is written as null until it is first set.
using NullableText = std::optional<std::string>;
using CountsByName = std::map<std::string, int, std::less<>>;

/// A child record or list, whatever its class.
class AnyChild {
public:
    [[nodiscard]] SavedRecord* Peek() const { return _record.get(); }
    [[nodiscard]] const std::shared_ptr<SavedRecord>& GetShared() const { return _record; }
    void Reset(std::shared_ptr<SavedRecord> record) { _record = std::move(record); }

    /// Replaces the child with one that is still to be read.
    SavedRecord& MakeBlank();
    /// Creates an empty child in place of a missing one, unless the child is optional.
    void Complete();

protected:
    using Maker = std::shared_ptr<SavedRecord> (*)();
    template <class T> static std::shared_ptr<SavedRecord> Make() { return std::make_shared<T>(); }

    AnyChild(Maker make, bool isOptional) : _make(make), _isOptional(isOptional) {}
    [[nodiscard]] SavedRecord& Require() const;

private:
    std::shared_ptr<SavedRecord> _record;
    Maker _make;
    bool _isOptional;
};

/// A child that always exists. Setting it to null leaves an empty one in its place.
template <class T> class Child : public AnyChild {
public:
    Child() : AnyChild(&Make<T>, false) {}
    T& operator*() const { return static_cast<T&>(Require()); }
};

template <class T> class OptionalChild : public AnyChild {
public:
    OptionalChild() : AnyChild(&Make<T>, true) {}
    [[nodiscard]] std::shared_ptr<T> Get() const { return std::static_pointer_cast<T>(GetShared()); }
};

/// Names a design model by its id. An id that names no model reads as null and is written back unchanged.
template <class Model> class ModelReference {
public:
    [[nodiscard]] const Model* Get() const;
    void Set(const Model* model);

private:
    friend class FieldVisitor;

    NullableText _id;
    mutable const Model* _model = nullptr;
};

/// An enumeration, seen as its number.
struct EnumField {
    int* value;
    int largest;
};

using FieldPointer = std::variant<bool*, int*, std::uint32_t*, std::uint64_t*, float*, std::string*,
                                  NullableText*, Vector2i*, CountsByName*, EnumField, AnyChild*>;

/// Is shown the fields of a record one by one, each with its key in the save file.
class FieldVisitor {
public:
    template <class T>
    requires(!std::is_enum_v<T>) void operator()(std::string_view key, T& field) { Visit(key, &field); }

    template <class Model> void operator()(std::string_view key, ModelReference<Model>& field) {
        Visit(key, &field._id);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view key, Enum& field, Enum largest = Enum{std::numeric_limits<int>::max()}) {
        int number = static_cast<int>(field);
        Visit(key, EnumField{&number, static_cast<int>(largest)});
        field = static_cast<Enum>(number);
    }

protected:
    ~FieldVisitor() = default;

private:
    virtual void Visit(std::string_view key, FieldPointer field) = 0;
};

} // namespace tide::records
