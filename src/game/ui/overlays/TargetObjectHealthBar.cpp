/*
 * Keeps two candidates, the focused enemy and the touched object, and shows one of them as the
 * current object. Events change a candidate, then UpdateState picks between the two and hands the
 * winner to SetCurrentObject, or calls Hide. SetCurrentObject does the work needed once per
 * object, such as the sprite and the fade in, while OnUpdate refreshes the name and hit points as
 * they change. A message about death or travel drops both candidates together.
 */
#include "game/ui/overlays/TargetObjectHealthBar.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/WorldMessages.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/interaction/NamedObject.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/overlays/Fade.h"
#include "game/world/containers/DroppedLootObject.h"

namespace tide {

namespace {

/// Lets the list of attackers hear of a change first.
constexpr float ATTACK_NEWS_DELAY_SECONDS = 0.01f;

// Gives null both for a null object and for one without hit points, so callers need a single test.
const IObjectWithHP* HitPointsOf(const IObjectWithName* object) {
    return dynamic_cast<const IObjectWithHP*>(object);
}

/// An enemy is shown by focus, never by touch.
bool IsIgnoredOnContact(const IObjectWithName& object) {
    const IObjectWithHP* hitPoints = HitPointsOf(&object);
    return !object.HasName() || (hitPoints && hitPoints->IsEnemy());
}

} // namespace

void TargetObjectHealthBar::OnCreate() {
    const auto updateSoon = [this] {
        TimedRoutines::Wait(ATTACK_NEWS_DELAY_SECONDS, {this, &TargetObjectHealthBar::UpdateState});
    };
    GlobalEvents::Battle().EnemyFocusChanged.Add({this, &TargetObjectHealthBar::OnEnemyFocusChanged});
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Add({this, updateSoon});
    GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Add({this, updateSoon});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &TargetObjectHealthBar::OnIntersection});
    _tokens.push_back(MessageHub::Subscribe<PlayerHadDied>({this, &TargetObjectHealthBar::ForgetTargets}));
    _tokens.push_back(MessageHub::Subscribe<GoingToRaft>({this, &TargetObjectHealthBar::ForgetTargets}));
    _tokens.push_back(MessageHub::Subscribe<GoingToIsland>({this, &TargetObjectHealthBar::ForgetTargets}));
    // It starts hidden, and the subscriptions above are what wake it through SetCurrentObject.
    GetNode().SetActive(false);
}

// A destroyed object makes the reference false while its handle stays set, which tells it from a
// bar that shows nothing. Hide clears the reference, so that branch does not run again for the
// same object.
void TargetObjectHealthBar::OnUpdate() {
    if (_currentObject) {
        ShowName();
        ShowHitPoints();
    } else if (!_currentObject.GetHandle().IsNull()) {
        // Destroyed while shown, of which no contact tells.
        UpdateState();
    }
}

void TargetObjectHealthBar::OnDestroy() {
    MessageHub::Unsubscribe(_tokens);
}

void TargetObjectHealthBar::OnEnemyFocusChanged(Ref<IObjectWithName> enemy) {
    _enemyFocus = enemy;
    UpdateState();
}

void TargetObjectHealthBar::OnIntersection(const std::shared_ptr<CollisionEventArgs>& contact) {
    auto* candidate = contact->other ? contact->other->GetComponent<IObjectWithName>() : nullptr;
    // Nameless things, such as the leave zone that the hero steps in and out of, say nothing of what he
    // stands at; of the named, only the one that leaves is forgotten.
    if (contact->other && (!candidate || IsIgnoredOnContact(*candidate))) {
        return;
    }
    // A contact without `other` gets past the check above with a null candidate, and clears the
    // touched object whichever way it goes. After entering a chest and then a tree, leaving the
    // chest changes nothing, since the tree is the one remembered.
    if (contact->onEnter) {
        _intersectedObject = candidate;
    } else if (!contact->other || candidate == _intersectedObject.Get()) {
        _intersectedObject = nullptr;
    }
    // Loot is listened to while it is touched, as being picked up ends its display too. AddUnique
    // keeps a repeated entry from adding the callback twice.
    if (auto* loot = dynamic_cast<DroppedLootObject*>(candidate)) {
        const Callback<SceneObjectBeh&> onPickedUp{this, &TargetObjectHealthBar::OnLootPickedUp};
        contact->onEnter ? loot->onInteraction.AddUnique(onPickedUp) : loot->onInteraction.Remove(onPickedUp);
    }
    UpdateState();
}

