/*
 * Chooses a kind of effect for each change of the tracked status and shows a random sprite for it.
 * Damage and healing fade out frame by frame in `OnUpdate` and end in `HideEffect`, while `LowHP`
 * stays up until the next change.
 */
#include "game/ui/hud/statuses/UIHeroStatChangeEffect.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/HeroEvents.h"
#include "game/data/GameProfile.h"

namespace tide {

void UIHeroStatChangeEffect::ShowEffect(ShowType type) {
    _showType = type;
    _image->SetSprite(PickSprite());
    // The previous fade may have left the image nearly transparent, so a new flash starts at full
    // alpha.
    if (IsFading()) {
        _image->SetColor(Color::White());
    }
    GetNode().SetActive(true);
}

void UIHeroStatChangeEffect::HideEffect() {
    _showType = ShowType::None;
    GetNode().SetActive(false);
}

void UIHeroStatChangeEffect::SetAlpha(float alpha) {
    _image->SetColor(_image->GetColor().WithAlpha(alpha));
}

void UIHeroStatChangeEffect::Construct(Container& container) {
    _gameProfile = container.Resolve<GameProfile>();
}

void UIHeroStatChangeEffect::OnCreate() {
    _image = GetComponent<Image>();
    // `HideEffect` deactivates this very node, so the subscription is not tied to the node being
    // active; a later change has to be able to show it again.
    GlobalEvents::Hero().StatusWasChanged.Add({this, &UIHeroStatChangeEffect::OnStatusWasChanged});
    if (_gameProfile->GetHeroStatByType(HeroStatType::Health) > statValueForConstantShow) {
        HideEffect();
    } else {
        ShowEffect(ShowType::LowHP);
    }
}

void UIHeroStatChangeEffect::OnUpdate() {
    if (!IsFading()) {
        return;
    }
    // With a `disappearTime` of 0.3, a frame of 0.03 seconds takes off 0.1, so a flash lasts about
    // ten such frames.
    const float alpha = _image->GetColor().a - Time::GetDelta() / disappearTime;
    if (alpha > 0) {
        SetAlpha(alpha);
    } else {
        HideEffect();
    }
}

void UIHeroStatChangeEffect::OnStatusWasChanged(HeroStatType type, int oldValue, int newValue) {
    if (type != statusToTrack) {
        return;
    }
    if (newValue > oldValue) {
        ShowEffect(ShowType::Healing);
        return;
    }
    // Comes before the low check because it resets the colour, which `LowHP` leaves alone. At 0
    // the damage flash simply fades out.
    ShowEffect(ShowType::Damage);
    if (newValue > 0 && newValue <= statValueForConstantShow) {
        ShowEffect(ShowType::LowHP);
    }
}

Sprite* UIHeroStatChangeEffect::PickSprite() const {
    const auto& sprites = _showType == ShowType::Healing ? randomSpritesHealing
                          : _showType == ShowType::LowHP ? randomSpritesLowHP
                                                         : randomSpritesDamage;
    return sprites.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size()))));
}

} // namespace tide
