#pragma once

namespace tide {

class Scene;

/// The loader, and nothing to see.
void BuildStartScene(Scene& scene);

/// The picture that covers every load.
void BuildSplashScene(Scene& scene);

/// The HUD, the windows and the popups.
void BuildGuiScene(Scene& scene);

/// The raft on the open sea.
void BuildRaftScene(Scene& scene);

} // namespace tide
