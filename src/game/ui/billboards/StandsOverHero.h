#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tide {

class CanvasGroup;
class RectTransform;

/// Lifts a mark that stands in the world while its face would lie over the hero on the screen, until the face
/// stands clear over his crown, and lets it down again once he has gone from under it: a mark to be tapped,
/// as the hammer over a bitten piece, is drawn in full where he is still seen. Where the lifted face would
/// lie on another such mark, it stays and fades to a ghost over him instead, as the stations' marks do.
class StandsOverHero final : public Component {
public:
    /// The mark's face, which must stand clear of him, and the group that fades it.
    Link<RectTransform> face{this, "face"};
    Link<CanvasGroup> faceGroup{this, "faceGroup"};
    /// Screen pixels between his crown and the face's foot, as many at each size as at 1280x720.
    static constexpr float ROOM = 8;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Metres to lift the face from its own place, 0 while it stands clear of him there, or none where the
    /// lifted face would lie on another mark.
    [[nodiscard]] std::optional<float> FindLift() const;
    [[nodiscard]] bool IsOnAnotherMark(const Rect& shown) const;

    Vec3 _place{};
};

} // namespace tide
