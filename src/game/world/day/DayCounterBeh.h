#pragma once

#include "engine/scene/Component.h"

namespace tide {

class DayManager;
class ILocalizationManager;
class Image;
class Sprite;
class Text;
struct PartOfTheDayData;

/// Shows on the HUD which day it is, with a sun or a moon, and a cloud while it rains.
class DayCounterBeh final : public Component {
public:
    Link<Text> text{this, "text"};
    Link<Image> image{this, "image"};
    Link<Sprite> sunSprite{this, "sunSprite"};
    Link<Sprite> moonSprite{this, "moonSprite"};
    Link<SceneNode> rainNotif{this, "rainNotif"};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowDay(int day);
    void ShowPartOfTheDay(PartOfTheDayData part);
    void ShowRain(bool isRaining);

    Ref<DayManager> _dayManager;
    Ref<ILocalizationManager> _localizer;
    int _lastSetText = 0;
};

} // namespace tide
