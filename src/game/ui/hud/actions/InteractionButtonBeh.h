#pragma once

#include "game/core/messages/MessageHub.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/ui/hud/actions/BaseActionButton.h"
#include "game/ui/hud/actions/InteractionButtons.h"

#include <vector>

namespace tide {

class IslandsController;
struct CollisionEventArgs;
struct InteractionRequested;

/// The big button under the right thumb. It offers the most urgent thing within the hero's reach, and with
/// nothing there, the hook.
class InteractionButtonBeh final : public BaseActionButton {
public:
    using Contact = std::shared_ptr<CollisionEventArgs>;

    /// Shows the durability of the tool.
    Link<Image> progress{this, "progress"};
    /// Says that a required item is missing.
    Link<SceneNode> questionMark{this, "questionMark"};
    Link<ButtonConfigFacade> choppinggButtonConfig{this, "choppinggButtonConfig"};
    Link<ButtonConfigFacade> miningButtonConfig{this, "miningButtonConfig"};
    Link<ButtonConfigFacade> workbenchButtonConfig{this, "workbenchButtonConfig"};
    Link<ButtonConfigFacade> diggingButtonConfig{this, "diggingButtonConfig"};
    Link<ButtonConfigFacade> hookingButtonConfig{this, "hookingButtonConfig"};
    Link<ButtonConfigFacade> macheteButtonConfig{this, "macheteButtonConfig"};
    Link<ButtonConfigFacade> hummerButtonConfig{this, "hummerButtonConfig"};
    Link<ButtonConfigFacade> chestButtonConfig{this, "chestButtonConfig"};

    /// Takes note of the contact, if there is one, and shows what now comes first.
    void IntersectionDetected(const Contact& contact);
    void UpdateState() { IntersectionDetected(nullptr); }
    void ShowDefault();
    void ResetButtons();
    [[nodiscard]] ItemType GetCurrentToolType() const { return _currentToolType; }
    /// The handler shown now, if any.
    [[nodiscard]] const IInteractionButton* GetCurrentButton() const { return _currentButton; }

    // For the handlers

    void ShowToolIcon(const Ref<IInteractableObject>& target);
    void ShowToolIcon(ItemType type, bool canInteract);
    [[nodiscard]] bool ReadyToInteract(const ICanInteract* target) const;
    /// Pays for the action and starts it, or tells the player what is missing.
    void OnClickInteract(ItemType type, const Ref<IInteractableObject>& target,
                         const ButtonConfigFacade& config, const Callback<>& onFinish);
    void StartInteractionCooldown(const Ref<IInteractableObject>& target, const ButtonConfigFacade& config,
                                  const Callback<>& onFinish, float seconds);

    void StartCooldown(float seconds, Callback<> onFinish = {});
    void StopCooldown();
    void SetSprite(const std::string& name) { SetButtonSprite(name); }
    void ShowQuestionMark(bool isShown) { questionMark->SetActive(isShown); }
    void SetDurabilityProgressBar(float fill);
    [[nodiscard]] std::shared_ptr<records::ItemInSlot> GetRequiredTool(ItemType type) const;
    [[nodiscard]] static bool CanHandleByHand(ItemType type) { return type == BY_HAND; }
    /// Work that asks for a tool, as felling or digging.
    [[nodiscard]] static bool IsToolWork(ItemType type);
    static void OpenCraftWndRequest(ItemType type);
    [[nodiscard]] bool IsPlayerMoving() const;
    [[nodiscard]] bool IsInInteractionMode() const { return GetNode().IsActiveSelf(); }

private:
    static constexpr ItemType BY_HAND{};

    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MakeHandlers();
    /// A tool that comes or goes while its work is offered changes the offer.
    void OnSlotUpdated();
    /// A tapped object that the hero has walked up to is used as a press would use it, whatever else is near.
    void OnInteractionRequested(const InteractionRequested& message);
    [[nodiscard]] IInteractionButton* FindHandler(ItemType type) const;
    void UpdateButtonQueue(const Contact& contact);
    void Enqueue(IInteractableObject& target, SceneNode* detector);
    void DropOutOfReach(const IInteractableObject* departed);
    void Present(IInteractionButton& handler);
    void HideCurrent();
    bool TryPayFor(ItemType type);

    Ref<InventoryController> _inventoryController;
    Ref<PlayerInteractionMonitor> _monitor;
    Ref<IslandsController> _islandsController;
    Ref<UpdateProcessHelper::Factory> _updaterFactory;

    std::vector<std::unique_ptr<IInteractionButton>> _buttonsList; ///< One for each kind of tool.
    /// Highest priority first. A handler stands in it once for each target that it was given.
    std::vector<IInteractionButton*> _buttonsToActivateQueue;
    IInteractionButton* _currentButton = nullptr;
    MessageToken _requestToken;
    ItemType _currentToolType = BY_HAND;
};

} // namespace tide
