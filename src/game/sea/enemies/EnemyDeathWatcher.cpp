/*
 * Listens for creatures killed now and for those loaded already dead, and links the body's
 * collision checker to the death condition on the root.
 */
#include "game/sea/enemies/EnemyDeathWatcher.h"

#include "game/sea/enemies/EnemyInstaller.h"
#include "game/world/enemies/EnemyDeathCondition.h"
#include "game/world/objects/CollisionChecker.h"

namespace tide {

namespace {

void WatchBody(Ref<SceneNode> root) {
    // Roots that are gone or carry no EnemyInstaller are ignored.
    if (!root || !root->GetComponent<EnemyInstaller>()) {
        return;
    }
    auto* death = root->GetComponent<EnemyDeathCondition>();
    auto* body = root->GetComponentInChildren<CollisionChecker>(Search::IncludeInactive);
    if (death && body) {
        // Added as unique, so a creature reported twice is still linked once.
        body->OnCanInteract.AddUnique({death, &EnemyDeathCondition::OnCanInteract});
    }
}

} // namespace

void EnemyDeathWatcher::Initialize() {
    _tokens.push_back(MessageHub::Subscribe<EnemyWasKilled>(
        {this, [](const EnemyWasKilled& killed) { WatchBody(killed.content.controller); }}));
    _tokens.push_back(MessageHub::Subscribe<EnemyWasLoadedKilled>(
        {this, [](const EnemyWasLoadedKilled& loaded) { WatchBody(loaded.content); }}));
}

} // namespace tide
