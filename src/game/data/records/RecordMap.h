#pragma once

#include "game/data/models/DataEditor.h"
#include "game/data/records/SavedRecord.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace tide::records {

/// How a key or value of a `RecordMap` is stored: as itself.
template <class T> struct Stored {
    using Type = T;
    static const T& From(const T& value) { return value; }
    static const T& Restore(const T& stored) { return stored; }
    static bool IsKnown(const T&) { return true; }
};

/// A model is stored as its id.
template <class Model> struct Stored<const Model*> {
    using Type = std::string;
    static std::string From(const Model* model) { return model ? model->bexelId : "0"; }
    static const Model* Restore(const std::string& id) { return DataEditor::GetModelByBexelId<Model>(id); }
    static bool IsKnown(const std::string& id) { return Restore(id) != nullptr; }
};

/// A map that reports its changes as a record does; its values are not listened to. Keys are texts or
/// models. A stored key that names no model cannot be looked up, but is counted and written back.
template <class Key, class Mapped> class RecordMap final : public Record<RecordMap<Key, Mapped>> {
public:
    using StoredMap = std::map<std::string, typename Stored<Mapped>::Type>;

    explicit RecordMap(StoredMap stored = {}) : _stored(std::move(stored)) {}

    [[nodiscard]] int GetCount() const { return static_cast<int>(_stored.size()); }
    [[nodiscard]] bool ContainsKey(const Key& key) const { return _stored.contains(Stored<Key>::From(key)); }

    [[nodiscard]] bool ContainsValue(const Mapped& value) const {
        return std::ranges::any_of(GetEntries(), [&](const auto& entry) { return entry.second == value; });
    }

    /// Throws for a key that is not there.
    Mapped operator[](const Key& key) const {
        return Stored<Mapped>::Restore(_stored.at(Stored<Key>::From(key)));
    }

    /// In the order of the stored keys.
    [[nodiscard]] std::vector<std::pair<Key, Mapped>> GetEntries() const {
        std::vector<std::pair<Key, Mapped>> entries;
        for (const auto& [key, value] : _stored) {
            if (Stored<Key>::IsKnown(key)) {
                entries.emplace_back(Stored<Key>::Restore(key), Stored<Mapped>::Restore(value));
            }
        }
        return entries;
    }

    /// Throws for a key that is already there.
    void Add(const Key& key, const Mapped& value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("A saved map already has the key " + Stored<Key>::From(key));
        }
        Set(key, value);
    }

    void Set(const Key& key, const Mapped& value) {
        _stored.insert_or_assign(Stored<Key>::From(key), Stored<Mapped>::From(value));
        this->SetDirty();
    }

    bool Remove(const Key& key) {
        this->SetDirty();
        return _stored.erase(Stored<Key>::From(key)) > 0;
    }

    void Clear() {
        this->SetDirty();
        _stored.clear();
    }

    template <class Json> void WriteToJson(Json& writer) const { writer = _stored; }

    /// Its keys are data, so it has no fixed fields: `RecordMapConverter` reads and writes it.
    void ListFields(FieldVisitor&) override {}

private:
    StoredMap _stored;
};

template <class KeyModel, class Mapped> using RecordMapK = RecordMap<const KeyModel*, Mapped>;
template <class KeyModel, class ValueModel> using RecordMapKV = RecordMap<const KeyModel*, const ValueModel*>;

/// Turns any of the three kinds of map into a JSON object and back. Null reads as an empty map.
template <class Map> struct RecordMapConverter {
    template <class Json> static void Write(Json& writer, const Map& map) { map.WriteToJson(writer); }

    template <class Json> static std::shared_ptr<Map> Read(const Json& json) {
        return json.is_null() ? Map::Instantiate()
                              : std::make_shared<Map>(json.template get<typename Map::StoredMap>());
    }
};

template <class KeyModel, class Mapped>
using RecordMapKConverter = RecordMapConverter<RecordMapK<KeyModel, Mapped>>;
template <class KeyModel, class ValueModel>
using RecordMapKVConverter = RecordMapConverter<RecordMapKV<KeyModel, ValueModel>>;

} // namespace tide::records
