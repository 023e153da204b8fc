#pragma once

#include "engine/scene/Component.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/data/Vector2i.h"

namespace tide {

class ConstructionRendererHelper;
class Material;
class MeshRenderer;

/// Something that shows a construction at its cell, and whose moves can be followed.
class IMovable {
public:
    virtual ~IMovable() = default;

    virtual void ApplyPosition(const std::shared_ptr<GameConstruction>& construction) = 0;
    virtual void AddOnMovedListener(const Callback<Vector2i>& listener) = 0;
    virtual void RemoveOnMovedListener(const Callback<Vector2i>& listener) = 0;
};

/// Poses a construction's node and dresses its meshes: as they are, greyed, or in the colours of placing.
class ConstructionRenderer : public Component, public IMovable {
public:
    using MeshRenderers = std::vector<Ref<MeshRenderer>>;

    void Init(ConstructionRendererHelper& helper);
    virtual void SetCurrentConstruction(const std::shared_ptr<GameConstruction>& construction) {
        _gameConstruction = construction;
    }

    void ApplyPosition(const std::shared_ptr<GameConstruction>& construction) override;
    void ApplyRotation(const GameConstruction& construction);
    void AddOnMovedListener(const Callback<Vector2i>& listener) override { _onMoved.Add(listener); }
    void RemoveOnMovedListener(const Callback<Vector2i>& listener) override { _onMoved.Remove(listener); }

    /// Colours it by whether it can stand where it is.
    virtual void ShowInValidationMode(GameConstruction& construction);
    void SetActive(bool isActive);
    /// Gives every mesh its own material back.
    virtual void ResetRenderer();
    void EnableOutline(bool enable);

    /// False while the construction store shows a tab to which it does not belong.
    [[nodiscard]] bool IsConstructionActive() const { return _isConstructionActive; }

    /// The meshes that it dresses: unless replaced, all that were under the node when first asked.
    virtual MeshRenderers GetMeshRenderers();
    /// An empty list is ignored.
    void SetNewMeshRenderers(const std::vector<MeshRenderer*>& renderers);

protected:
    void OnCreate() override;
    void OnDisable() override { ResetRenderer(); }

    /// Remembers what the meshes wear as their own.
    void SetDefaultMaterials(const std::vector<MeshRenderer*>& renderers);

    std::shared_ptr<GameConstruction> _gameConstruction; ///< Null until bound.

private:
    struct DefaultMaterial {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> material;
    };

    void OnTabSelected(const ConstructionTabSelected& message);

    Event<Vector2i> _onMoved;
    Ref<ConstructionRendererHelper> _helper;
    MeshRenderers _meshRenderers;
    std::vector<DefaultMaterial> _defaultMaterials;
    bool _isConstructionActive = true;
};

} // namespace tide
