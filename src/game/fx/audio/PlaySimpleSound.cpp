/*
 * Plays its clip through SoundsManager on enabling, except perhaps the first time.
 */
#include "game/fx/audio/PlaySimpleSound.h"

#include "game/fx/audio/SoundsManager.h"

namespace tide {

void PlaySimpleSound::OnEnable() {
    if (skipFirst && !_skipped) {
        _skipped = true;
        return;
    }
    SoundsManager::PlaySound(clip.Get());
}

} // namespace tide
