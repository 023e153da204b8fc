#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

/// Base of a component that the renderer must find every frame: it is listed while it is active and enabled.
template <class T> class Rostered : public Component {
public:
    /// In the order in which they were enabled.
    [[nodiscard]] static const std::vector<T*>& GetEnabled() { return *_roster; }

protected:
    void OnEnable() override { _roster->push_back(static_cast<T*>(this)); }
    void OnDisable() override {
        if (std::vector<T*>* roster = _roster.Peek()) {
            std::erase(*roster, static_cast<T*>(this));
        }
    }

private:
    static inline RunLocal<std::vector<T*>> _roster;
};

} // namespace tide
