#pragma once

#include "game/core/GameBeh.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/ui/controls/Tooltips.h"

namespace tide {

class IStatViewHandler;
class Image;
class ItemConfig;

/// Stands for one of the hero's statuses, and explains it in a tooltip.
class StatusViewAbstract : public GameBeh, public ITooltipInfo {
public:
    HeroStatType statType{};
    bool alwaysActive = false;

    virtual void Handle(int value) = 0;
    /// Shows the range, raised by the value.
    virtual void AddRangeValues(int min, int max) = 0;

    [[nodiscard]] int GetValue() const { return _value; }
    [[nodiscard]] std::string GetName() const;
    [[nodiscard]] std::string GetDescription() const;
    [[nodiscard]] std::string GetText() const override;

protected:
    void Construct(Container& container) override;

    int _value = 0;

private:
    Ref<ItemConfig> _config;
};

/// Shows a status through the `IStatViewHandler` on its node, and hides at 0.
class StatusView : public StatusViewAbstract {
public:
    void Handle(int value) override;
    /// Only a view that draws a number can.
    void AddRangeValues(int min, int max) override;

    [[nodiscard]] bool IsActive() const { return GetNode().IsActiveSelf(); }
    [[nodiscard]] static int GetMaxValue();

protected:
    void Construct(Container& container) override;

private:
    Ref<IStatViewHandler> _viewHandler;
};

/// A status as a plain bar, which is hidden at 0.
class ConditionView final : public StatusView {
public:
    Link<Image> progressImage{this, "progressImage"};

    void Handle(int value) override;
};

} // namespace tide
