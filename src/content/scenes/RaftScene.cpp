#include "content/scenes/GameplayScene.h"
#include "content/scenes/MainScenes.h"

namespace tide {

void BuildRaftScene(Scene& scene) {
    auto& installer = AddSceneContext<RaftSceneInstaller>(scene);
    AddGameplay(scene, installer);
}

} // namespace tide
