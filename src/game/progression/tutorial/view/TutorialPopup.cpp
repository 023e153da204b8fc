#include "game/progression/tutorial/view/TutorialPopup.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/progression/tutorial/view/TypeTextEffect.h"
#include "game/ui/overlays/Fade.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

namespace {
constexpr float SLIDE_DISTANCE = 50;
constexpr float SLIDE_SECONDS = 0.3f;
} // namespace

void TutorialPopup::Init(Callback<> nextTapAfterShownCallback, Callback<> selfCloseCallback) {
    _nextTapAfterShownCallback = std::move(nextTapAfterShownCallback);
    _selfCloseCallback = std::move(selfCloseCallback);
}

void TutorialPopup::Show(const models::TutActShowPopup& model) {
    Setup(model);
    _isHiding = false;
    SetIsActive(true);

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

void TutorialPopup::Setup(const models::TutActShowPopup& model) {
    const models::TutorialStepModel& step = *model.step;
    SetIcon(step.icon);
    descriptionText->SetText(step.text.GetValue());
    contentTransform->SetSize({static_cast<float>(step.width), fixedHeight});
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
