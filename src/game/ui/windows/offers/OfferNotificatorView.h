#pragma once

#include "game/ui/windows/items/GenericFactory1.h"

#include <memory>

namespace tide {

class Image;
class MyButton;
class Offer;
class OfferConfig;
class Text;
class UpdateProcessHelper;

/// The HUD's icon of one running offer. It counts down, and leaves when the time is up.
class OfferNotificatorView final : public GenericFactory1<std::shared_ptr<Offer>> {
public:
    using Factory = FactoryOf<OfferNotificatorView>;

    Link<Image> icon{this, "icon"};
    Link<SceneNode> timerNode{this, "timerNode"};
    Link<Text> timerText{this, "timerText"};
    Link<MyButton> button{this, "button"};

    Event<std::shared_ptr<Offer>> Clicked;

    void Refresh() override;
    /// Empty while it waits in its pool.
    [[nodiscard]] std::string GetId() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { StartTimer(); }
    void OnDisable() override;

    void ApplyConfig(OfferConfig* config);
    void StartTimer();
    void Tick();

    std::shared_ptr<UpdateProcessHelper> _updater;
};

} // namespace tide
