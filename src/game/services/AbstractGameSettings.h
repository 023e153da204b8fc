#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/RunLocal.h"

namespace tide {

/// The base of a service's settings asset `T`, which is registered as "Settings/" and the name of its class.
template <class T> class AbstractGameSettings : public Asset {
public:
    [[nodiscard]] static std::string GetAssetName() { return "Settings/" + ShortNameOf(typeid(T)); }

    /// Throws, after a logged error, when the content has no such asset.
    [[nodiscard]] static T& GetInstance() {
        static RunLocal<Ref<T>> instance;
        if (!*instance) {
            *instance = Assets::Get<T>(GetAssetName());
            (*instance)->Init();
        }
        return **instance;
    }

    /// Runs once, on first use.
    virtual void Init() {}
};

} // namespace tide
