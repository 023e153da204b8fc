#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tide {

/// Shows the text of a key, and follows the language from its creation on, hidden or not.
class LocalizationUI : public Component {
public:
    std::string localizationKey;

    [[nodiscard]] std::string GetLocalization() const;

protected:
    virtual void OnLocalizationChanged(const std::string& localizationCode) = 0;

    void OnCreate() override;
    void OnDestroy() override;
};

/// Keeps the `Text` on its node translated.
class LocalizationText final : public LocalizationUI {
private:
    void OnCreate() override;
    void OnLocalizationChanged(const std::string& localizationCode) override;
    void WriteText();
};

/// Every `Text` understands tags, so rich text needs nothing more.
using LocalizationRichText = LocalizationText;

} // namespace tide
