#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Template;

/// A row of stars that stands for a grade of a workstation.
class WorkbenchItemsDivider final : public Component {
public:
    Link<Template> starTemplate{this, "starTemplate"};
    Link<SceneNode> starContainer{this, "starContainer"};
    /// A padlock beside the stars of a grade that the station has not reached.
    Link<SceneNode> lockMark{this, "lockMark"};

    void Init(int nStars);
    void ShowOutOfReach(bool isOutOfReach);
};

} // namespace tide
