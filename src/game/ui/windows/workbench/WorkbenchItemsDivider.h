#pragma once

#include "engine/scene/Component.h"

namespace tide {

class Template;

/// A row of stars that stands for a grade of a workstation.
class WorkbenchItemsDivider final : public Component {
public:
    Link<Template> starTemplate{this, "starTemplate"};
    Link<SceneNode> starContainer{this, "starContainer"};

    void Init(int nStars);
};

} // namespace tide
