#pragma once

#include "engine/assets/Assets.h"

namespace tide {

class SceneNode;

/// A way of drawing a value that many views can share. It does nothing to a view that lacks the component it
/// draws with.
class StatViewHandler : public Asset {
public:
    virtual void Handle(SceneNode& view, float value) = 0;
};

/// Writes the value into the view's text.
class TextViewStatHandler final : public StatViewHandler {
public:
    void Handle(SceneNode& view, float value) override;
    void Handle(SceneNode& view, std::string_view text);
};

/// Shows the view from a value of 1 up.
class VisibleViewStatHandler final : public StatViewHandler {
public:
    void Handle(SceneNode& view, float value) override;
};

/// Fills the view's image by the value's share of a full status.
class ProgressViewStatHandler final : public StatViewHandler {
public:
    void Handle(SceneNode& view, float value) override;
};

/// Writes by how much the value has fallen per second since the last call.
class HelperViewStatHandler final : public StatViewHandler {
public:
    void Handle(SceneNode& view, float value) override;

private:
    void OnEnable() override;

    float _prevValue = 0;
    double _prevTime = 0;
};

} // namespace tide
