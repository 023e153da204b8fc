/*
 * Keeps one entry for each loaded asset name, with the asset and its idle copies, and answers
 * requests from it. Requests made during a load wait in a queue and are answered together when it
 * ends. A copy that goes out is recorded by its node's handle along with its entry, and only that
 * record lets a returned node rejoin the idle copies. The static functions all work on one shared
 * `Pool`.
 */
#include "game/core/scene/ObjectsPool.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/inject/Context.h"
#include "engine/scene/Template.h"

#include <map>

namespace tide {

namespace {

/// A loaded asset, and the copies of it that wait for reuse.
struct LoadedObject {
    Ref<Asset> original;
    std::vector<Ref<SceneNode>> freeCopies{}; ///< The last one is handed out next.
};

/// Told of an asset's entry, or of null when its load has failed.
using LoadCallback = Callback<LoadedObject*>;

/// The state behind `ObjectsPool`.
class Pool : public Object {
public:
    void Request(const std::string& name, const LoadCallback& callback);
    /// Null unless the asset is a template.
    SceneNode* Take(LoadedObject& entry);
    void Return(SceneNode& node);
    void ForgetHandedOut() { _handedOut.clear(); }

private:
    void FinishLoad(const std::string& name, Asset* asset);
    static SceneNode* ReuseOrInstantiate(LoadedObject& entry);
    SceneNode& GetHolder();

    std::map<std::string, LoadedObject> _loadedObjects;
    std::map<std::string, std::vector<LoadCallback>> _loadingQueue;
    // Points into `_loadedObjects`. Its entries are never erased, and a std::map keeps them at
    // their address as others are added.
    std::map<ObjectHandle, LoadedObject*> _handedOut;
    Ref<SceneNode> _holder;
};

void Pool::Request(const std::string& name, const LoadCallback& callback) {
    if (const auto loaded = _loadedObjects.find(name); loaded != _loadedObjects.end()) {
        callback(&loaded->second);
        return;
    }
    std::vector<LoadCallback>& waiting = _loadingQueue[name];
    waiting.push_back(callback);
    // Only the first waiter starts the load: three requests made before it ends cause one load and
    // three answers.
    if (waiting.size() == 1) {
        Assets::Load(name, {this, [this, name](Asset* asset) { FinishLoad(name, asset); }});
    }
}

void Pool::FinishLoad(const std::string& name, Asset* asset) {
    LoadedObject* entry = nullptr;
    if (asset) {
        entry = &(_loadedObjects[name] = {asset});
    } else {
        Log::Error("Couldn't load asset by name {}", name);
    }
    // Taken out before the callbacks run, so that a request made by one of them after a failed
    // load starts a new load and does not grow the list being walked.
    const auto waiting = _loadingQueue.extract(name);
    for (const LoadCallback& callback : waiting.mapped()) {
        Guard([&] { callback(entry); }, [&] { return "Receiver of the asset " + name; });
    }
}

SceneNode* Pool::Take(LoadedObject& entry) {
    SceneNode* node = ReuseOrInstantiate(entry);
    if (node) {
        _handedOut[node->GetHandle()] = &entry;
    }
    return node;
}

SceneNode* Pool::ReuseOrInstantiate(LoadedObject& entry) {
    while (!entry.freeCopies.empty()) {
        const Ref<SceneNode> copy = entry.freeCopies.back();
        entry.freeCopies.pop_back();
        // A waiting copy may have been destroyed. Dead references are dropped until a live one
        // turns up, or a new copy is made.
        if (copy) {
            return copy.Get();
        }
    }
    const auto* source = dynamic_cast<const Template*>(entry.original.Get());
    return source ? &source->Instantiate({.container = &Context::GetProjectContainer()}) : nullptr;
}

void Pool::Return(SceneNode& node) {
    // Extracting the record makes a second return of the same copy find none. The branch below
    // then spares it as long as it hangs under the holder.
    if (const auto handedOut = _handedOut.extract(node.GetHandle())) {
        node.SetParent(&GetHolder());
        handedOut.mapped()->freeCopies.emplace_back(node);
    } else if (!_holder || node.GetParent() != _holder.Get()) {
        node.Destroy();
    }
}

SceneNode& Pool::GetHolder() {
    if (!_holder) {
        _holder = SceneNode::Create("Pool").SetActive(false);
        _holder->KeepAcrossLoads();
    }
    return *_holder;
}

RunLocal<Pool> pool;

} // namespace

void ObjectsPool::GetInstantiatedObject(const std::string& name, Callback<SceneNode*> callback) {
    pool->Request(name, {&*pool, [callback](LoadedObject* entry) {
                             if (callback) { // Nothing is taken for a caller that is gone.
                                 callback(entry ? pool->Take(*entry) : nullptr);
                             }
                         }});
}

void ObjectsPool::GetSprite(const std::string& name, Callback<Sprite*> callback) {
    pool->Request(name, {&*pool, [callback](LoadedObject* entry) {
                             // An asset that is not a sprite gives null, just as a failed load
                             // does.
                             callback(entry ? dynamic_cast<Sprite*>(entry->original.Get()) : nullptr);
                         }});
}

void ObjectsPool::PreloadObject(const std::string& name, Callback<> callback) {
    // Taking a copy and returning it at once leaves it waiting. Preloading a name twice still
    // leaves one, since the second call reuses the first one's copy.
    GetInstantiatedObject(name, {&*pool, [callback](SceneNode* copy) {
                                     ReturnObject(copy);
                                     callback();
                                 }});
}

void ObjectsPool::ReturnObject(Ref<SceneNode> node) {
    if (node) {
        pool->Return(*node);
    }
}

void ObjectsPool::ReturnAllObjects() {
    pool->ForgetHandedOut();
}

} // namespace tide
