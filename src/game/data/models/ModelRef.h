#pragma once

#include "game/data/models/DesignModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

namespace detail {

const models::DesignModel* FindModel(std::string_view id);
[[noreturn]] void ThrowMissingModel(const std::string& id);

} // namespace detail

/// Names a model by id and finds it on first use. It reads like a `const T*` that is null while the id names
/// nothing of that class. `T` may be incomplete wherever the reference is only stored.
template <class T> class ModelRef {
public:
    ModelRef() = default;
    explicit ModelRef(std::string id) : _id(std::move(id)) {}
    explicit ModelRef(const T* model) : _id(model ? model->bexelId : ""), _model(model) {}

    [[nodiscard]] const std::string& GetId() const { return _id; }

    [[nodiscard]] const T* Get() const {
        if (!_model) {
            _model = dynamic_cast<const T*>(detail::FindModel(_id));
        }
        return _model;
    }
    operator const T*() const { return Get(); }

    /// Both throw, naming the id, when there is no such model.
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!Get()) {
            detail::ThrowMissingModel(_id);
        }
        return *_model;
    }

private:
    std::string _id;
    mutable const T* _model = nullptr;
};

/// Names several models by id and finds them once, on first use. A loop over it visits the models that exist.
template <class T> class ModelRefs {
public:
    using List = std::vector<const T*>;

    ModelRefs() = default;
    explicit ModelRefs(std::vector<std::string> ids) : _ids(std::move(ids)) {}

    [[nodiscard]] const std::vector<std::string>& GetIds() const { return _ids; }

    /// One element for each id: null where the id names nothing of that class.
    [[nodiscard]] const List& Get() const { return Resolve().all; }
    /// The same without the nulls.
    [[nodiscard]] const List& GetExisting() const { return Resolve().existing; }

    [[nodiscard]] auto begin() const { return GetExisting().begin(); }
    [[nodiscard]] auto end() const { return GetExisting().end(); }

private:
    struct Resolved {
        List all;
        List existing;
    };

    const Resolved& Resolve() const {
        if (!_resolved) {
            List all;
            for (const std::string& id : _ids) {
                all.push_back(dynamic_cast<const T*>(detail::FindModel(id)));
            }
            _resolved = Resolved{all, all};
            std::erase(_resolved->existing, nullptr);
        }
        return *_resolved;
    }

    std::vector<std::string> _ids;
    mutable std::optional<Resolved> _resolved;
};

} // namespace tide
