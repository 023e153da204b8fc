#pragma once

namespace tide {

struct GameplayScene;
class RaftSceneInstaller;

/// Adds the saved raft, with the paths over it and the board on which it is built.
void AddRaftDeck(const GameplayScene& gameplay, RaftSceneInstaller& installer);

} // namespace tide
