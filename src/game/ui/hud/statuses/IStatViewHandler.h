#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tide {

class Text;

/// How a view draws a value.
class IStatViewHandler {
public:
    virtual ~IStatViewHandler() = default;

    virtual void Handle(int newValue, int maxValue) = 0;
    /// Shows a ready-made text, if it can.
    virtual void Handle(std::string_view readyText) = 0;
    virtual void Clear() = 0;
};

/// Draws a value as a number.
class StatusViewTextHandler final : public Component, public IStatViewHandler {
public:
    Link<Text> text{this, "text"};

    void Handle(int newValue, int /*maxValue*/) override { Handle(std::to_string(newValue)); }
    void Handle(std::string_view readyText) override;
    void Clear() override { Handle(""); }
};

} // namespace tide
