/*
 * Turns the background image on or off as the `HeroStatsBeh` on the same node reports changes,
 * asking it each time whether a view is active.
 */
#include "game/ui/hud/statuses/EffectsStatsManager.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"

namespace tide {

bool EffectsStatsManager::HasActiveEffects() const {
    return _heroStats->HasActiveEffects();
}

void EffectsStatsManager::OnCreate() {
    _heroStats = GetComponent<HeroStatsBeh>();
}

void EffectsStatsManager::OnEnable() {
    _heroStats->SubscribeStatChanged({this, &EffectsStatsManager::OnStatChanged});
    // Changes made while this component was disabled did not reach it, so the background is
    // refreshed here.
    bg->SetEnabled(HasActiveEffects());
}

void EffectsStatsManager::OnDisable() {
    _heroStats->UnsubscribeStatChanged({this, &EffectsStatsManager::OnStatChanged});
}

void EffectsStatsManager::OnStatChanged() {
    bg->SetEnabled(HasActiveEffects());
    Layout::RebuildNow(GetNode());
}

} // namespace tide
