#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tide {

class BaseItem;
class GameConstruction;
class ILocalizationManager;
class Image;
class MyButton;
class SteamEngineHelper;
class Text;
namespace models {
class ItemModel;
}

/// Shows how full the working engine is, and loads it from what the hero has.
class SteamEngineActiveView final : public Component {
public:
    Link<Text> headerText{this, "headerText"};
    /// What the hero could load, over what the engine holds when full.
    Link<BaseItem> supply{this, "supply"};
    Link<Image> progressBar{this, "progressBar"};
    Link<Text> progressText{this, "progressText"};
    Link<MyButton> loadButton{this, "loadButton"};
    /// What a press on the load button takes, on the button itself; hidden while it would take nothing.
    Link<Image> loadAmountIcon{this, "loadAmountIcon"};
    Link<Text> loadAmountText{this, "loadAmountText"};

    void Show(std::shared_ptr<GameConstruction> engine);
    void Hide() { GetNode().SetActive(false); }
    void Refresh();

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnClick();
    void ShowAmountToLoad(const models::ItemModel* material);

    Ref<SteamEngineHelper> _engineHelper;
    Ref<ILocalizationManager> _localizer;
    std::shared_ptr<GameConstruction> _engine;
};

} // namespace tide
