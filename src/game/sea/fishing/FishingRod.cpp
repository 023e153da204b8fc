/*
 * Hangs a pooled rope between the rod and its bobber whenever the bobber is thrown, and binds the
 * objects that a rod's bobber needs. The rope arrives through a callback, so the rod's state is
 * checked again on arrival.
 */
#include "game/sea/fishing/FishingRod.h"

#include "engine/inject/Container.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/sea/RopeBeh.h"

namespace tide {

namespace {

constexpr float LINE_THICKNESS = 0.45f; ///< Of the hook's rope.

} // namespace

void FishingRodLineBeh::Construct(Container& container) {
    _bobberBeh = container.Resolve<BobberBeh>();
    _bobberBeh->Throwed.AddUnique({this, &FishingRodLineBeh::RequestLine});
}

void FishingRodLineBeh::OnDisable() {
    RopeBeh::ReturnAll(*attachPoint);
}

void FishingRodLineBeh::RequestLine() {
    ObjectsPool::GetInstantiatedObject(RopeBeh::ASSET_NAME, {this, &FishingRodLineBeh::OnLineArrived});
}

void FishingRodLineBeh::OnLineArrived(SceneNode* line) {
    // The rod may have been disabled since the request; OnDisable has then already run and would
    // not collect this rope, so it goes straight back to the pool.
    if (line && IsActiveAndEnabled()) {
        RopeBeh::Stretch(*line, *attachPoint, _bobberBeh->GetNode(), LINE_THICKNESS);
    } else {
        ObjectsPool::ReturnObject(line);
    }
}

void FishingRodInstaller::Install(Container& container) {
    container.Bind<Bobber>(bobberSettings);
    container.BindInstance(*bobberBeh);
}

} // namespace tide
