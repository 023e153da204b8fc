#pragma once

#include <string>
#include <vector>

namespace tide {

/// A spot in the dictionaries. The id or the key is empty when a whole file or model is meant.
struct DataPlace {
    std::string file; ///< "ItemModel.json"
    std::string id;
    std::string key; ///< A path within the model: "upgrade.price[1].count".

    [[nodiscard]] std::string ToString() const;
};

enum class DataFault { InvalidJson, WrongType, DuplicateId, MissingId, UnreadKey, DanglingReference };

/// One thing that is wrong with the dictionaries.
struct DataFinding {
    DataFault fault;
    DataPlace place;
    std::string message;

    /// The game logs these findings. The others are left to the content check.
    [[nodiscard]] bool LosesData() const;
    [[nodiscard]] std::string ToString() const;
};

enum class NameKind { Asset, Icon, Scene, Text };

/// The name of something outside the dictionaries that a model counts on.
struct NameUse {
    NameKind kind;
    std::string name;
    DataPlace place;
};

/// What reading the dictionaries brought to light, for the content check.
struct DataReport {
    std::vector<DataFinding> findings;
    std::vector<NameUse> names;
};

} // namespace tide
