#pragma once

#include "engine/inject/Context.h"
#include "game/ui/hud/quests/QuestHudView.h"

#include <set>

namespace tide {

/// Shows the first two active quests as cards.
class QuestsInHud final : public Component {
public:
    Link<SceneNode> container{this, "container"};

    void ShowItems();

private:
    using SharedQuest = std::shared_ptr<records::QuestData>;

    void Construct(Container& services) override;
    void OnEnable() override;
    void OnDisable() override;

    QuestHudView* ItemFactoryWrapper(const SharedQuest& quest);
    void OnQuestCreated(const SharedQuest& quest);
    void OnActiveQuestSwappedInList(const SharedQuest& newHeadQuest, const SharedQuest& replacedQuest);

    Ref<QuestsManager> _questsManager;
    Ref<QuestHudView::Factory> _questsFactory;
    std::set<std::string> _shownQuests; ///< The ids of those whose card has slid in.
    int _visibleQuests = 0;
};

/// The pool of the HUD's quest cards.
class QuestsHudInstaller final : public Installer {
public:
    Link<Template> cardTemplate{this, "cardTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
