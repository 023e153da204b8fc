#pragma once

#include "engine/scene/Component.h"

namespace tide {

class RectTransform;

/// A piece of the world map that follows its zoom. By itself it shows only while the map is zoomed in.
class GlobalMapZoomListener : public Component {
protected:
    void OnCreate() override;

    virtual void ZoomedIn(RectTransform& /*focused*/) { GetNode().SetActive(true); }
    virtual void ZoomedOut() { GetNode().SetActive(false); }
};

} // namespace tide
