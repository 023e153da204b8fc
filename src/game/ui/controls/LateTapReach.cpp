#include "game/ui/controls/LateTapReach.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"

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
        reach.node->SetActive(false);
        return;
    }
    reach.stands.push_back({now, button->GetRectTransform().GetScreenRect()});
    while (now - reach.stands.front().time > LATE_TAP_SECONDS) {
        reach.stands.pop_front();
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
