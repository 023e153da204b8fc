#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/hero/HeroEnums.h"

#include <vector>

namespace tide {

class GameProfile;
class Image;
class Sprite;

/// Flashes the image on its node when a status falls or rises, and keeps it up while the status is low.
class UIHeroStatChangeEffect final : public Component {
public:
    enum class ShowType { None, Damage, LowHP, Healing };

    HeroStatType statusToTrack = HeroStatType::Health;
    // At least one sprite each.
    std::vector<Sprite*> randomSpritesDamage;
    std::vector<Sprite*> randomSpritesLowHP;
    std::vector<Sprite*> randomSpritesHealing;
    float disappearTime = 0.3f; ///< Seconds.
    int statValueForConstantShow = 10;

    void ShowEffect(ShowType type);
    void HideEffect();
    void SetAlpha(float alpha);
    [[nodiscard]] ShowType GetShowType() const { return _showType; }

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    void OnStatusWasChanged(HeroStatType type, int oldValue, int newValue);
    [[nodiscard]] bool IsFading() const {
        return _showType == ShowType::Damage || _showType == ShowType::Healing;
    }
    [[nodiscard]] Sprite* PickSprite() const;

    Ref<GameProfile> _gameProfile;
    Ref<Image> _image;
    ShowType _showType = ShowType::None;
};

} // namespace tide
