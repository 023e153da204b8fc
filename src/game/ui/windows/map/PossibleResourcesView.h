#pragma once

#include "engine/inject/Context.h"
#include "game/core/GameBeh.h"
#include "game/data/models/ModelRef.h"
#include "game/ui/windows/items/ItemIcon.h"

namespace tide {

class GameProfile;
class Template;

/// Fills its node with the icons of what an island or a sea can yield.
class PossibleResourcesView final : public GameBeh {
public:
    // Null leaves it empty.
    void SetResourceIcons(const models::IslandModel* island);
    void SetResourceIcons(const models::LocationConfig* location);

private:
    void Construct(Container& container) override;
    void Show(const ModelRefs<models::ItemModel>& items);

    Ref<ItemIcon::Factory> _resourceItemFactory;
    GameProfile* _gameProfile = nullptr;
};

/// Binds the pool of those icons.
class PossibleResourcesInstaller final : public Installer {
public:
    Link<Template> resourceItemTemplate{this, "resourceItemTemplate"};

    void Install(Container& container) override;
};

} // namespace tide
