#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/SceneNode.h"

namespace tide {

/// The run's one `Runner` component, on a node of its own that survives scene loads. It is made on first use,
/// and again whenever it has been destroyed.
template <class Runner> Runner& GetKeptRunner(const char* nodeName) {
    static RunLocal<Ref<Runner>> runner;
    if (!*runner) {
        SceneNode& node = SceneNode::Create(nodeName);
        node.KeepAcrossLoads();
        *runner = node.AddComponent<Runner>();
    }
    return **runner;
}

} // namespace tide
