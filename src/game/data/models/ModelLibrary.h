#pragma once

#include "game/data/models/DataReport.h"
#include "game/data/models/DesignModel.h"
#include "game/data/models/DictionarySource.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tide {

class FieldReader;
struct ReadingNotes;

/// One data set as it was read: it owns every model, registered or not. The game asks `DataEditor` instead.
class ModelLibrary {
public:
    /// The models of one class, in the order of their document.
    struct Dictionary {
        std::vector<std::unique_ptr<models::DesignModel>> list;
        const models::DesignModel* selected = nullptr;
    };

    ModelLibrary() = default;
    /// Reads every dictionary. It never throws over bad data: that goes into the report.
    explicit ModelLibrary(const DictionarySource& source);

    [[nodiscard]] const models::DesignModel* Find(std::string_view id) const;
    /// Empty for a class that has no dictionary.
    [[nodiscard]] const Dictionary& GetDictionary(const std::type_info& modelClass) const;
    [[nodiscard]] const DataReport& GetReport() const { return _report; }

private:
    struct ModelClass;

    void ParseDictionary(const ModelClass& modelClass, std::string_view text, ReadingNotes& notes);
    void AddModel(const ModelClass& modelClass, FieldReader& fields);
    void Select(const ModelClass& modelClass, FieldReader& config);
    void CheckReferences(ReadingNotes& notes) const;

    std::map<std::type_index, Dictionary> _dictionaries;
    std::unordered_map<std::string_view, const models::DesignModel*>
        _allModels; ///< Keyed by views of their ids.
    DataReport _report;
};

} // namespace tide
