/*
 * Turns damage events into numbers that pop up over the target, rise and fade. One component
 * places, colours and recycles the number nodes, and the other animates a number whenever it is
 * enabled, so switching a node on is what starts its motion. Nodes are put back for reuse after a
 * fixed lifetime, which is longer than the motion.
 */
#include "game/ui/hud/feeds/HUDDamageNumbers.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/core/TimedRoutines.h"
#include "game/core/events/BattleEvents.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyLogic.h"

namespace tide {

namespace {

constexpr Vec3 NUMBER_OFFSET{0, 2, 0};

constexpr float MOTION_SECONDS = 1.2f;
constexpr float RISE = 110; ///< Reference pixels.
// Shares of the motion.
constexpr float POP_SHARE = 0.35f;
constexpr float FADE_SHARE = 0.15f;
constexpr float POP_SCALE = 1.6f;

Vec2 ToCanvas(Vec2 screenPoint) {
    const Vec2 screen = Screen::GetSize();
    const Vec2 reference = Canvas::REFERENCE_SIZE;
    // Measured from the screen's centre and scaled by height, so the top edge lands on half the
    // reference height.
    const Vec2 point = (screenPoint - screen / 2.f) * (reference.y / screen.y);
    return {point.x * (screen.x / screen.y) / (reference.x / reference.y), point.y};
}

} // namespace

void HUDDamageNumbers::OnEnable() {
    GlobalEvents::Battle().OnDamaged.Add({this, &HUDDamageNumbers::OnDamaged});
}

void HUDDamageNumbers::OnDisable() {
    GlobalEvents::Battle().OnDamaged.Remove({this, &HUDDamageNumbers::OnDamaged});
}

void HUDDamageNumbers::OnDamaged(DamageHandler& target, int damage) {
    const Camera* camera = Camera::GetMain();
    if (damage <= 0 || !camera) {
        return;
    }
    const Ref<SceneNode> number = TakeNumber();
    const Vec2 screenPoint(camera->WorldToScreenPoint(target.GetNode().GetPosition() + NUMBER_OFFSET));
    RectTransform::Of(*number).SetAnchoredPosition(ToCanvas(screenPoint));
    const Ref<Text> text = number->GetComponentInChildren<Text>(Search::IncludeInactive);
    text->SetText(std::to_string(damage));
    text->SetColor(GetColorFor(target));
    // Switched on last, so that the number is already in place with its text and colour when it
    // appears.
    number->SetActive(true);

    // Switched off before it is saved, so that the next use enables it afresh and its motion runs
    // again.
    const auto putBack = [this, number] { _savedNumbers.emplace_back(number->SetActive(false)); };
    TimedRoutines::Wait(NUMBERS_LIFETIME, {this, putBack});
}

SceneNode& HUDDamageNumbers::TakeNumber() {
    // A new node is made only when none is idle, so the pool grows to the most numbers ever out at
    // once.
    if (_savedNumbers.empty()) {
        return numberTemplate->Instantiate({.parent = &GetNode()});
    }
    SceneNode& number = *_savedNumbers.back();
    _savedNumbers.pop_back();
    return number;
}

Color HUDDamageNumbers::GetColorFor(const DamageHandler& target) const {
    if (dynamic_cast<const PlayerDamageHandler*>(&target)) {
        return playerDamageColor;
    }
    if (dynamic_cast<const EnemyLogic*>(&target)) {
        return enemyDamageColor;
    }
    return dynamic_cast<const GameConstructionBeh*>(&target) ? constructionDamageColor : Color::White();
}

void DamageNumberMotion::OnEnable() {
    // A reused body was left risen and transparent by its last motion, so it is put back to the
    // start at once.
    Show(0);
    Tweens::Kill(*this);
    Tweens::Run(*this, MOTION_SECONDS, [this](float progress) { Show(progress); });
}

void DamageNumberMotion::Show(float progress) {
    body->GetNode().SetLocalPosition({0, RISE * progress, 0});
    // Shrinks from 1.6 at the start through 1.3 at progress 0.175 to 1 at 0.35.
    body->GetNode().SetLocalScale(Lerp(POP_SCALE, 1.f, progress / POP_SHARE));
    // Stays opaque up to progress 0.85, then falls: at 0.925 it is 0.075 / 0.15 = 0.5.
    body->alpha = std::min((1 - progress) / FADE_SHARE, 1.f);
}

} // namespace tide
