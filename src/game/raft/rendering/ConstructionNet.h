#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Marks a flat node that covers a building grid of `size` cells a side.
class ConstructionNetClicker final : public Component {
public:
    static ConstructionNetClicker& Instantiate(SceneNode& parent, int size) {
        const auto side = static_cast<float>(size);
        return parent.AddChild("NetClicker", {side, 0, side})
            .SetLocalScale({2 * side, 0.1f, 2 * side})
            .AddComponent<ConstructionNetClicker>();
    }
};

/// Marks the origin of a building grid and knows its size. It draws nothing itself.
class ConstructionNetRenderer final : public Component {
public:
    explicit ConstructionNetRenderer(int raftMaxSize) : _raftMaxSize(raftMaxSize) {}

    static ConstructionNetRenderer& Instantiate(SceneNode& parent, int size) {
        return parent.AddChild("NetRenderer").AddComponent<ConstructionNetRenderer>(size);
    }

    [[nodiscard]] int GetRaftMaxSize() const { return _raftMaxSize; }

private:
    int _raftMaxSize;
};

} // namespace tide
