#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/hero/HeroEnums.h"

namespace tide {

class StatusController;
class Text;

/// Marks the panel of rates that the developer window shows and hides.
class StatusView_extraInfo final : public Component {};

/// Writes how fast a status changes into the first text below it.
class StatusOverTimeView final : public GameBeh {
public:
    HeroStatType statType{};

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnStatValueModified(HeroStatType type, int change, int newValue, HeroStatType cause);
    [[nodiscard]] bool IsHealed() const;
    void ShowRate(float perSecond);

    Ref<StatusController> _statusController;
    Ref<Text> _text;
    double _prevTime = 0;
    float _effectDefaultValue = 0;
};

} // namespace tide
