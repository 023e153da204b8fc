#pragma once

#include "engine/inject/Context.h"

namespace tide {

class Template;

/// The pool of the quests tab's rows.
class QuestsWndInstaller final : public Installer {
public:
    Link<Template> questTemplate{this, "questTemplate"};

    void Install(Container& container) override;
};

/// The pools of the items in those rows.
class QuestsItemInstaller final : public Installer {
public:
    Link<Template> taskItemTemplate{this, "taskItemTemplate"};
    Link<Template> rewardTemplate{this, "rewardTemplate"};
    Link<Template> rewardCompletedTemplate{this, "rewardCompletedTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
