#include "game/progression/tutorial/view/TutorialPopup.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/progression/tutorial/view/TypeTextEffect.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/overlays/Fade.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace tide {

namespace {

constexpr float SLIDE_DISTANCE = 50;
constexpr float SLIDE_SECONDS = 0.3f;
/// Units of the card left between it and what it gives way to.
constexpr float CLEARANCE = 12;
/// Units of the card left between it and a readout that it stays off. With the leading of their lines, a
/// blank line of the hint's type then lies between the words, or the hint reads as a line of the readout's,
/// as of the target's name under it.
constexpr float READOUT_CLEARANCE = 24;
/// Pixels that rounding may add to or take from a rectangle moved by a rise.
constexpr float ROUNDING = 0.5f;
/// A control that covers more of the screen is a backdrop or a stick's area, not a thing to keep clear of.
constexpr float LARGEST_CONTROL_SHARE = 0.25f;

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

/// The shown controls under the holders that a tap could use, in screen pixels from the bottom left.
std::vector<Rect> FindControls(const std::vector<Ref<SceneNode>>& holders, const Rect& screen) {
    std::vector<Rect> controls;
    for (const Ref<SceneNode>& holder : holders) {
        if (!holder || !holder->IsActiveInHierarchy()) {
            continue;
        }
        for (const Selectable* control : holder->GetComponentsInChildren<Selectable>()) {
            const Rect rect = RectTransform::Of(control->GetNode()).GetScreenRect().Intersection(screen);
            if (control->IsInteractable() && rect.GetArea() > 0 &&
                rect.GetArea() <= LARGEST_CONTROL_SHARE * screen.GetArea()) {
                controls.push_back(rect);
            }
        }
    }
    return controls;
}

/// The least rise or fall, in pixels, that leaves every part of the card on the screen and `clearance`
/// pixels off every obstacle; none if there is no such place.
std::optional<float> FindClearRise(const std::vector<Rect>& parts, const std::vector<Rect>& obstacles,
                                   const Rect& screen, float clearance) {
    std::vector<float> rises{0};
    std::vector<Rect> kept;
    for (const Rect& obstacle : obstacles) {
        for (const Rect& part : parts) {
            rises.push_back(obstacle.GetMax().y + clearance - part.GetMin().y);
            rises.push_back(obstacle.GetMin().y - clearance - part.GetMax().y);
        }
        // A hair less, so that the card may stand at the clearance itself.
        const float margin = std::max(0.0f, clearance - ROUNDING);
        kept.push_back({obstacle.position - Vec2(margin), obstacle.size + Vec2(2 * margin)});
    }
    std::ranges::sort(rises, {}, [](float rise) { return std::abs(rise); });
    const auto fits = [&](float rise) {
        return std::ranges::all_of(parts, [&](const Rect& part) {
            const Rect moved = part.Moved(Vec2(0, rise));
            const bool isOnScreen =
                glm::all(glm::greaterThanEqual(moved.GetMin(), screen.GetMin() - Vec2(ROUNDING))) &&
                glm::all(glm::lessThanEqual(moved.GetMax(), screen.GetMax() + Vec2(ROUNDING)));
            return isOnScreen && std::ranges::none_of(kept, [&](const Rect& o) { return Overlap(moved, o); });
        });
    };
    const auto found = std::ranges::find_if(rises, fits);
    return found == rises.end() ? std::nullopt : std::optional(*found);
}

std::vector<Rect> MovedAcross(const std::vector<Rect>& parts, float across) {
    std::vector<Rect> moved;
    for (const Rect& part : parts) {
        moved.push_back({part.position + Vec2(across, 0), part.size});
    }
    return moved;
}

} // namespace

void TutorialPopup::Init(Callback<> nextTapAfterShownCallback, Callback<> selfCloseCallback) {
    _nextTapAfterShownCallback = std::move(nextTapAfterShownCallback);
    _selfCloseCallback = std::move(selfCloseCallback);
}

