#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/ui/controls/Tooltips.h"

namespace tide {

class IStatViewHandler;
class Image;
class ItemConfig;

/// Shows one of the hero's statuses through the `IStatViewHandler` on its node, and hides at 0.
class StatusView : public GameBeh, public ITooltipInfo {
public:
    HeroStatType statType{};
    bool alwaysActive = false;

    virtual void Handle(int value);
    /// Shows the range, raised by the value. Only a view that draws a number can.
    void AddRangeValues(int min, int max);

    [[nodiscard]] int GetValue() const { return _value; }
    [[nodiscard]] bool IsActive() const { return GetNode().IsActiveSelf(); }
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] std::string GetDescription() const;
    [[nodiscard]] std::string GetText() const override;
    [[nodiscard]] static int GetMaxValue();

protected:
    void Construct(Container& container) override;

    int _value = 0;

private:
    Ref<ItemConfig> _config;
    Ref<IStatViewHandler> _viewHandler;
};

/// A status as a plain bar, which is hidden at 0.
class ConditionView final : public StatusView {
public:
    Link<Image> progressImage{this, "progressImage"};

    void Handle(int value) override;
};

} // namespace tide
