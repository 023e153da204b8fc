#include "game/ui/controls/LateTapReach.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"

namespace tide {

void LateTapReach::MakeReaches() {
    RectTransform::Of(GetNode());
    for (const Ref<Button>& button : buttons) {
        SceneNode& node = GetNode().AddChild(button->GetNode().GetName() + "Reach");
        RectTransform::Of(node);
        // Unseen, but touchable.
        node.AddComponent<Image>().SetColor(Color::White().WithAlpha(0));
        node.AddComponent<TapRelay>().button = button;
        node.SetActive(false);
        _reaches.push_back({button, node, {}});
    }
}

void LateTapReach::OnDisable() {
    for (Reach& reach : _reaches) {
        reach.stands.clear();
        reach.node->SetActive(false);
    }
}

void LateTapReach::OnLateUpdate() {
    if (_reaches.empty()) {
        MakeReaches();
    }
    const double now = Time::GetRealTime();
    for (Reach& reach : _reaches) {
        Spread(reach, now);
    }
}

void LateTapReach::Spread(Reach& reach, double now) const {
    const Button* button = reach.button.Get();
    // A button gone or locked takes no late taps either: what the player saw is no longer on offer.
    if (!button || !button->GetNode().IsActiveInHierarchy() || !button->AcceptsInput()) {
        reach.stands.clear();
        reach.holdStart.reset();
        reach.node->SetActive(false);
        return;
    }
    const Rect here = button->GetRectTransform().GetScreenRect();
    // What moves while a finger is held goes with the finger, which the player follows: only what slides on
    // by itself once it lifts, as the view gliding, leaves a button's place behind his eyes.
    if (!Input::GetTouches().empty() || Input::IsMouseHeld()) {
        reach.holdStart = reach.holdStart.value_or(here);
        return;
    }
    if (const std::optional<Rect> held = std::exchange(reach.holdStart, std::nullopt);
        held && *held != here) {
        reach.stands.clear();
    }
    // A button moved otherwise, as the view set down elsewhere at once, was never seen on the way.
    if (!reach.stands.empty() && reach.stands.back().screenRect != here && !(isSliding && isSliding())) {
        reach.stands.clear();
    }
    reach.stands.push_back({now, here});
    while (now - reach.stands.front().time > LATE_TAP_SECONDS) {
        reach.stands.pop_front();
    }
    // A button that has stood still has nothing to reach for.
    if (std::ranges::all_of(reach.stands, [&here](const Stand& stand) { return stand.screenRect == here; })) {
        reach.node->SetActive(false);
        return;
    }
    Vec2 least = reach.stands.front().screenRect.GetMin();
    Vec2 most = reach.stands.front().screenRect.GetMax();
    for (const Stand& stand : reach.stands) {
        least = glm::min(least, stand.screenRect.GetMin());
        most = glm::max(most, stand.screenRect.GetMax());
    }
    const RectTransform& home = *GetNode().GetComponent<RectTransform>();
    const std::optional<Vec2> low = home.ScreenToLocal(least);
    const std::optional<Vec2> high = home.ScreenToLocal(most);
    if (!low || !high) {
        reach.node->SetActive(false);
        return;
    }
    const Rect local = Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high));
    reach.node->SetActive(true);
    RectTransform::Of(*reach.node).SetSize(local.size).SetAnchoredPosition(local.GetCenter());
}

void TapRelay::OnPointerDown(const PointerEvent& event) {
    if (button) {
        button->OnPointerDown(event);
    }
}

void TapRelay::OnPointerUp(const PointerEvent& event) {
    if (button) {
        button->OnPointerUp(event);
    }
}

void TapRelay::OnPointerClick(const PointerEvent& event) {
    if (button) {
        button->OnPointerClick(event);
    }
}

} // namespace tide