void TutorialPopup::Show(const models::TutActShowPopup& model) {
    Setup(model);
    _isHiding = false;
    SetIsActive(true);
    KeepClear();

    SceneNode& content = contentTransform->GetNode();
    const Vec3 rest = content.GetLocalPosition();
    Tweens::Kill(content);
    content.SetLocalPosition(rest - axis::UP * SLIDE_DISTANCE);
    Tweens::LocalMove(content, rest, SLIDE_SECONDS);
    FadeGroup(*canvasGroup, 1, SLIDE_SECONDS, Ease::OutQuad);
}

void TutorialPopup::Hide(Callback<> completeCallback) {
    _isHiding = true;
    SceneNode& content = contentTransform->GetNode();
    Tweens::Kill(content);
    Tweens::LocalMoveY(content, content.GetLocalPosition().y + SLIDE_DISTANCE, SLIDE_SECONDS)
        .SetEase(Ease::InQuad);
    const auto finish = [this, completeCallback] {
        Deactivate();
        completeCallback();
    };
    FadeGroup(*canvasGroup, 0, SLIDE_SECONDS, Ease::InQuad).OnComplete({this, finish});
}

void TutorialPopup::OnWake() {
    canvasGroup->alpha = 0;
    selfCloseButton->onClick.Add({this, &TutorialPopup::OnSelfCloseButtonClick});
}

void TutorialPopup::OnUpdate() {
    if (IsActive() && !_isHiding) {
        KeepClear();
    }
}

void TutorialPopup::KeepClear() {
    auto& stage = RectTransform::Of(*contentTransform->GetNode().GetParent());
    const Rect shown = contentTransform->GetScreenRect();
    const float pixelsPerUnit = shown.size.y / contentTransform->GetSize().y;
    if (!(pixelsPerUnit > 0)) {
        return;
    }
    // Where the card stands with neither the slide nor the giving way, with its hint.
    const float away =
        stage.GetAnchoredPosition().y + (contentTransform->GetNode().GetLocalPosition().y - _restPosition.y);
    const float aside = stage.GetAnchoredPosition().x * pixelsPerUnit;
    std::vector<Rect> parts{shown.Moved(Vec2(0, -away * pixelsPerUnit))};
    if (continueHintText->GetNode().IsActiveInHierarchy()) {
        parts.push_back(RectTransform::Of(continueHintText->GetNode())
                            .GetScreenRect()
                            .Moved(Vec2(0, -away * pixelsPerUnit)));
    }
    parts = MovedAcross(parts, -aside);
    const Rect screen = FindRoomBetweenBars();
    std::vector<Rect> obstacles = FindControls(keepClearOf, screen);
    for (const Ref<SceneNode>& holder : keepOffPicturesOf) {
        if (holder && holder->IsActiveInHierarchy()) {
            std::ranges::copy(WarningMessageText::ListPicturesShown(*holder), std::back_inserter(obstacles));
        }
    }
    const float lineRoom = (READOUT_CLEARANCE - CLEARANCE) * pixelsPerUnit;
    const auto stayOffOne = [&](const RectTransform& other) {
        if (other.GetNode().IsActiveInHierarchy() && other.GetScreenRect().GetArea() > 0) {
            const Rect rect = other.GetScreenRect();
            obstacles.push_back({rect.position - Vec2(lineRoom), rect.size + Vec2(2 * lineRoom)});
        }
    };
    for (const Ref<RectTransform>& other : stayOff) {
        if (other) {
            stayOffOne(*other);
        }
    }
    // Nor does it hide the hero, whom a lesson may speak of and the player steers, wherever the view has him.
    if (const Camera* camera = Camera::GetMain()) {
        if (const std::optional<Rect> hero = FindHeroOnScreen(*camera)) {
            obstacles.push_back(*hero);
        }
    }
    for (const Ref<SceneNode>& holder : stayOffLinesOf) {
        for (int index = 0; holder && index < holder->GetChildCount(); ++index) {
            if (const auto* line = holder->GetChild(index).GetComponent<RectTransform>()) {
                stayOffOne(*line);
            }
        }
    }
    // Where its own side has no room, as beside a hero who stands between the HUD's gauges and the building
    // store, it crosses to the same place on the screen's other side.
    const float mirrored = 2 * (screen.GetCenter().x - shown.GetCenter().x + aside);
    for (const float across : {0.0f, mirrored}) {
        if (const std::optional<float> rise =
                FindClearRise(MovedAcross(parts, across), obstacles, screen, CLEARANCE * pixelsPerUnit)) {
            stage.SetAnchoredPosition(Vec2(across, *rise) / pixelsPerUnit);
            return;
        }
    }
    stage.SetAnchoredPosition({0, 0});
}

