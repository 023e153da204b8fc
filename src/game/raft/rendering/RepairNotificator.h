#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"

namespace tide {

class Button;
class Canvas;
class CurrentGameMode;
class GameConstructionBeh;

/// The marker over a damaged construction while the player builds. A tap on it picks the construction.
class RepairNotificator final : public Component {
public:
    /// The id that the marker's button goes by, as what the lessons point at.
    static constexpr const char* MARK_ID = "RepairMark";

    Link<SceneNode> notificator{this, "notificator"};
    Link<Canvas> canvas{this, "canvas"};
    Link<Button> button{this, "button"};

    void Init(GameConstructionBeh* gameConstructionBeh);

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void Clear();
    void Refresh();
    void OnSelected(GameConstructionBeh& sender, bool isSelected);
    void OnConstructionFinished();
    void OnClick();

    Ref<GameConstructionBeh> _gameConstructionBeh;
    Ref<CurrentGameMode> _gameMode;
    std::vector<MessageToken> _tokens;
    bool _isSelected = false;
};

} // namespace tide
