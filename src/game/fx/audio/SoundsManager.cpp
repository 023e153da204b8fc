/*
 * Plays one-shot sounds through a single audio source, in answer to messages and events from the
 * rest of the game. Init creates the one manager from its template, and OnCreate finds the source
 * and then subscribes. Each handler picks a sound type, the type is looked up in the configured
 * rows, and the row's clip is played if the sound switch is on.
 */
#include "game/fx/audio/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Template.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/fx/audio/AudioSettings.h"

#include <algorithm>

namespace tide {

namespace {

RunLocal<Ref<SoundsManager>> instance;

auto Playing(SoundsManager::SoundType type) {
    // Wraps a type in a callable without arguments, for subscriptions whose details do not matter
    // to the sound.
    return [type] { SoundsManager::PlaySound(type); };
}

} // namespace

void SoundsManager::Init() {
    // Repeated calls keep the existing manager, as a second one would subscribe again and double
    // the sounds.
    if (*instance) {
        return;
    }
    if (const Template* source = Template::Get(TEMPLATE_NAME)) {
        source->Instantiate();
    }
}

void SoundsManager::PlaySound(const AudioClip* clip) {
    // The switch is read on each call, so turning sound off silences the next cue without any
    // subscription here.
    if (clip && *instance && SoundManager::IsEnabled()) {
        (*instance)->_audioSource->PlayOneShot(*clip);
    }
}

void SoundsManager::PlaySound(SoundType type) {
    if (!*instance) {
        return;
    }
    const std::vector<SoundInfo>& rows = (*instance)->sounds;
    // The first row of a type wins, and later rows of the same type are not reached. A type
    // without a row stays silent.
    if (const auto row = std::ranges::find(rows, type, &SoundInfo::type); row != rows.end()) {
        PlaySound(row->clip.Get());
    }
}

void SoundsManager::OnCreate() {
    *instance = this;
    // Found before subscribing, because a cue needs the source to play.
    _audioSource = GetComponent<AudioSource>();
    // The subscriptions and the source are meant to outlast a change of scene, so the node is kept
    // across loads.
    GetNode().KeepAcrossLoads();
    ListenToMessages();
    ListenToEvents();
}

void SoundsManager::ListenToMessages() {
    MessageHub::Subscribe<OnButtonClicked>({this, Playing(SoundType::Click)});
    // Heard both when the line is cast and when it is reeled in.
    MessageHub::Subscribe<FishingStarted>({this, Playing(SoundType::FishingStart)});
    MessageHub::Subscribe<ConstructionWasAccepted>({this, Playing(SoundType::ConstructionAdded)});
    MessageHub::Subscribe<ConstructionWasStashed>({this, Playing(SoundType::ConstructionRemoved)});
    // Stashing and discarding share one sound.
    MessageHub::Subscribe<ConstructionWasDiscarded>({this, Playing(SoundType::ConstructionRemoved)});
}

void SoundsManager::ListenToEvents() {
    InventoryEvents& inventory = GlobalEvents::Inventory();
    inventory.FishingComplete.Add({this, &SoundsManager::OnFishingComplete});
    inventory.HookStarted.Add({this, Playing(SoundType::HookStarted)});
    inventory.HookEnded.Add({this, Playing(SoundType::HookEnded)});
    inventory.ToolWasUsed.Add({this, &SoundsManager::OnToolWasUsed});
    GlobalEvents::Hero().StatusWasChanged.Add({this, &SoundsManager::OnStatusWasChanged});
}

void SoundsManager::OnFishingComplete(bool success) {
    PlaySound(success ? SoundType::FishingSuccess : SoundType::FishingFail);
}

void SoundsManager::OnToolWasUsed(ItemType tool) {
    switch (tool) {
    case ItemType::FellingAxe:
        return PlaySound(SoundType::ToolAxe);
    case ItemType::Shovel:
        return PlaySound(SoundType::ToolShovel);
    default:
        // Tools other than the axe and the shovel all sound like a pick.
        return PlaySound(SoundType::ToolPick);
    }
}

void SoundsManager::OnStatusWasChanged(HeroStatType status, int oldValue, int newValue) {
    // Only a rise is heard: food going from 40 to 55 plays a sound, while a fall or an unchanged
    // value does not.
    if (newValue <= oldValue) {
        return;
    }
    switch (status) {
    case HeroStatType::Food:
        return PlaySound(SoundType::RestoreFood);
    case HeroStatType::Water:
        return PlaySound(SoundType::RestoreWater);
    case HeroStatType::Health:
        return PlaySound(SoundType::RestoreHealth);
    default:
        // Other stats may rise without a sound.
        return;
    }
}

} // namespace tide