Rect TutorialPopup::FindRoomBetweenBars() const {
    const Rect screen{{}, Screen::GetSize()};
    float low = screen.GetMin().y;
    float high = screen.GetMax().y;
    for (const Ref<RectTransform>& bar : bars) {
        const Rect shown =
            bar && bar->GetNode().IsActiveInHierarchy() ? bar->GetScreenRect().Intersection(screen) : Rect{};
        if (shown.GetArea() <= 0) {
            continue;
        }
        if (shown.GetCenter().y < screen.GetCenter().y) {
            low = std::max(low, shown.GetMax().y);
        } else {
            high = std::min(high, shown.GetMin().y);
        }
    }
    return high > low ? Rect::FromCorners({screen.GetMin().x, low}, {screen.GetMax().x, high}) : screen;
}

void TutorialPopup::Setup(const models::TutActShowPopup& model) {
    const models::TutorialStepModel& step = *model.step;
    SetIcon(step.icon);
    descriptionText->SetText(step.text.GetValue());
    contentTransform->SetSize({static_cast<float>(step.width), fixedHeight});
    _restPosition = step.position;
    contentTransform->GetNode().SetLocalPosition(Vec3(step.position, 0));
    continueHintText->GetNode().SetActive(!model.closeText.empty());
    continueHintText->SetText(BackendLocalization::Get(model.closeText));
    _canSelfClose = model.selfClose;
}

void TutorialPopup::SetIcon(const std::string& name) {
    iconImage->GetNode().SetActive(false);
    const auto show = [this, request = ++_iconRequests](Sprite* sprite) {
        if (sprite && request == _iconRequests) {
            iconImage->SetSprite(sprite);
            iconImage->GetNode().SetActive(true);
        }
    };
    if (!name.empty()) {
        ObjectsPool::GetSprite(name, {this, show});
    }
}

SceneNode* TutorialPopup::FindControlBeside(Vec2 point) const {
    if (contentTransform->GetScreenRect().Contains(point)) {
        return nullptr;
    }
    const SceneNode* lesson = GetNode().GetParent();
    const Rect screen{{}, Screen::GetSize()};
    for (SceneNode* hit : EventSystem::RaycastAll(point)) {
        if (hit->IsWithin(GetNode())) {
            continue;
        }
        const auto* control = hit->GetComponentInParent<Selectable>();
        const float area =
            control ? control->GetRectTransform().GetScreenRect().Intersection(screen).GetArea() : 0;
        const bool isFree = control && control->AcceptsInput() && (!lesson || !hit->IsWithin(*lesson)) &&
                            area <= LARGEST_CONTROL_SHARE * screen.GetArea();
        return isFree ? hit : nullptr;
    }
    return nullptr;
}

void TutorialPopup::OnBeginDrag(const PointerEvent& event) {
    EventSystem::CancelPress(event.pointerId);
}

void TutorialPopup::OnSelfCloseButtonClick() {
    if (_isHiding) {
        return;
    }
    if (!typeTextEffect->IsComplete()) {
        typeTextEffect->CompleteImmediately();
        return;
    }
    if (_canSelfClose) {
        _selfCloseCallback();
    }
    _nextTapAfterShownCallback();
}

} // namespace tide
