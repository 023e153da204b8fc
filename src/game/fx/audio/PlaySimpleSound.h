#pragma once

#include "engine/scene/Component.h"

namespace tide {

class AudioClip;

/// Plays a cue whenever it is enabled.
class PlaySimpleSound final : public Component {
public:
    Ref<AudioClip> clip;
    /// Keeps the first time silent, for a node that starts out active.
    bool skipFirst = true;

private:
    void OnEnable() override;

    bool _skipped = false;
};

} // namespace tide
