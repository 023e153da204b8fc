/*
 * Builds the raft scene in a fixed order: the installer comes first, because both the gameplay
 * setup and the deck, which fills in its templates, take it.
 */
#include "content/scenes/GameplayScene.h"
#include "content/scenes/MainScenes.h"
#include "content/scenes/RaftDeck.h"
#include "content/templates/sea/FloatingLoot.h"
#include "game/sea/enemies/EnemySpawnerBeh.h"

namespace tide {

void BuildRaftScene(Scene& scene) {
    auto& installer = AddSceneContext<RaftSceneInstaller>(scene);
    const GameplayScene gameplay = AddGameplay(scene, installer);
    AddRaftDeck(gameplay, installer);
    AddLootSpawner(gameplay);
    gameplay.managers.AddChild("Sharks").AddComponent<EnemySpawnerBeh>();
}

} // namespace tide