void TargetObjectHealthBar::OnLootPickedUp(SceneObjectBeh& loot) {
    loot.onInteraction.Remove({this, &TargetObjectHealthBar::OnLootPickedUp});
    // This drops the enemy focus as well, so the bar stays hidden until a new focus or contact
    // event sets a candidate.
    ForgetTargets();
}

void TargetObjectHealthBar::ForgetTargets() {
    _enemyFocus = nullptr;
    _intersectedObject = nullptr;
    Hide();
}

void TargetObjectHealthBar::UpdateState() {
    // With an enemy in focus and a tree touched, the tree is shown until some enemy attacks; with
    // nothing touched, focus alone is enough.
    if (_enemyFocus && (!_intersectedObject || FocusTargetManager::AnyEnemyAttackingMe())) {
        SetCurrentObject(*_enemyFocus, true);
    } else if (_intersectedObject) {
        SetCurrentObject(*_intersectedObject, false);
    } else {
        Hide();
    }
}

void TargetObjectHealthBar::SetCurrentObject(IObjectWithName& object, bool isEnemy) {
    // Contact and attack events often choose the same object again; returning here keeps the fade
    // from starting over from zero.
    if (_currentObject == &object) {
        return;
    }
    _currentObject = object;
    ShowName();
    healthBarLine->SetSprite(isEnemy ? enemyHealthBarSprite : resourceHealthBarSprite);
    objectHpText->GetNode().SetActive(HitPointsOf(&object) != nullptr);
    // Alpha goes to zero before the node is activated, so that the bar does not flash at the
    // strength it had before.
    canvasGroup->alpha = 0;
    GetNode().SetActive(true);
    // The handler is cleared before it gets the new object's values, not after, or they would be
    // lost.
    GetViewHandler().Clear();
    ShowHitPoints();
    FadeGroup(*canvasGroup, 1, ShowTime);
}

void TargetObjectHealthBar::ShowName() {
    std::string name = _currentObject->GetObjectName();
    if (objectNameText->GetText() != name) {
        objectNameText->SetText(name);
    }
}

void TargetObjectHealthBar::ShowHitPoints() {
    const IObjectWithHP* object = HitPointsOf(_currentObject.Get());
    // A thing without hit points gets a full bar, and SetCurrentObject has already hidden its
    // number.
    if (!object) {
        healthBarLine->SetFillAmount(1);
        return;
    }
    // Damage beyond the last point reads as 0: a current value of -5 is shown and handled as 0.
    const int hitPoints = std::max(0, object->GetCurrentHP());
    objectHpText->SetText(std::to_string(hitPoints));
    GetViewHandler().Handle(hitPoints, object->GetMaxHP());
}

void TargetObjectHealthBar::Hide() {
    // Cleared before the fade ends, so that OnUpdate stops reading the object, and the same object
    // chosen again during the fade gets past the check in SetCurrentObject and fades back in.
    _currentObject = nullptr;
    if (GetNode().IsActiveSelf()) {
        FadeGroup(*canvasGroup, 0, HideTime).OnComplete({this, [this] { GetNode().SetActive(false); }});
    }
}

IStatViewHandler& TargetObjectHealthBar::GetViewHandler() const {
    return *Ref(GetComponentInChildren<IStatViewHandler>());
}

} // namespace tide
