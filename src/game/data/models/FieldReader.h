#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "game/data/models/BexelRange.h"
#include "game/data/models/DataReport.h"
#include "game/data/models/Flags.h"
#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>
#include <set>

namespace tide {

/// An id that a model names, kept until every dictionary is in and it can be looked up.
struct ReferenceUse {
    std::string id;
    const std::type_info* type;
    bool (*accepts)(const models::DesignModel* model);
    DataPlace place;
};

/// What the readers of one data set have noted so far.
struct ReadingNotes {
    DataReport report;
    std::vector<ReferenceUse> references;
};

/// Reads the fields of one JSON object. An absent or null key leaves its field alone, and so does a value of
/// the wrong type, which is noted. Keys match exactly, or else without regard to case.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, DataPlace place, ReadingNotes& notes);

    void Read(const char* key, int& field);
    void Read(const char* key, float& field);
    void Read(const char* key, bool& field);
    void Read(const char* key, std::string& field);
    void Read(const char* key, std::vector<std::string>& field);
    void Read(const char* key, LocalizedText& field);
    void Read(const char* key, Vec2& field);
    void Read(const char* key, Vec3& field);
    void Read(const char* key, BexelRange& field);
    void Read(const char* key, BexelRangef& field);
    void Read(const char* key, models::DesignModel& nested);

    /// For the names of assets, icons, scenes and texts, which the report lists.
    void Read(const char* key, std::string& name, NameKind kind);
    void Read(const char* key, std::vector<std::string>& names, NameKind kind);

    /// Takes a number, a name, or the names of several flags with commas between them.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(const char* key, Enum& field) {
        field = static_cast<Enum>(ReadEnum(key, detail::EnumeratorsOf<Enum>(), FlagSet<Enum>));
    }

    template <class T> void Read(const char* key, ModelRef<T>& field) {
        std::string id;
        Read(key, id);
        NoteReference<T>(key, id);
        field = ModelRef<T>(std::move(id));
    }

    template <class T> void Read(const char* key, ModelRefs<T>& field) {
        std::vector<std::string> ids;
        Read(key, ids);
        for (const std::string& id : ids) {
            NoteReference<T>(key, id);
        }
        field = ModelRefs<T>(std::move(ids));
    }

    template <std::derived_from<models::DesignModel> T> void Read(const char* key, std::vector<T>& nested) {
        ReadObjects(key, [&nested](FieldReader& element) { nested.emplace_back().ReadFields(element); });
    }

    using ObjectReader = std::function<void(FieldReader&)>;
    void ReadObject(const char* key, const ObjectReader& read);
    /// Elements that are not objects are noted and skipped.
    void ReadObjects(const char* key, const ObjectReader& read);

    /// Files what is noted from here on under a model's id, in place of its position in the document.
    void Identify(std::string id);
    void Note(DataFault fault, std::string_view key, std::string message);
    void NoteUnreadKeys();

private:
    using TypeTest = bool (*)(const nlohmann::json&);
    using ElementVisitor = std::function<void(const nlohmann::json& element, std::string_view key)>;

    template <class T> void NoteReference(const char* key, const std::string& id) {
        const auto accepts = [](const models::DesignModel* model) {
            return dynamic_cast<const T*>(model) != nullptr;
        };
        if (!id.empty()) {
            _notes.references.push_back({id, &typeid(T), accepts, PlaceOf(key)});
        }
    }

    const nlohmann::json* Find(const char* key, TypeTest fits, const char* expected);
    void ForEachElement(const char* key, TypeTest fits, const char* expected, const ElementVisitor& visit);
    int ReadEnum(const char* key, const std::vector<detail::Enumerator>& enumerators, bool isFlagSet);
    void Descend(const nlohmann::json& object, std::string_view key, const ObjectReader& read);
    void NoteName(const char* key, const std::string& name, NameKind kind);
    [[nodiscard]] DataPlace PlaceOf(std::string_view key) const;

    const nlohmann::json& _object;
    DataPlace _place;
    ReadingNotes& _notes;
    std::set<std::string_view> _readKeys; ///< Views of the object's own keys.
};

} // namespace tide
