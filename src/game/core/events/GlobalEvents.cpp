/*
 * Gives the whole game one shared instance of each event group, so that senders and listeners meet
 * without knowing each other. Each accessor is declared in the header of its own group and defined
 * here through GetGroup, so a caller includes only the groups it uses. Because the instances
 * outlast scenes, a subscriber that goes away with its scene has to remove its own handlers.
 */
#include "engine/base/RunLocal.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/EnvironmentEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/MailEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/core/events/OfferEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/SettingsEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"

namespace tide::GlobalEvents {

namespace {

/// The run's one instance of a group. Nothing clears it when scenes change.
template <class Group> Group& GetGroup() {
    // Each Group type instantiates the template separately and so has its own static; a new group
    // needs only its struct and an accessor below.
    static RunLocal<Group> group;
    return *group;
}

} // namespace

// The result is a reference and should be used as one: a handler added to a copy of the group
// would not be in the shared instance.
BattleEvents& Battle() {
    return GetGroup<BattleEvents>();
}

CollisionEvents& Collisions() {
    return GetGroup<CollisionEvents>();
}

EnvironmentEvents& Environment() {
    return GetGroup<EnvironmentEvents>();
}

// This group also carries a plain flag, isFirstSession, which is shared in the same way as the
// events.
GeneralEvents& General() {
    return GetGroup<GeneralEvents>();
}

HeroEvents& Hero() {
    return GetGroup<HeroEvents>();
}

InventoryEvents& Inventory() {
    return GetGroup<InventoryEvents>();
}

IslandEvents& Islands() {
    return GetGroup<IslandEvents>();
}

MailEvents& Mail() {
    return GetGroup<MailEvents>();
}

MapEvents& Map() {
    return GetGroup<MapEvents>();
}

OfferEvents& Offers() {
    return GetGroup<OfferEvents>();
}

PlayerEvents& Player() {
    return GetGroup<PlayerEvents>();
}

ProductionEvents& Production() {
    return GetGroup<ProductionEvents>();
}

QuestEvents& Quests() {
    return GetGroup<QuestEvents>();
}

RaftEvents& Raft() {
    return GetGroup<RaftEvents>();
}

SettingsEvents& Settings() {
    return GetGroup<SettingsEvents>();
}

TutorialEvents& Tutorial() {
    return GetGroup<TutorialEvents>();
}

UiEvents& Ui() {
    return GetGroup<UiEvents>();
}

} // namespace tide::GlobalEvents
