#include "game/ui/GUIManager.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {

RunLocal<Event<>> onGUIInitialized;
RunLocal<Ref<GUIManager>> instance;

} // namespace

Event<>& GUIManager::OnGUIInitialized() {
    return *onGUIInitialized;
}

GUIManager* GUIManager::GetInstance() {
    return instance->Get();
}

void GUIManager::OnCreate() {
    *instance = this;
    GetNode().KeepAcrossLoads();
}

void GUIManager::OnStart() {
    std::exchange(*onGUIInitialized, {}).Invoke();
}

} // namespace tide
